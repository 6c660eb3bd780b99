/*
 * Writes an orbit evaluated directly at each tau instead of stepped from point to point. Math
 * serves the start alone: InitVals fixes the constants and the step dtau, ExactOrbit is built from
 * them, and the loop asks it for r, phi and t.
 */
#include "tools/TraceExact.h"

#include "io/TrajectoryCsv.h"
#include "sim/ExactOrbit.h"
#include "sim/Math.h"
#include "sim/OrbitHost.h"
#include "sim/OrbitPhysics.h"
#include "sim/OrbitStart.h"
#include "tools/TraceNumber.h"
#include "tools/TraceRun.h"

#include <cmath>
#include <ostream>
#include <string>

namespace {

// The start alone: InitVals fixes E, L and the step; no point of it is kept or drawn.
class StartOnly : public OrbitHost {
    void AppendPoint(const Point&) override {}
    void DrawPoint(double, double) override {}
    void UpdateScreen() override {}
    void MsgBox(const std::string&) override {}
    void Beep() override {}
};

} // namespace

int runExactTrace(const TraceOptions& options, std::ostream& out, std::ostream& err)
{
    // Goes out before the start is checked, so a refused start still leaves the header.
    out << TrajectoryCsv::Header;
    if (const StartCheck check = checkStart(options.start); !check.ok()) {
        err << "quillon-trace: " << check.message << '\n';
        return finishOutput(out, err, TraceExit::CannotStart);
    }
    Math sim;
    StartOnly host;
    sim.SetHost(&host);
    sim.SetStart(options.start);
    sim.InitVals();
    // Has to follow InitVals, which sets what currentOrbit reads; options.exact must hold a value.
    ExactOrbit exact(OrbitPhysics::currentOrbit(sim), *options.exact);
    std::string row; // reused, so a row costs no allocation
    double tau = 0;
    // Both ends count: 3 steps give 4 rows, at tau 0, dtau, 2 dtau and 3 dtau.
    for (std::int64_t step = 0; step <= options.steps && out; ++step) {
        const std::optional<ExactOrbit::State> state = exact.at(tau);
        if (!state) {
            err << "quillon-trace: the exact orbit ended before tau = " << TraceNumber{tau}
                << ": it reached the centre or the horizon\n";
            // Ending early is no failure: the rows so far stand and the status passed on is
            // Completed.
            break;
        }
        row.clear();
        TrajectoryCsv::appendRow(row, step, tau, state->r, state->phi, state->r * std::cos(state->phi),
                                 state->r * std::sin(state->phi), state->t);
        out.write(row.data(), static_cast<std::streamsize>(row.size()));
        tau += sim.dtau;
    }
    return finishOutput(out, err, TraceExit::Completed);
}
