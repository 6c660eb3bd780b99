#include "session/Session.h"
#include "sim/OrbitStart.h"

#include <QTest>

#include <string>
#include <vector>

namespace {

// Keeps what the session asked of its view, and how the run stood when a message came: a view
// may show a message without waiting, so the session must be done with the start by then.
class RecordingView : public SessionView {
public:
    void DrawPoint(double x, double y) override { drawn.push_back(Point(x, y)); }
    void UpdateScreen() override { ++updates; }
    void MsgBox(const std::string& text) override
    {
        messages.push_back(text);
        badDuringMessage = session && session->sim().bad;
    }
    void Beep() override { ++beeps; }

    const Session* session = nullptr;
    std::vector<Point> drawn;
    std::vector<std::string> messages;
    bool badDuringMessage = false;
    int updates = 0;
    int beeps = 0;
};

const OrbitStart ellipse{15, 0.9, 0, false, 100};
const OrbitStart plunge{15, 0, 0, false, 100}; // a radial fall: reaches the centre within a period

} // namespace

class TestSession : public QObject {
    Q_OBJECT

private slots:
    void init();

    void storesAndDrawsEveryPoint();
    void endedRunRefusesCommands_data();
    void endedRunRefusesCommands();
    void continuousRunEndsAtTheTickAfterTheFailure();
    void impossibleStartIsFailedBeforeItsMessage();
    void limitStopsTheRunUntilPointsAreFreed();
    void resetKeepsTheStartInTheRecordOnly();
    void nudgeIsRecorded();

private:
    void startAt(const OrbitStart& start);

    RecordingView view;
    std::unique_ptr<Session> session;
};

void TestSession::init()
{
    view = RecordingView();
    session = std::make_unique<Session>(view);
    view.session = session.get();
}

void TestSession::startAt(const OrbitStart& start)
{
    session->sim().SetStart(start);
    session->start();
}

// Each step's point lands in the trajectory and on the view, the start's first; the record counts
// them as one run.
void TestSession::storesAndDrawsEveryPoint()
{
    startAt(ellipse);
    QVERIFY(session->step(20));
    QCOMPARE(session->points().size(), std::size_t(21));
    QCOMPARE(view.drawn.size(), std::size_t(21));
    QCOMPARE(view.drawn.back().x(), session->points().back().x());
    QCOMPARE(session->points().front().x(), 15.0);
    QCOMPARE(session->record().spans().size(), std::size_t(1));
    QCOMPARE(session->record().spans().front().count, std::int64_t(21));
    QCOMPARE(view.updates, 1); // the start's; steps leave the screen to the caller
}

void TestSession::endedRunRefusesCommands_data()
{
    QTest::addColumn<int>("command");
    QTest::newRow("steps") << 0;
    QTest::newRow("one orbit") << 1;
    QTest::newRow("go") << 2;
    QTest::newRow("tick") << 3;
}

// Once the particle has reached the centre, no command steps, and each says so.
void TestSession::endedRunRefusesCommands()
{
    QFETCH(int, command);
    startAt(plunge);
    QVERIFY(session->step(1000));
    QVERIFY(session->sim().bad);
    QCOMPARE(view.beeps, 1); // the failed step's own
    const std::size_t stored = session->points().size();
    const Math before = session->sim();
    const bool done = command == 0   ? session->step(5)
                      : command == 1 ? session->stepOneOrbit()
                      : command == 2 ? session->go()
                                     : session->tick();
    QVERIFY(!done);
    QVERIFY(!session->running());
    QCOMPARE(session->points().size(), stored);
    QVERIFY(session->sim() == before);
}

// The run goes on tick by tick at its speed; the tick that fails beeps once, the next one finds
// the run ended.
void TestSession::continuousRunEndsAtTheTickAfterTheFailure()
{
    startAt(plunge);
    QVERIFY(session->speed().setStepsPerTick(10));
    QVERIFY(session->go());
    QVERIFY(session->running());
    int ticks = 0;
    while (session->tick())
        QVERIFY(++ticks < 100);
    QCOMPARE(view.beeps, 1);
    // Every tick but the failing one made its ten steps; the failing one fewer.
    const std::size_t steps = session->points().size() - 1;
    QVERIFY(steps >= std::size_t(10 * (ticks - 1)) && steps < std::size_t(10 * ticks));
    session->stop();
    QVERIFY(!session->running());
}

// No circular orbit inside the photon orbit: the message comes with the start already failed, so a
// view that does not wait cannot step from a half-made start.
void TestSession::impossibleStartIsFailedBeforeItsMessage()
{
    startAt({2.5, 1, 0, false, 100});
    QCOMPARE(view.messages, std::vector<std::string>{"Circular orbit impossible."});
    QVERIFY(view.badDuringMessage);
    QVERIFY(!session->record().hasOrbit());
    QVERIFY(!session->step(1));
}

// A full trajectory stops the run with its state whole. Moved beside it (Keep), its points still
// count and the run stays stopped; let go (Clear Kept Orbits), the run goes on from where it
// stopped, as if it had not.
void TestSession::limitStopsTheRunUntilPointsAreFreed()
{
    session->setPointLimit(50);
    startAt(ellipse);
    QVERIFY(session->step(100));
    QCOMPARE(session->points().size(), std::size_t(50));
    QCOMPARE(session->sim().ended, Math::OrbitEnd::TrajectoryFull);
    const double phi = session->sim().phi;

    Session::Trajectory kept;
    kept.swap(session->points());
    session->pointsTaken(kept.size());
    QCOMPARE(session->sim().ended, Math::OrbitEnd::TrajectoryFull);
    QVERIFY(!session->step(1));

    session->pointsFreed(0);
    QVERIFY(!session->sim().bad);
    QVERIFY(session->step(1));
    QCOMPARE(session->points().size(), std::size_t(1));
    QVERIFY(session->sim().phi > phi);
    QCOMPARE(session->record().spans().front().firstStep, std::int64_t(50));
}

// After Reset the start point has left the trajectory, but the run's rows still begin with it.
void TestSession::resetKeepsTheStartInTheRecordOnly()
{
    startAt(ellipse);
    session->dropPointsKeepingStart();
    QVERIFY(session->points().empty());
    QVERIFY(session->step(3));
    QCOMPARE(session->points().size(), std::size_t(3));
    QCOMPARE(session->record().spans().front().firstStep, std::int64_t(0));
    QCOMPARE(session->record().spans().front().count, std::int64_t(4));
}

// A push changes the orbit and is kept by the record, so an export replays it at its step.
void TestSession::nudgeIsRecorded()
{
    startAt(ellipse);
    QVERIFY(session->step(10));
    const double energy = session->sim().E;
    QVERIFY(session->nudge(0.05).ok());
    QVERIFY(session->sim().E != energy);
    QCOMPARE(session->record().runNudges().size(), std::size_t(1));
    QCOMPARE(session->record().runNudges().front().step, std::int64_t(10));
    QCOMPARE(session->record().nudgedAt().size(), std::size_t(1));
}

QTEST_APPLESS_MAIN(TestSession)
#include "tst_session.moc"
