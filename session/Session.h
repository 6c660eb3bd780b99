#pragma once

#include "session/OrbitRecord.h"
#include "session/RunSpeed.h"
#include "sim/Math.h"
#include "sim/Nudge.h"
#include "sim/OrbitHost.h"
#include "sim/Point.h"

#include <cstddef>
#include <deque>
#include <limits>
#include <string>

// What a session shows, and how: the integrator's outside operations other than keeping a point,
// which the session does itself. The desktop's main window is one view, the browser page another.
class SessionView {
public:
    virtual ~SessionView() = default;

    // Draw the point the session has just stored; the screen does not change yet.
    virtual void DrawPoint(double x, double y) = 0;
    // Make what has been drawn visible.
    virtual void UpdateScreen() = 0;
    // Tell the user. The session has finished what it was doing before it asks (a failed start is
    // marked failed first), so a view may show the text and return at once, or wait for the user.
    virtual void MsgBox(const std::string& text) = 0;
    virtual void Beep() = 0;
};

// What the main window's handlers act on, without a widget: the simulation, the trajectory and
// the record of its runs, the run state and its speed. Its commands are the handlers' work less
// the drawing around it; it asks its view to draw each point and to beep, and a command that
// cannot run answers false, so that the view says so its own way.
class Session : private OrbitHost {
public:
    // The trajectory in computed order; full redraws draw it again. Chunked rather than
    // contiguous: a million points then cost about their own 16 bytes each, where a doubling
    // array would hold up to twice that, and three times while it moves to a larger block.
    using Trajectory = std::deque<Point>;

    explicit Session(SessionView& view);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Math& sim() { return m_sim; }
    const Math& sim() const { return m_sim; }
    Trajectory& points() { return m_points; }
    const Trajectory& points() const { return m_points; }
    const OrbitRecord& record() const { return m_record; }
    RunSpeed& speed() { return m_speed; }
    const RunSpeed& speed() const { return m_speed; }

    // How many points the trajectory, with the points held beside it (kept orbits), may hold; a
    // step that fills it stops the run (ended = TrajectoryFull) with the state whole, so that it
    // may go on once there is room.
    std::size_t pointLimit() const { return m_pointLimit; }
    void setPointLimit(std::size_t limit) { m_pointLimit = limit; }
    std::size_t pointsHeldBeside() const { return m_heldBeside; }
    void setPointsHeldBeside(std::size_t points) { m_heldBeside = points; }
    // Whether the limit leaves room for another point.
    bool roomForAPoint() const { return m_points.size() + m_heldBeside < m_pointLimit; }

    // --- Commands ------------------------------------------------------------------------------
    // Starts an orbit from the simulation's parameters (InitVals), the record told where it begins.
    void start();
    // Forgets the trajectory after a start whose point stays on the plot, as Reset does: the run's
    // rows still begin with its start.
    void dropPointsKeepingStart();
    // Forgets the trajectory and its runs, for a start on a clean plot.
    void clearTrajectory();
    // Makes count steps; false, and none, when the run has ended.
    bool step(int count);
    // Steps once round (Math::StepOneOrbit); false, and no step, when the run has ended.
    bool stepOneOrbit();
    // The continuous run. go answers false, and nothing runs, when the run has ended; a tick
    // makes the speed's steps and answers false when it found the run ended: the run stops there.
    bool go();
    void stop() { m_running = false; }
    bool running() const { return m_running; }
    bool tick();
    // Pushes the particle radially by fraction of the circular speed at its radius (sim/Nudge.h);
    // the record keeps the push, so that exports and redraws replay it.
    Nudging::Outcome nudge(double fraction);
    // The trajectory's points were moved away (Keep for Comparison), and beside it points are
    // held: the run goes on into an empty trajectory, and one that the limit stopped may go on
    // when there is room now.
    void pointsTaken(std::size_t heldBeside);
    // Points held beside the trajectory were let go (Clear Kept Orbits): a run that the limit
    // stopped may go on when there is room now.
    void pointsFreed(std::size_t heldBeside);

private:
    void AppendPoint(const Point& point) override;
    void DrawPoint(double x, double y) override { m_view.DrawPoint(x, y); }
    void UpdateScreen() override { m_view.UpdateScreen(); }
    void MsgBox(const std::string& text) override { m_view.MsgBox(text); }
    void Beep() override { m_view.Beep(); }
    void resumeIfRoom();

    SessionView& m_view;
    Math m_sim;
    Trajectory m_points;
    OrbitRecord m_record;
    RunSpeed m_speed;
    std::size_t m_pointLimit = std::numeric_limits<std::size_t>::max();
    std::size_t m_heldBeside = 0;
    bool m_running = false;
};

// Why a nudge at radius r was refused, in the user's language, for the window's message.
std::string nudgeRefusalText(Nudging::Refusal refusal, double r);
