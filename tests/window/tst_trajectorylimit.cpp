// The trajectory's memory limit: a run that fills it stops with its state whole and a note on the
// plot, and Reset or Clear Kept Orbits lets it go on; the kept orbits' points count with it. The limit is set small in the settings,
// where a user would set it.
#include "WindowTest.h"

#include "sim/OrbitStart.h"
#include "window/TrajectoryLimit.h"

#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

namespace {

constexpr std::size_t limit = 250;
const OrbitStart ellipse{15, 0.9, 0, false, 100};

QStringList notesOn(Graph& graph)
{
    PlotRecorder plot(graph);
    graph.ReDrawAll();
    QStringList texts;
    for (const RecordingGraphics::Call& call : plot.recorder.callsOf(QStringLiteral("DrawString")))
        texts << call.text;
    return texts;
}

} // namespace

class TestTrajectoryLimit : public WindowTest<WindowFixture> {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("QuillonTests"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_trajectorylimit"));
        QSettings().setValue(QLatin1String(TrajectoryLimit::settingsKey), qulonglong(limit));
    }
    void cleanupTestCase() { QSettings().clear(); }

    void runStopsAtTheLimitWithANote();
    void keptPointsCountAgainstTheLimit();
    void keptAndCurrentShareTheLimit();
    void resetLetsTheRunGoOn();
    void restartAtTheLimitIsNotRefused();
    void continuousRunStopsOnce();
    void settingReplacesTheDefault_data();
    void settingReplacesTheDefault();

private:
    void prepare() override
    {
        w().applyStart(ellipse);
        w().PBReset()->click();
    }
    // Asks for 300 steps into an empty trajectory: the limit stops them at 250.
    void fill()
    {
        for (int press = 0; press < 3; ++press)
            w().PB100()->click();
    }
};

void TestTrajectoryLimit::runStopsAtTheLimitWithANote()
{
    QCOMPARE(w().pointLimit(), limit);
    fill();
    QCOMPARE(w().thePoints.size(), limit);
    QVERIFY(w().sim().bad);
    QCOMPARE(w().sim().ended, Math::OrbitEnd::TrajectoryFull);
    QCOMPARE(w().sim().tau, 250 * w().sim().dtau); // the start went out with Reset: 250 whole steps
    QVERIFY(notesOn(graph()).contains(
        QStringLiteral("Trajectory memory limit reached: 250 points. Reset to go on.")));
    QVERIFY(rec().messages.isEmpty());
}

// Keep moves the points, it frees none: the run stays stopped and the note says what holds the
// memory. Clearing the kept orbits makes room; the run goes on from the very step where it stopped.
void TestTrajectoryLimit::keptPointsCountAgainstTheLimit()
{
    fill();
    const double phi = w().sim().phi;
    const double tau = w().sim().tau;
    w().keepForComparison();
    QCOMPARE(w().keptOrbits().orbits().size(), std::size_t(1));
    QCOMPARE(w().keptOrbits().orbits().front().points.size(), limit);
    QCOMPARE(w().sim().ended, Math::OrbitEnd::TrajectoryFull);
    QVERIFY(
        notesOn(graph()).contains(QStringLiteral("Trajectory memory limit reached: 250 points, 250 of them "
                                                 "in kept orbits. Reset or Clear Kept Orbits to go on.")));
    w().PB100()->click();
    QVERIFY(w().thePoints.empty());
    QCOMPARE(w().sim().tau, tau);

    w().clearKeptOrbits();
    QVERIFY(!w().sim().bad);
    QVERIFY(notesOn(graph()).filter(QStringLiteral("limit")).isEmpty());
    w().PB100()->click();
    QCOMPARE(w().thePoints.size(), std::size_t(100));
    QCOMPARE(w().sim().tau, tau + 100 * w().sim().dtau);
    QVERIFY(w().sim().phi > phi);
}

// Half a trajectory kept: the run after it stops when the two together reach the limit.
void TestTrajectoryLimit::keptAndCurrentShareTheLimit()
{
    w().PB100()->click();
    w().keepForComparison();
    fill();
    QCOMPARE(w().thePoints.size(), limit - 100);
    QCOMPARE(w().sim().ended, Math::OrbitEnd::TrajectoryFull);
}

void TestTrajectoryLimit::resetLetsTheRunGoOn()
{
    fill();
    w().PBReset()->click();
    QVERIFY(!w().sim().bad);
    w().PB100()->click();
    QCOMPARE(w().thePoints.size(), std::size_t(100));
    QVERIFY(!w().sim().bad);
}

// A new start from a full trajectory keeps its start point; its first step meets the limit.
void TestTrajectoryLimit::restartAtTheLimitIsNotRefused()
{
    fill();
    w().applyStart(OrbitStart{10, 1, 0, false, 100});
    QVERIFY(!w().sim().bad);
    QCOMPARE(w().thePoints.size(), limit + 1);
    QCOMPARE(w().thePoints.back(), Point(10, 0));
    w().PB1()->click();
    QCOMPARE(w().sim().ended, Math::OrbitEnd::TrajectoryFull);
    QCOMPARE(w().thePoints.size(), limit + 2);
}

// Running continuously into the limit stops the run once: no further ticks, no boxes.
void TestTrajectoryLimit::continuousRunStopsOnce()
{
    QVERIFY(w().runSpeed().setStepsPerTick(100));
    w().PBGo()->click();
    QVERIFY(QTest::qWaitFor([&] { return !w().TMCont()->isActive(); }, 5000));
    QCOMPARE(w().thePoints.size(), limit);
    QCOMPARE(w().PBGo()->text(), QStringLiteral("Go Continuously"));
    QVERIFY(rec().messages.isEmpty());
    QVERIFY(rec().beeps <= 1);
}

void TestTrajectoryLimit::settingReplacesTheDefault_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<bool>("taken");
    QTest::newRow("a whole number") << QVariant(qulonglong(1234)) << true;
    QTest::newRow("as text") << QVariant(QStringLiteral("1234")) << true;
    QTest::newRow("zero") << QVariant(0) << false;
    QTest::newRow("negative") << QVariant(QStringLiteral("-5")) << false;
    QTest::newRow("not a number") << QVariant(QStringLiteral("lots")) << false;
    QTest::newRow("a fraction") << QVariant(QStringLiteral("12.5")) << false;
}

void TestTrajectoryLimit::settingReplacesTheDefault()
{
    QFETCH(QVariant, setting);
    QFETCH(bool, taken);
    QSettings().setValue(QLatin1String(TrajectoryLimit::settingsKey), setting);
    const std::size_t read = TrajectoryLimit::fromSettings();
    QSettings().setValue(QLatin1String(TrajectoryLimit::settingsKey), qulonglong(limit));
    QCOMPARE(read, taken ? std::size_t(1234) : TrajectoryLimit::defaultPoints());
    QVERIFY(TrajectoryLimit::defaultPoints() > 1'000'000); // any machine that runs the tests
}

QTEST_MAIN(TestTrajectoryLimit)
#include "tst_trajectorylimit.moc"
