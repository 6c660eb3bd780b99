// The integrator for a web page and for node's tests: one run at a time, started from the
// options' start values and stepped as the window steps it, its rows kept as columns that
// JavaScript reads straight from the module's memory. The formulas, the start checks and the
// number texts are the core's own, so a run here is the run of quillon-trace.

#include "io/TrajectoryCsv.h"
#include "sim/Math.h"
#include "sim/Nudge.h"
#include "sim/OrbitHost.h"
#include "sim/OrbitObserver.h"
#include "sim/OrbitPhysics.h"
#include "sim/OrbitStart.h"
#include "sim/Point.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// The run's rows: tau, r, phi, x, y and the far observer's t of every stored point, the start's
// included.
enum Column { Tau, R, Phi, X, Y, T, Columns };

class PageHost : public OrbitHost {
public:
    explicit PageHost(const Math& sim) : m_sim(sim) {}

    void AppendPoint(const Point& point) override
    {
        if (columns[Tau].empty())
            clock.restart(OrbitPhysics::currentOrbit(m_sim), m_sim.dtau);
        else
            clock.addPoint(m_sim.rn, m_sim.phi, m_sim.dr);
        columns[T].push_back(clock.t());
        columns[Tau].push_back(m_sim.tau);
        columns[R].push_back(m_sim.rn);
        columns[Phi].push_back(m_sim.phi);
        columns[X].push_back(point.x());
        columns[Y].push_back(point.y());
    }
    void DrawPoint(double, double) override {}
    void UpdateScreen() override {}
    // The start's check gives the same sentence, with the radii that would do.
    void MsgBox(const std::string&) override {}
    void Beep() override {}

    void clear()
    {
        for (std::vector<double>& column : columns)
            column.clear();
    }

    std::vector<double> columns[Columns];
    OrbitObserver clock; // the coordinate time, as the trace tool follows it

private:
    const Math& m_sim;
};

Math sim;
PageHost host(sim);
std::string message; // the last start's problem, "" when it could run
std::string text;    // the last text handed out

} // namespace

extern "C" {

// Starts a run as quillon-trace --r0 --omfrac --spin [--newton] --tdiv does. Returns the start's
// problem (StartProblem: 0 when it runs; its sentence from q_message).
EMSCRIPTEN_KEEPALIVE int q_start(double r0, double omFrac, double spin, int newton, double tdiv)
{
    const OrbitStart start{r0, omFrac, spin, newton != 0, std::int64_t(tdiv)};
    const StartCheck check = checkStart(start);
    message = check.message;
    host.clear();
    sim.SetHost(&host);
    sim.SetStart(start);
    sim.InitVals();
    return int(check.problem);
}

EMSCRIPTEN_KEEPALIVE const char* q_message() { return message.c_str(); }

// Takes up to count steps, fewer when the run ends; returns the steps taken.
EMSCRIPTEN_KEEPALIVE int q_step(int count)
{
    int taken = 0;
    for (; taken < count && !sim.bad; ++taken)
        sim.DoOne();
    return taken;
}

// Pushes the particle after the last stored step, as --nudge STEP:DV does after STEP. Returns
// the refusal (Nudging::Refusal: 0 when pushed).
EMSCRIPTEN_KEEPALIVE int q_nudge(double fraction)
{
    const Nudging::Outcome outcome = Nudging::push(sim, fraction);
    if (outcome.ok())
        host.clock.nudged(outcome.orbit);
    return int(outcome.refusal);
}

EMSCRIPTEN_KEEPALIVE int q_rows() { return int(host.columns[Tau].size()); }

// The column (0 tau, 1 r, 2 phi, 3 x, 4 y, 5 t) as q_rows() doubles.
EMSCRIPTEN_KEEPALIVE const double* q_column(int column) { return host.columns[column].data(); }

// The run's values beside its rows: 0 E, 1 L, 2 dtau, 3 OmegaC, 4 why it ended (Math::OrbitEnd).
EMSCRIPTEN_KEEPALIVE double q_value(int which)
{
    switch (which) {
    case 0: return sim.E;
    case 1: return sim.L;
    case 2: return sim.dtau;
    case 3: return sim.OmegaC;
    default: return double(sim.ended);
    }
}

// The rows as the trajectory's CSV, the header included: the export's and the trace tool's text.
EMSCRIPTEN_KEEPALIVE const char* q_csv()
{
    text.assign(TrajectoryCsv::Header);
    const std::vector<double>(&c)[Columns] = host.columns;
    for (std::size_t i = 0; i < c[Tau].size(); ++i)
        TrajectoryCsv::appendRow(text, std::int64_t(i), c[Tau][i], c[R][i], c[Phi][i], c[X][i], c[Y][i],
                                 c[T][i]);
    return text.c_str();
}

} // extern "C"
