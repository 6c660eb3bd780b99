#include "session/Session.h"

#include "graphics/NumberFormat.h"
#include "graphics/Text.h"

Session::Session(SessionView& view) : m_view(view) { m_sim.SetHost(this); }

void Session::start()
{
    m_record.beginRun(m_sim, m_points.size());
    m_sim.InitVals();
    m_record.startObserving(m_sim);
}

void Session::dropPointsKeepingStart()
{
    // Swapped with an empty list, so that a long run's blocks are given back, not kept.
    Trajectory().swap(m_points);
    m_record.resetToStart();
}

void Session::clearTrajectory()
{
    Trajectory().swap(m_points);
    m_record.cleared();
}

bool Session::step(int count)
{
    if (m_sim.bad)
        return false;
    // Once a step fails the remaining calls do nothing, so bad need not be tested between them.
    for (int i = 0; i < count; ++i)
        m_sim.DoOne();
    return true;
}

bool Session::stepOneOrbit()
{
    if (m_sim.bad)
        return false;
    // Bounded and measured in the direction of motion, so a retrograde orbit ends too.
    m_sim.StepOneOrbit();
    return true;
}

bool Session::go()
{
    m_running = !m_sim.bad;
    return m_running;
}

bool Session::tick()
{
    // The step that failed beeped already; the tick that finds it ends the run.
    if (m_sim.bad)
        return false;
    // A step that fails ends the tick's batch; the next tick ends the run, as at one step a tick.
    for (int i = 0; i < m_speed.stepsPerTick() && !m_sim.bad; ++i)
        m_sim.DoOne();
    return true;
}

Nudging::Outcome Session::nudge(double fraction)
{
    const Nudging::Outcome outcome = Nudging::push(m_sim, fraction);
    if (outcome.ok())
        m_record.nudged(m_sim, fraction, outcome.orbit);
    return outcome;
}

void Session::pointsTaken(std::size_t heldBeside)
{
    m_record.cleared();
    m_heldBeside = heldBeside;
    resumeIfRoom();
}

void Session::pointsFreed(std::size_t heldBeside)
{
    m_heldBeside = heldBeside;
    resumeIfRoom();
}

void Session::resumeIfRoom()
{
    if (m_sim.ended == Math::OrbitEnd::TrajectoryFull && roomForAPoint()) {
        m_sim.bad = false;
        m_sim.ended = Math::OrbitEnd::None;
    }
}

void Session::AppendPoint(const Point& point)
{
    const bool step = !m_record.atRunStart();
    m_points.push_back(point);
    m_record.stored(m_sim.rn, m_sim.phi, m_sim.dr);
    // The step is complete, so the run can go on from here once Reset or a cleared kept orbit has
    // made room; a
    // new start's point is always taken, so that a restart is never refused.
    if (step && !roomForAPoint()) {
        m_sim.bad = true;
        m_sim.ended = Math::OrbitEnd::TrajectoryFull;
    }
}

std::string nudgeRefusalText(Nudging::Refusal refusal, double r)
{
    // The window's texts, under its context in the translations.
    return fillIn(
        refusal == Nudging::Refusal::NoCircularOrbit
            ? translate("MainWndo",
                        "No nudge at r = %1: there is no circular orbit here to measure it against.")
            : translate("MainWndo", "No nudge at r = %1: the energy after it would not be a finite number."),
        {Str(r)});
}
