#include "tools/TraceRun.h"

#include "io/TrajectoryCsv.h"
#include "sim/Math.h"
#include "sim/OrbitHost.h"
#include "sim/OrbitObserver.h"
#include "sim/OrbitPhysics.h"
#include "sim/OrbitStart.h"
#include "sim/Point.h"
#include "sim/RunFacts.h"
#include "sim/SpecialRadii.h"
#include "tools/TraceNumber.h"
#include "tools/TraceSummary.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iomanip>
#include <ostream>
#include <sstream>
#include <string>

namespace {

// Feeds every stored step to the observer and, for CSV output, writes each point as a row; the
// simulation's state at that moment gives its step's tau, r and phi. Hands the points on for a
// picture when asked to, and pushes the particle where the nudges say, once the point of their
// step is stored, as the window's record and its export do. Nothing is drawn and there is no
// screen.
class TraceHost : public OrbitHost {
public:
    TraceHost(Math& sim, std::ostream* csv, const PointSink& keep, const std::vector<Nudge>& nudges,
              const PointSink& nudged)
        : nudges(nudges),
          sim(sim),
          csv(csv),
          keep(keep),
          nudged(nudged)
    {
    }

    void AppendPoint(const Point& point) override
    {
        if (rows == 0)
            observer.restart(OrbitPhysics::currentOrbit(sim), sim.dtau);
        else
            observer.addPoint(sim.rn, sim.phi, sim.dr);
        if (csv) {
            row.clear();
            TrajectoryCsv::appendRow(row, rows, sim.tau, sim.rn, sim.phi, point.x(), point.y(), observer.t());
            csv->write(row.data(), static_cast<std::streamsize>(row.size()));
        }
        if (keep)
            keep(point);
        if (const std::optional<OrbitPhysics::Orbit> pushed = nudges.applyAfter(sim, rows, &refused)) {
            observer.nudged(*pushed);
            if (nudged)
                nudged(point);
        }
        ++rows;
    }
    void DrawPoint(double, double) override {}
    void UpdateScreen() override {}
    // checkStart's message says the same, and which radii would do.
    void MsgBox(const std::string&) override {}
    // Rows count the start as step 0, so the step that failed is the next row's number.
    void Beep() override { failedStep = rows; }

    std::int64_t stepThatFailed() const { return failedStep; }

    OrbitObserver observer;
    Nudging::Schedule nudges;
    std::vector<Nudge> refused; // nudges that found no circular orbit to measure them against

private:
    Math& sim;
    std::ostream* csv;
    const PointSink& keep;
    const PointSink& nudged;
    std::string row; // reused, so a row costs no allocation
    std::int64_t rows = 0;
    std::int64_t failedStep = 0;
};

// Where --orbits stopped short: the turn that did not complete, and whether that was because the
// run had made all the steps the option allows, rather than 100·tdiv in one turn.
struct CappedTurn {
    std::int64_t turn = 0;
    bool allSteps = false;
};

// Runs the steps or turns asked for, stopping early at a failed step or a failed write. Turns
// together make at most maxSteps steps, as --steps does.
CappedTurn advance(Math& sim, const TraceOptions& options, const std::ostream& out)
{
    if (options.orbits) {
        std::int64_t budget = maxSteps;
        for (std::int64_t turn = 1; turn <= *options.orbits && !sim.bad && out; ++turn) {
            const double phi0 = sim.phi;
            budget -= sim.StepOneOrbitWithin(budget);
            if (!sim.bad && !sim.HasTurnedSince(phi0))
                return {turn, budget == 0};
        }
        return {};
    }
    for (std::int64_t step = 0; step < options.steps && !sim.bad && out; ++step)
        sim.DoOne();
    return {};
}

void reportFailedStep(const Math& sim, std::int64_t step, std::ostream& err)
{
    err << "quillon-trace: ";
    switch (sim.ended) {
    case Math::OrbitEnd::CrossedHorizon:
        if (sim.r0 <= SpecialRadii::horizon(sim.a))
            err << "the particle started inside the horizon: the run ends at step " << step << '\n';
        else
            err << "the particle crossed the horizon at step " << step << '\n';
        return;
    case Math::OrbitEnd::FellToCentre:
        err << "the particle reached the centre at step " << step << '\n';
        return;
    default: break;
    }
    if (!std::isfinite(sim.rf))
        err << "step " << step << " is not finite: its radius overflowed\n";
    else
        err << "step " << step << " is not finite: its azimuth increment divided by zero\n";
}

// "5 %": three digits are what a reader of a fraction compares.
std::string percent(double fraction)
{
    std::ostringstream text;
    text << std::setprecision(3) << 100 * fraction << " %";
    return text.str();
}

// Says how the run left its exact orbit: where it turned though that orbit does not, where it
// fell in though that orbit turns, or how far its energy drifted.
void reportCoarseStep(const Math& sim, std::int64_t step, const RunFacts& facts, std::ostream& err)
{
    err << "quillon-trace: the step is too coarse: ";
    if (facts.falseTurn)
        err << "the run turned at r = " << TraceNumber{*facts.falseTurn}
            << ", where the exact orbit never turns";
    else if (facts.missedTurn)
        err << "the run reached the " << (sim.ended == Math::OrbitEnd::CrossedHorizon ? "horizon" : "centre")
            << " at step " << step << ", but the exact orbit turns at r = " << TraceNumber{*facts.missedTurn};
    else
        err << "the run reached r = " << TraceNumber{facts.strayed->r} << ", more than "
            << percent(RunFacts::strayLimit) << " beyond the exact orbit's turning points "
            << TraceNumber{facts.strayed->periapsis} << " and " << TraceNumber{facts.strayed->apoapsis};
    err << "; choose a larger --tdiv\n";
}

// Says which nudges were not made; true if any.
bool reportNudges(const TraceHost& host, std::ostream& err)
{
    for (const Nudge& nudge : host.refused)
        err << "quillon-trace: no nudge after step " << nudge.step
            << ": no circular orbit at the particle's radius "
            << "to measure it against\n";
    const std::vector<Nudge> pending = host.nudges.pending();
    for (const Nudge& nudge : pending)
        err << "quillon-trace: no nudge after step " << nudge.step << ": the run ended before it\n";
    return !host.refused.empty() || !pending.empty();
}

void reportCap(const Math& sim, const CappedTurn& capped, std::ostream& err)
{
    if (capped.allSteps) {
        err << "quillon-trace: turn " << capped.turn << " did not complete before the run made " << maxSteps
            << " steps, the most that --orbits takes in all (as --steps); stopped\n";
        return;
    }
    err << "quillon-trace: turn " << capped.turn << " did not complete within 100*tdiv = " << 100 * sim.tdiv
        << " steps (the particle escapes, or winds without turning); stopped\n";
}

} // namespace

int runTrace(Math& sim, const TraceOptions& options, std::ostream& out, std::ostream& err,
             const PointSink& keep, RunFacts* factsOut, const PointSink& nudged)
{
    TraceHost host(sim, options.summary ? nullptr : &out, keep, options.nudges, nudged);
    sim.SetHost(&host);
    sim.SetStart(options.start);
    if (!options.summary)
        out << TrajectoryCsv::Header;

    const StartCheck check = checkStart(options.start);
    sim.InitVals();
    CappedTurn capped;
    if (check.ok())
        capped = advance(sim, options, out);
    const bool nudgesMissing = check.ok() && reportNudges(host, err);
    const RunFacts facts = runFacts(sim, check.ok() ? &host.observer : nullptr);
    if (factsOut)
        *factsOut = facts;
    if (options.summary)
        writeSummary(out, sim, check, host.observer, facts, capped.turn > 0);

    int status = TraceExit::Completed;
    if (!check.ok()) {
        err << "quillon-trace: " << check.message << '\n';
        status = TraceExit::CannotStart;
    } else if (capped.turn > 0) {
        reportCap(sim, capped, err);
        status = TraceExit::TurnCapped;
    } else if (facts.stepTooCoarse()) {
        reportCoarseStep(sim, host.stepThatFailed(), facts, err);
        status = TraceExit::StepTooCoarse;
    } else if (sim.bad) {
        reportFailedStep(sim, host.stepThatFailed(), err);
    }
    if (status == TraceExit::Completed && nudgesMissing)
        status = TraceExit::NudgeMissing;
    sim.SetHost(nullptr);
    return finishOutput(out, err, status);
}

namespace {

// The system's reason for a failed write, when errno still holds one that a write gives: a
// stream keeps no reason of its own, and the run stops at its first failed write, so the last
// failure is that write's. Nothing where errno holds something else.
std::string writeFailureReason(int error)
{
    switch (error) {
    case ENOSPC:
    case EFBIG:
    case EROFS:
    case EDQUOT:
    case EIO: return std::string(": ") + std::strerror(error);
    default: return {};
    }
}

} // namespace

int finishOutput(std::ostream& out, std::ostream& err, int status)
{
    out.flush();
    if (out)
        return status;
    const int error = errno;
    err << "quillon-trace: the output could not be written in full" << writeFailureReason(error) << '\n';
    return TraceExit::WriteFailed;
}
