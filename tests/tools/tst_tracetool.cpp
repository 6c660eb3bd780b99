#include "TraceProcess.h"

#include "sim/Math.h"
#include "sim/OrbitHost.h"
#include "sim/OrbitObserver.h"
#include "sim/OrbitPhysics.h"
#include "sim/Point.h"
#include "tools/TraceOptions.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

constexpr double windowTwoPi = Math::windowTwoPi;

// The run as a JSON object, or an empty one if the output is no object.
QJsonObject summaryOf(const TraceResult& result)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(result.out, &error);
    return error.error == QJsonParseError::NoError ? document.object() : QJsonObject();
}

// Keeps what the tool prints for each point, straight from the simulation.
class RowRecorder : public OrbitHost {
public:
    void AppendPoint(const Point& point) override
    {
        // The far observer's t as the window's record follows it.
        if (rows.empty())
            clock.restart(OrbitPhysics::currentOrbit(sim), sim.dtau);
        else
            clock.addPoint(sim.rn, sim.phi, sim.dr);
        rows.push_back({double(rows.size()), sim.tau, sim.rn, sim.phi, point.x(), point.y(), clock.t()});
    }
    void DrawPoint(double, double) override {}
    void UpdateScreen() override {}
    void MsgBox(const std::string&) override {}
    void Beep() override {}

    Math sim; // the run it records
    OrbitObserver clock;
    std::vector<std::vector<double>> rows;
};

// The same relativistic run in this process, as the reference for the tool's output.
void runInProcess(RowRecorder& recorder, double r0, double omFrac, double spin, std::int64_t tdiv, int steps)
{
    recorder.sim.SetHost(&recorder);
    recorder.sim.r0 = r0;
    recorder.sim.OmFrac = omFrac;
    recorder.sim.a = spin;
    recorder.sim.gr = 1;
    recorder.sim.tdiv = tdiv;
    recorder.sim.twopi = windowTwoPi;
    recorder.sim.InitVals();
    for (int i = 0; i < steps; ++i)
        recorder.sim.DoOne();
    recorder.sim.SetHost(nullptr);
}

} // namespace

class TestTraceTool : public QObject {
    Q_OBJECT

private slots:
    void horizonCrossingMeetsItsExactTime_data();
    void horizonCrossingMeetsItsExactTime();
    void exitStatus_data();
    void exitStatus();
    void helpAndVersion_data();
    void helpAndVersion();
    void circleClosesItsTurns_data();
    void circleClosesItsTurns();
    void rowsReadBackExactly();
    void failedWrite_data();
    void failedWrite();
    void fileSizeLimit_data();
    void fileSizeLimit();
    void closedStdout();
    void exactRowsBesideTheRun();
    void readerStopsEarly();
    void turnCap();
    void fallsNameNoHorizon_data();
    void fallsNameNoHorizon();
    void summaryKeys_data();
    void summaryKeys();
    void summaryNumbersReadBackExactly();
    void summaryPrecession_data();
    void summaryPrecession();
    void summaryOrbitClass_data();
    void summaryOrbitClass();
    void summaryFollowsNudges();
    void nudgesNotMadeAreReported_data();
    void nudgesNotMadeAreReported();
    void summaryHorizonClock_data();
    void summaryHorizonClock();
    void startByConstantsReadsBack_data();
    void startByConstantsReadsBack();
    void summaryNewtonEnergy();
    void summaryLargestDrift();
    void lessonStartIsItsOptions_data();
    void lessonStartIsItsOptions();
    void lessonRefused_data();
    void lessonRefused();

private:
    QString lessonFile();
    QTemporaryDir m_dir;
};

void TestTraceTool::exitStatus_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("rows");           // -1: nothing at all on stdout
    QTest::addColumn<QString>("errorNames"); // empty: stderr must be empty

    // The default start has no angular speed and falls in at the 20th step.
    QTest::newRow("defaults") << QStringList() << 0 << 20 << "step 20";
    QTest::newRow("circle") << QStringList{"--omfrac", "1"} << 0 << 101 << "";
    QTest::newRow("two orbits") << QStringList{"--omfrac", "1", "--orbits", "2"} << 0 << 201 << "";
    QTest::newRow("fall") << QStringList{"--steps", "500"} << 0 << 20 << "step 20";
    QTest::newRow("no steps") << QStringList{"--steps", "0"} << 0 << 1 << "";
    // The ends of the radius range still step: no power of r0 a step takes under- or overflows.
    QTest::newRow("smallest radius") << QStringList{"--newton", "--r0", "1e-75", "--omfrac", "1"} << 0 << 101
                                     << "";
    QTest::newRow("largest radius") << QStringList{"--r0", "1e75", "--omfrac", "1"} << 0 << 101 << "";
    QTest::newRow("no circle at 1.5")
        << QStringList{"--r0", "1.5"} << 1 << 0
        << "No circular orbit at r = 1.5: r > 3 for a retrograde Schwarzschild orbit.";
    QTest::newRow("no real energy") << QStringList{"--r0", "1.5", "--spin", "0.99", "--omfrac", "0.5"} << 1
                                    << 1 << "energy";
    // At r0 = 2, the static limit, a spinning centre's circles run like any other.
    QTest::newRow("static limit start")
        << QStringList{"--r0", "2", "--spin", "0.9", "--omfrac", "1"} << 0 << 101 << "";
    QTest::newRow("extremal static limit start")
        << QStringList{"--r0", "2", "--spin", "1", "--omfrac", "1"} << 0 << 101 << "";
    // A circle just outside the extremal horizon starts; its first step divides by (r − 1)² ≈ 0.
    QTest::newRow("step not finite") << QStringList{"--r0", "1.000000001", "--spin", "1", "--omfrac", "1"}
                                     << 0 << 1 << "step 1 is not finite";
    // At 100 steps a period the ellipse of 15 by 0.0188 overshoots its periapsis into the centre:
    // the step's fault, not the orbit's.
    QTest::newRow("step too coarse") << QStringList{"--newton", "--omfrac", "0.05", "--orbits", "3"} << 5
                                     << 18 << "the exact orbit turns at r = 0.01877346683354";
    // At a = 0.99 from 15 at half the circular speed the exact orbit plunges (at τ = 80.8); at the
    // window's 100 steps a period the run bounces between r 1.2 and 13 before it falls in. At
    // 10 000 steps a period it plunges at once, as it should.
    QTest::newRow("a plunge that bounces")
        << QStringList{"--r0", "15", "--omfrac", "0.5", "--spin", "0.99", "--steps", "20000"} << 5 << 989
        << "the run turned at r = 1.2013233008603";
    QTest::newRow("a plunge at a fine step") << QStringList{"--r0", "15",     "--omfrac", "0.5",     "--spin",
                                                            "0.99", "--tdiv", "10000",    "--steps", "20000"}
                                             << 0 << 2423 << "crossed the horizon at step 2423";
    // The Newtonian ellipse to r_min 2.14, flung out to r 240 by its steps.
    QTest::newRow("a bound orbit that drifts off")
        << QStringList{"--r0", "15", "--omfrac", "0.5", "--newton", "--steps", "300"} << 5 << 301
        << "the run reached r = 240.21446515508808, more than 5 % beyond the exact orbit's turning points "
           "2.1428571428571432 and 15";
    // At 0.6 its periapsis overshoots 3.29 by 1.3 %, a coarse step's ordinary error.
    QTest::newRow("a bound orbit within its band")
        << QStringList{"--r0", "15", "--omfrac", "0.6", "--newton", "--steps", "300"} << 0 << 301 << "";
    // A wider ellipse (0.707 by 15) turns with 10000 steps a period: one turn is 0.379 of the
    // circle's period, (7.85/15)^1.5.
    QTest::newRow("coarse for a wider ellipse")
        << QStringList{"--newton", "--omfrac", "0.3", "--orbits", "1"} << 5 << 19 << "turns at r = 0.7068";
    QTest::newRow("fine enough") << QStringList{"--newton", "--omfrac", "0.3", "--tdiv",
                                                "10000",    "--orbits", "1"}
                                 << 0 << 3799 << "";
    // From rest at r = 15 the particle reaches r+ = 1.436 at the 197th step.
    QTest::newRow("kerr plunge") << QStringList{"--spin", "0.9", "--tdiv", "1000", "--steps", "100000"} << 0
                                 << 197 << "crossed the horizon at step 197";
    // Not "step too coarse" with advice that no step could follow.
    QTest::newRow("started inside the horizon")
        << QStringList{"--r0", "0.3", "--omfrac", "1", "--spin", "0.9"} << 0 << 1
        << "the particle started inside the horizon: the run ends at step 1";

    const int badUsage = 2;
    QTest::newRow("unknown option") << QStringList{"--speed", "1"} << badUsage << -1 << "--speed";
    QTest::newRow("missing value") << QStringList{"--r0"} << badUsage << -1 << "--r0";
    QTest::newRow("not a number") << QStringList{"--r0", "abc"} << badUsage << -1 << "--r0";
    QTest::newRow("nan") << QStringList{"--omfrac", "nan"} << badUsage << -1 << "--omfrac";
    QTest::newRow("inf") << QStringList{"--r0", "inf"} << badUsage << -1 << "--r0";
    QTest::newRow("r0 zero") << QStringList{"--r0", "0"} << badUsage << -1 << "--r0";
    QTest::newRow("r0 negative") << QStringList{"--r0", "-1"} << badUsage << -1 << "--r0";
    QTest::newRow("r0 cube overflows")
        << QStringList{"--r0", "1e200"} << badUsage << -1 << "--r0 wants a number from 1e-75 to 1e75";
    QTest::newRow("r0 cube underflows")
        << QStringList{"--r0", "1e-200"} << badUsage << -1 << "--r0 wants a number from 1e-75 to 1e75";
    QTest::newRow("tdiv zero") << QStringList{"--tdiv", "0"} << badUsage << -1 << "--tdiv";
    QTest::newRow("tdiv fraction") << QStringList{"--tdiv", "1.5"} << badUsage << -1 << "--tdiv";
    QTest::newRow("spin 2") << QStringList{"--spin", "2"} << badUsage << -1 << "--spin";
    QTest::newRow("spin with newton")
        << QStringList{"--newton", "--spin", "0.5"} << badUsage << -1 << "--newton";
    QTest::newRow("steps and orbits")
        << QStringList{"--steps", "5", "--orbits", "1"} << badUsage << -1 << "--orbits";
    // Qt's parser in front: --name=value reads as --name value, with the same checks; Qt's
    // window options mean nothing to a tool without a window.
    QTest::newRow("--name=value") << QStringList{"--omfrac=1", "--steps=3"} << 0 << 4 << "";
    QTest::newRow("--name=value out of range")
        << QStringList{"--spin=2"} << badUsage << -1 << "--spin wants a number from 0 to 1, not \"2\"";
    QTest::newRow("a window option") << QStringList{"-platform", "xcb"} << badUsage << -1
                                     << "unknown option \"-platform\"";
}

void TestTraceTool::helpAndVersion_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("shows");
    QTest::newRow("--help") << QStringList{"--help"} << "--r0 R";
    QTest::newRow("-h") << QStringList{"-h"} << "-v, --version";
    QTest::newRow("help after a bad value") << QStringList{"--r0", "abc", "--help"} << "--r0 R";
    QTest::newRow("--version") << QStringList{"--version"} << "quillon-trace ";
    QTest::newRow("-v") << QStringList{"-v"} << "License GPL-3.0-or-later";
}

// Help and version are printed, whatever else the line holds, and the help fits 80 columns with
// every option's description in one column.
void TestTraceTool::helpAndVersion()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, shows);
    const TraceResult result = trace(arguments);
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.err.isEmpty(), result.err.constData());
    const QString out = QString::fromUtf8(result.out);
    QVERIFY2(out.contains(shows), qPrintable(out));
    QSet<qsizetype> columns;
    for (const QString& line : out.split(QLatin1Char('\n'))) {
        QVERIFY2(line.size() <= 80, qPrintable(line));
        if (line.startsWith(QLatin1String("  -")))
            columns.insert(line.indexOf(QRegularExpression(QStringLiteral("\\S")),
                                        line.indexOf(QLatin1String("  "), 2)));
    }
    QVERIFY(columns.size() <= 1);
}

void TestTraceTool::exitStatus()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(int, rows);
    QFETCH(QString, errorNames);

    const TraceResult result = trace(arguments);
    QCOMPARE(result.exitCode, exitCode);
    if (rows < 0) {
        QVERIFY(result.out.isEmpty());
    } else {
        QVERIFY(result.out.startsWith("step,tau,r,phi,x,y,t\n"));
        QCOMPARE(int(rowsOf(result.out).size()), rows);
    }
    if (errorNames.isEmpty()) {
        QVERIFY2(result.err.isEmpty(), result.err.constData());
        return;
    }
    QVERIFY2(QString::fromUtf8(result.err).contains(errorNames), result.err.constData());
    QCOMPARE(result.err.count('\n'), 1);
}

void TestTraceTool::circleClosesItsTurns_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<double>("turns");
    QTest::newRow("one period of steps") << QStringList{"--omfrac", "1", "--steps", "100"} << 1.0;
    QTest::newRow("two orbits") << QStringList{"--omfrac", "1", "--orbits", "2"} << 2.0;
    QTest::newRow("two retrograde orbits") << QStringList{"--omfrac", "-1", "--orbits", "2"} << -2.0;
}

void TestTraceTool::circleClosesItsTurns()
{
    QFETCH(QStringList, arguments);
    QFETCH(double, turns);
    const TraceResult result = trace(arguments);
    QCOMPARE(result.exitCode, 0);
    const auto rows = rowsOf(result.out);
    QVERIFY(!rows.empty());
    const std::vector<double>& last = rows.back();
    QVERIFY2(std::abs(last[2] - 15) < 1e-9 * 15, qPrintable(QString::number(last[2], 'g', 17)));
    QVERIFY2(std::abs(last[3] - turns * windowTwoPi) < 1e-9 * windowTwoPi,
             qPrintable(QString::number(last[3], 'g', 17)));
}

// Every printed number must read back to the very double the integrator held.
void TestTraceTool::rowsReadBackExactly()
{
    const TraceResult result =
        trace({"--r0", "5", "--omfrac", "0.9", "--spin", "0.3", "--tdiv", "200", "--steps", "50"});
    QCOMPARE(result.exitCode, 0);

    RowRecorder recorder;
    runInProcess(recorder, 5, 0.9, 0.3, 200, 50);

    const auto printed = rowsOf(result.out);
    QCOMPARE(printed.size(), recorder.rows.size());
    for (std::size_t i = 0; i < printed.size(); ++i)
        QVERIFY2(printed[i] == recorder.rows[i], qPrintable(QStringLiteral("row %1").arg(i)));
}

void TestTraceTool::failedWrite_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("short csv") << QStringList{"--steps", "3"};
    QTest::newRow("long csv") << QStringList{"--omfrac", "1", "--steps", "100000"};
    QTest::newRow("orbits") << QStringList{"--omfrac", "0.9", "--orbits", "3"};
    QTest::newRow("summary") << QStringList{"--summary"};
    QTest::newRow("help") << QStringList{"--help"};
    // A start that cannot run still writes its header: the write failure comes first.
    QTest::newRow("cannot start") << QStringList{"--r0", "1.5"};
}

// A full disk must not pass for success.
void TestTraceTool::failedWrite()
{
    QFETCH(QStringList, arguments);
    if (!QFile::exists("/dev/full"))
        QSKIP("this system has no /dev/full to fail the writes");
    QProcess process;
    process.setStandardOutputFile("/dev/full");
    process.start(QStringLiteral(QUILLON_TRACE_PATH), arguments);
    const TraceResult result = finished(process);
    QCOMPARE(result.exitCode, 4);
    QVERIFY2(result.err.contains("the output could not be written in full: No space left on device"),
             result.err.constData());
}

// Past the file-size limit the write fails as on a full disk and says why; the signal that
// limit sends would otherwise end the tool with no word (status 153).
void TestTraceTool::fileSizeLimit_data()
{
    QTest::addColumn<QString>("output");
    QTest::newRow("csv") << QString(">%1");
    QTest::newRow("picture") << QString("--summary --size 2000x2000 --image %1 >/dev/null");
}

void TestTraceTool::fileSizeLimit()
{
    QFETCH(QString, output);
    const QTemporaryDir dir;
    const QString file = dir.filePath(output.contains("image") ? "orbit.png" : "orbit.csv");
    QProcess process;
    process.start("/bin/sh", {"-c", "ulimit -f 8; \"$0\" --omfrac 0.9 --steps 100000 " + output.arg(file),
                              QStringLiteral(QUILLON_TRACE_PATH)});
    const TraceResult result = finished(process);
    QCOMPARE(result.exitCode, 4);
    QVERIFY2(result.err.contains("File too large"), result.err.constData());
}

void TestTraceTool::closedStdout()
{
    QProcess process;
    process.start("/bin/sh",
                  {"-c", "exec \"$0\" \"$@\" >&-", QStringLiteral(QUILLON_TRACE_PATH), "--steps", "5"});
    const TraceResult result = finished(process);
    QCOMPARE(result.exitCode, 4);
    QVERIFY2(result.err.contains("the output could not be written"), result.err.constData());
}

// A reader that takes the first rows and goes (| head) makes the writes fail; the tool ends with
// the status of an incomplete output, not killed by the broken pipe.
void TestTraceTool::readerStopsEarly()
{
    QProcess process;
    process.start("/bin/bash",
                  {"-c", "\"$0\" --omfrac 1 --steps 200000 | head -c 100 >/dev/null; exit ${PIPESTATUS[0]}",
                   QStringLiteral(QUILLON_TRACE_PATH)});
    const TraceResult result = finished(process);
    QCOMPARE(result.exitCode, 4);
    QVERIFY2(result.err.contains("the output could not be written"), result.err.constData());
}

// Five steps a period fling the particle out past periapsis: it never completes a turn, and a
// turn may take 100·tdiv steps, so --orbits must stop at the cap with its own status.
void TestTraceTool::turnCap()
{
    const TraceResult result = trace({"--newton", "--omfrac", "0.8", "--tdiv", "5", "--orbits", "5"});
    QCOMPARE(result.exitCode, 3);
    QVERIFY2(result.err.contains("turn 1 did not complete within 100*tdiv = 500 steps"),
             result.err.constData());
    QCOMPARE(result.err.count('\n'), 1);
    QCOMPARE(int(rowsOf(result.out).size()), 501);
    QVERIFY(QString::fromStdString(traceUsage()).contains("3 a turn of\n--orbits did not complete"));
}

void TestTraceTool::fallsNameNoHorizon_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("newton") << QStringList{"--newton", "--steps", "500"};
    QTest::newRow("schwarzschild") << QStringList{"--steps", "500"};
}

// Only a spinning centre's horizon ends a run at a horizon; the others fall to the centre.
void TestTraceTool::fallsNameNoHorizon()
{
    QFETCH(QStringList, arguments);
    const TraceResult result = trace(arguments);
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(!result.err.contains("horizon"), result.err.constData());
    QVERIFY2(result.err.contains("reached the centre"), result.err.constData());
}

void TestTraceTool::summaryKeys_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("ended");
    QTest::addColumn<bool>("bound"); // turning points and exact precession given

    QTest::newRow("newton ellipse") << QStringList{"--newton", "--omfrac", "0.9", "--orbits", "2"} << 0
                                    << "newton"
                                    << "completed" << true;
    QTest::newRow("schwarzschild fall") << QStringList{"--steps", "50"} << 0 << "schwarzschild"
                                        << "fell to the centre" << false;
    QTest::newRow("kerr plunge") << QStringList{"--spin", "0.9", "--tdiv", "1000", "--steps", "100000"} << 0
                                 << "kerr"
                                 << "crossed the horizon" << false;
    QTest::newRow("no circle") << QStringList{"--r0", "1.5"} << 1 << "schwarzschild"
                               << "no circular orbit" << false;
    QTest::newRow("no real energy") << QStringList{"--r0", "1.5", "--spin", "0.99", "--omfrac", "0.5"} << 1
                                    << "kerr"
                                    << "no real energy" << false;
    QTest::newRow("not finite") << QStringList{"--r0", "1.000000001", "--spin", "1", "--omfrac", "1"} << 0
                                << "kerr"
                                << "not finite" << true;
    QTest::newRow("turn cap") << QStringList{"--newton", "--omfrac", "0.8", "--tdiv", "5", "--orbits", "5"}
                              << 3 << "newton"
                              << "turn cap" << true;
    QTest::newRow("step too coarse") << QStringList{"--newton", "--omfrac", "0.05", "--orbits", "3"} << 5
                                     << "newton"
                                     << "step too coarse" << true;
}

void TestTraceTool::summaryKeys()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, model);
    QFETCH(QString, ended);
    QFETCH(bool, bound);
    const TraceResult result = trace(arguments << "--summary");
    QCOMPARE(result.exitCode, exitCode);
    const QJsonObject summary = summaryOf(result);
    QStringList keys = {"model",
                        "E",
                        "L",
                        "dtau",
                        "horizon",
                        "isco",
                        "photon_orbit",
                        "orbit",
                        "turning_points",
                        "p",
                        "e",
                        "precession_exact_deg",
                        "precession_weak_field_deg",
                        "precession_measured_deg",
                        "steps",
                        "tau",
                        "t",
                        "horizon_tau",
                        "horizon_tau_exact",
                        "r",
                        "phi",
                        "energy_drift",
                        "energy_drift_max",
                        "ended"};
    keys.sort();
    QCOMPARE(summary.keys(), keys);
    QCOMPARE(summary["model"].toString(), model);
    QCOMPARE(summary["ended"].toString(), ended);
    QCOMPARE(summary["turning_points"].isArray(), bound);
    QCOMPARE(summary["precession_exact_deg"].isDouble(), bound);
    QCOMPARE(summary["p"].isDouble(), bound);
    QCOMPARE(summary["e"].isDouble(), bound);
    QCOMPARE(summary["precession_weak_field_deg"].isDouble(), bound);

    const bool newton = model == "newton";
    QCOMPARE(summary["horizon"].isNull(), newton);
    QCOMPARE(summary["isco"].isNull(), newton);
    QCOMPARE(summary["photon_orbit"].isNull(), newton);
    if (!newton) {
        QCOMPARE(summary["isco"].toObject().keys(), QStringList({"prograde", "retrograde"}));
        QCOMPARE(summary["photon_orbit"].toObject().keys(), QStringList({"prograde", "retrograde"}));
    }
    const bool started = exitCode != 1;
    QCOMPARE(summary["E"].isDouble(), started);
    QCOMPARE(summary["energy_drift"].isDouble(), started);
    QVERIFY(summary["r"].isDouble());
    QVERIFY(summary["steps"].isDouble());
}

// Every number reads back to the double the integrator and the radii hold, and the start's
// constants are those of the integrator itself.
void TestTraceTool::summaryNumbersReadBackExactly()
{
    const TraceResult result = trace(
        {"--r0", "5", "--omfrac", "0.95", "--spin", "0.9", "--tdiv", "200", "--steps", "321", "--summary"});
    QCOMPARE(result.exitCode, 0);
    const QJsonObject summary = summaryOf(result);

    RowRecorder recorder;
    runInProcess(recorder, 5, 0.95, 0.9, 200, 321);

    QVERIFY(summary["E"].toDouble() == recorder.sim.E);
    QVERIFY(summary["L"].toDouble() == recorder.sim.L);
    QVERIFY(summary["dtau"].toDouble() == recorder.sim.dtau);
    QVERIFY(summary["tau"].toDouble() == recorder.sim.tau);
    QVERIFY(summary["r"].toDouble() == recorder.sim.rn);
    QVERIFY(summary["phi"].toDouble() == recorder.sim.phi);
    QCOMPARE(summary["steps"].toInt(), 321);
    QVERIFY(summary["t"].toDouble() > recorder.sim.tau);
    QVERIFY(std::abs(summary["energy_drift"].toDouble()) < 1e-3);
    QVERIFY(std::abs(summary["isco"]["prograde"].toDouble() - 2.3209) < 5e-5);
    QVERIFY(std::abs(summary["isco"]["retrograde"].toDouble() - 8.7174) < 5e-5);
    QVERIFY(std::abs(summary["photon_orbit"]["prograde"].toDouble() - 1.5579) < 5e-5);
    QVERIFY(std::abs(summary["photon_orbit"]["retrograde"].toDouble() - 3.9103) < 5e-5);
    QVERIFY(std::abs(summary["horizon"].toDouble() - (1 + std::sqrt(1 - 0.81))) < 1e-15);
    // The shortest text that reads back: Qt's shortest form of the same double, digit for digit.
    QVERIFY2(result.out.contains(
                 "\"E\": " + QByteArray::number(recorder.sim.E, 'g', QLocale::FloatingPointShortest) + ","),
             result.out.constData());
}

// A start by L (and E) read back through the summary: the L given, to the bit; the energy of the
// closed form the test writes down itself; the class and the end that follow from them.
void TestTraceTool::startByConstantsReadsBack_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<double>("E");
    QTest::addColumn<double>("L");
    QTest::addColumn<QString>("orbit");
    QTest::addColumn<QString>("ended");

    // A release from rest where no circle exists: E = √(1 − 2/r0), and it falls.
    QTest::newRow("release at 2.5") << QStringList{"--r0", "2.5", "--L", "0"} << std::sqrt(1 - 2 / 2.5) << 0.0
                                    << "plunging"
                                    << "fell to the centre";
    // Kerr's drop without angular momentum, E² = (Δ/r²)/(1 + a²u² + 2a²u³) at u = 1/15.
    const double u = 1 / 15.0;
    const double a2 = 0.81;
    QTest::newRow("kerr drop") << QStringList{"--r0", "15", "--L", "0", "--spin", "0.9"}
                               << std::sqrt((1 - 2 * u + a2 * u * u) / (1 + a2 * u * u + 2 * a2 * u * u * u))
                               << 0.0 << "plunging"
                               << "crossed the horizon";
    // At rest with L = 4 at r0 = 10: E² = (1 − 2/10)(1 + 16/100); it turns at 10 and swings out.
    QTest::newRow("at rest with L") << QStringList{"--r0", "10", "--L", "4", "--steps", "300"}
                                    << std::sqrt(0.8 * 1.16) << 4.0 << "bound"
                                    << "completed";
    // Come in from afar with E = 1 and L = 4.5, above the capture threshold L = 4: it swings by.
    QTest::newRow("from afar") << QStringList{"--r0", "40", "--L", "4.5", "--E", "1", "--steps", "300"} << 1.0
                               << 4.5 << "unbound"
                               << "completed";
    // Newton's E is the classical energy, given and read back the same.
    QTest::newRow("newton") << QStringList{"--newton", "--r0",  "10",      "--L", "3",
                                           "--E",      "-0.04", "--steps", "300"}
                            << -0.04 << 3.0 << "bound"
                            << "completed";
}

void TestTraceTool::startByConstantsReadsBack()
{
    QFETCH(QStringList, arguments);
    QFETCH(double, E);
    QFETCH(double, L);
    QFETCH(QString, orbit);
    QFETCH(QString, ended);
    const TraceResult result = trace(arguments << QStringLiteral("--summary"));
    QCOMPARE(result.exitCode, 0);
    const QJsonObject summary = summaryOf(result);
    QVERIFY2(std::abs(summary["E"].toDouble() - E) < 4e-16, result.out.constData());
    QCOMPARE(summary["L"].toDouble(), L);
    QCOMPARE(summary["orbit"].toString(), orbit);
    QCOMPARE(summary["ended"].toString(), ended);
}

void TestTraceTool::summaryPrecession_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("newton") << QStringList{"--newton", "--omfrac", "0.8", "--tdiv", "2000", "--orbits", "3"};
    QTest::newRow("schwarzschild") << QStringList{"--omfrac", "0.9", "--tdiv", "2000", "--orbits", "3"};
    QTest::newRow("kerr") << QStringList{"--r0", "12",     "--omfrac", "0.9",      "--spin",
                                         "0.5",  "--tdiv", "2000",     "--orbits", "3"};
}

void TestTraceTool::horizonCrossingMeetsItsExactTime_data()
{
    QTest::addColumn<QString>("spin");
    QTest::newRow("schwarzschild, going on inside") << "0";
    QTest::newRow("kerr 0.9, ending there") << "0.9";
}

// A drop from rest at r 15: the crossing within its step comes nearer the exact time by about ten
// times for each tenfold finer step (the integrator is first order in a plunge's last steps), and
// the note on the picture gives the summary's crossing.
void TestTraceTool::horizonCrossingMeetsItsExactTime()
{
    QFETCH(QString, spin);
    double previousError = 0;
    for (const char* tdiv : {"100", "1000", "10000"}) {
        const QStringList run{"--r0", "15",     "--omfrac", "0",       "--spin",
                              spin,   "--tdiv", tdiv,       "--steps", "100000"};
        const QJsonObject summary = summaryOf(trace(run + QStringList{"--summary"}));
        const double exact = summary["horizon_tau_exact"].toDouble(-1);
        const double measured = summary["horizon_tau"].toDouble(-1);
        QVERIFY2(exact > 60 && measured > 0, qPrintable(QStringLiteral("%1, %2").arg(exact).arg(measured)));
        if (spin == "0") { // the cycloid: √(r0³/8)·(η + sin η), cos η = 4/r0 − 1
            const double eta = std::acos(4.0 / 15 - 1);
            QVERIFY(std::abs(exact - std::sqrt(15.0 * 15 * 15 / 8) * (eta + std::sin(eta))) < 1e-9);
        }
        const double error = std::abs(measured - exact);
        if (previousError > 0)
            QVERIFY2(error < previousError / 5,
                     qPrintable(QStringLiteral("%1 steps a period: %2 off, before %3")
                                    .arg(tdiv)
                                    .arg(error)
                                    .arg(previousError)));
        previousError = error;
    }
    QVERIFY(previousError < 0.05);
}

// The run's own periapses agree with the quadrature (at 2000 steps a period the measured advance
// is off by about 0.0015° for Newton, less for the others), and the turning points are ordered.
void TestTraceTool::summaryPrecession()
{
    QFETCH(QStringList, arguments);
    constexpr double tolerance = 0.005;
    const QJsonObject summary = summaryOf(trace(arguments << "--summary"));
    const double exact = summary["precession_exact_deg"].toDouble(-1);
    const double measured = summary["precession_measured_deg"].toDouble(-1);
    QVERIFY2(std::abs(measured - exact) < tolerance,
             qPrintable(QStringLiteral("%1 vs %2").arg(measured).arg(exact)));
    const QJsonArray turns = summary["turning_points"].toArray();
    QCOMPARE(turns.size(), 2);
    QVERIFY(turns[0].toDouble() < turns[1].toDouble());
    QCOMPARE(summary["ended"].toString(), QString("completed"));
}

// The summary describes the orbit after the last nudge: the stable circle at r 15 becomes bound
// about 15 with a larger energy and the same L; the unstable one at 5.9 plunges.
void TestTraceTool::summaryFollowsNudges()
{
    const QStringList circle{"--r0", "15", "--omfrac", "1", "--tdiv", "1000", "--steps", "200", "--summary"};
    const QJsonObject before = summaryOf(trace(circle));
    const TraceResult nudged = trace(QStringList(circle) << "--nudge"
                                                         << "100:0.01");
    QCOMPARE(nudged.exitCode, 0);
    const QJsonObject after = summaryOf(nudged);
    QCOMPARE(before["orbit"].toString(), QString("stable circular"));
    QCOMPARE(after["orbit"].toString(), QString("bound"));
    const QJsonArray turns = after["turning_points"].toArray();
    QVERIFY(turns.size() == 2 && turns[0].toDouble() < 15 && turns[1].toDouble() > 15);
    QVERIFY(after["E"].toDouble() > before["E"].toDouble());
    QCOMPARE(after["L"].toDouble(), before["L"].toDouble());
    QVERIFY(std::abs(after["energy_drift"].toDouble()) < 1e-9);
    const QJsonObject unstable = summaryOf(trace({"--r0", "5.9", "--omfrac", "1", "--tdiv", "1000", "--steps",
                                                  "10", "--nudge", "5:-0.01", "--summary"}));
    QCOMPARE(unstable["orbit"].toString(), QString("plunging"));
}

void TestTraceTool::nudgesNotMadeAreReported_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("after the run's end")
        << QStringList{"--r0", "15",       "--omfrac", "0",       "--tdiv",
                       "100",  "--orbits", "1",        "--nudge", "100000:0.01"}
        << "no nudge after step 100000: the run ended before it";
    // Falling from rest at r 15 (τ = √(15³/8)·(η + sin η) on the cycloid), 10000 steps a period
    // reach r 3 at step 1896, the horizon at 1933 and the centre at 1976.
    QTest::newRow("inside the photon orbit")
        << QStringList{"--r0",  "15",      "--omfrac", "0",       "--tdiv",
                       "10000", "--steps", "1945",     "--nudge", "1940:0.01"}
        << "no nudge after step 1940: no circular orbit";
}

// A nudge that could not be made is no success: it is named on stderr and the status is 6, while
// the rows are those of the run without it.
void TestTraceTool::nudgesNotMadeAreReported()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const TraceResult result = trace(arguments);
    QCOMPARE(result.exitCode, 6);
    QVERIFY2(QString::fromUtf8(result.err).contains(message), result.err.constData());
    QStringList without = arguments;
    without.remove(without.indexOf("--nudge"), 2);
    QCOMPARE(result.out, trace(without).out);
}

void TestTraceTool::summaryOrbitClass_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("orbit");
    QTest::addColumn<bool>("turns");   // turning points given
    QTest::addColumn<bool>("advance"); // an exact advance given

    QTest::newRow("stable circle") << QStringList{"--omfrac", "1"} << "stable circular" << true << true;
    // Inside r = 6 a circle is a maximum of the potential: its advance has no finite value.
    QTest::newRow("unstable circle") << QStringList{"--r0", "5.9", "--omfrac", "1"} << "unstable circular"
                                     << true << false;
    QTest::newRow("isco") << QStringList{"--r0", "6", "--omfrac", "1"} << "marginally stable circular" << true
                          << false;
    QTest::newRow("kerr isco") << QStringList{"--r0", "3.3931284701816306", "--omfrac", "1", "--spin", "0.7"}
                               << "marginally stable circular" << true << false;
    QTest::newRow("bound") << QStringList{"--omfrac", "0.9"} << "bound" << true << true;
    QTest::newRow("plunge") << QStringList{"--r0", "5", "--omfrac", "0.99"} << "plunging" << false << false;
    QTest::newRow("radial fall") << QStringList() << "plunging" << false << false;
    QTest::newRow("newton radial fall") << QStringList{"--newton"} << "plunging" << false << false;
    // Inside the inner horizon of a = 0.9 (r- = 0.564) the start has an E and an L, but no orbit a
    // far observer could follow.
    QTest::newRow("inside the horizon") << QStringList{"--r0", "0.3", "--omfrac", "1", "--spin", "0.9"}
                                        << "inside the horizon" << false << false;
}

void TestTraceTool::summaryOrbitClass()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, orbit);
    QFETCH(bool, turns);
    QFETCH(bool, advance);
    const QJsonObject summary = summaryOf(trace(arguments << "--steps"
                                                          << "1"
                                                          << "--summary"));
    QCOMPARE(summary["orbit"].toString(), orbit);
    QCOMPARE(summary["turning_points"].isArray(), turns);
    QCOMPARE(summary["precession_exact_deg"].isDouble(), advance);
}

void TestTraceTool::summaryHorizonClock_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("crossed");
    QTest::addColumn<int>("horizonStep"); // the step that reached r ≤ r+, when crossed
    QTest::newRow("circle") << QStringList{"--omfrac", "1", "--steps", "50"} << false << 0;
    // From rest at 15 (tdiv 100) the radii of steps 18 and 19 are 2.62 and 1.75: the horizon
    // r = 2 lies between them, and the run goes on inside until step 20 would pass the centre.
    QTest::newRow("schwarzschild fall") << QStringList{"--steps", "50"} << true << 19;
    // A Kerr run ends at the step that would reach r+: it is not stored, but its tau counts.
    QTest::newRow("kerr plunge") << QStringList{"--spin", "0.9", "--tdiv", "1000", "--steps", "100000"}
                                 << true << 197;
    // The first step from rest at 10 with tdiv 1 would end far below the centre: it leapt past
    // the horizon, and its tau counts, as a Kerr run's last step does.
    QTest::newRow("leapt past the centre") << QStringList{"--r0", "10", "--tdiv", "1"} << true << 1;
    // r0 0.3 lies inside the inner horizon of a = 0.9, r- = 0.564: there from the start.
    QTest::newRow("started inside") << QStringList{"--r0",   "0.3", "--omfrac", "1",
                                                   "--spin", "0.9", "--steps",  "5"}
                                    << true << 0;
}

// dt/dtau diverges at the horizon: t is infinite (null) from the step that reaches it, and
// horizon_tau lies within that step (where r passed r+), 0 for a start inside.
void TestTraceTool::summaryHorizonClock()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, crossed);
    QFETCH(int, horizonStep);
    const QJsonObject summary = summaryOf(trace(arguments << "--summary"));
    QCOMPARE(summary["t"].isNull(), crossed);
    QCOMPARE(summary["horizon_tau"].isDouble(), crossed);
    if (!crossed) {
        QVERIFY(summary["t"].toDouble() > summary["tau"].toDouble());
        return;
    }
    const double dtau = summary["dtau"].toDouble();
    const double crossedAt = summary["horizon_tau"].toDouble();
    if (horizonStep == 0)
        QCOMPARE(crossedAt, 0.0);
    else
        QVERIFY2(crossedAt > (horizonStep - 1) * dtau && crossedAt <= horizonStep * dtau * (1 + 1e-12),
                 qPrintable(QString::number(crossedAt, 'g', 17)));
}

// Newton's energy per unit mass is v²/2 − 1/r: from r0 = 10 at half the circular speed,
// v² = 0.25/10, so E = 0.0125 − 0.1.
void TestTraceTool::summaryNewtonEnergy()
{
    const QJsonObject summary =
        summaryOf(trace({"--newton", "--r0", "10", "--omfrac", "0.5", "--steps", "1", "--summary"}));
    QVERIFY2(std::abs(summary["E"].toDouble() + 0.0875) < 1e-15,
             qPrintable(QString::number(summary["E"].toDouble(), 'g', 17)));
}

// The drift at the end of whole turns is back near its start, while at each periapsis it peaks:
// the largest is what says how good the step is.
void TestTraceTool::summaryLargestDrift()
{
    const QJsonObject summary = summaryOf(trace({"--omfrac", "0.9", "--orbits", "3", "--summary"}));
    const double end = std::abs(summary["energy_drift"].toDouble());
    const double largest = summary["energy_drift_max"].toDouble();
    QVERIFY2(largest > 100 * end, qPrintable(QStringLiteral("%1 vs %2").arg(largest).arg(end)));
    QVERIFY2(largest < 1e-4, qPrintable(QString::number(largest)));
}

// A lesson whose second start is a Kerr orbit with a value that has no short binary form.
QString TestTraceTool::lessonFile()
{
    const QString path = m_dir.filePath(QStringLiteral("kerr.quillon"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write the test's lesson");
    file.write(R"({"version": 1, "title": "t", "starts": [
        {"name": "circle", "r0": 15, "omfrac": 1},
        {"name": "Kerr ellipse", "r0": 10.1, "omfrac": 0.9, "spin": 0.9, "tdiv": 300},
        {"name": "Newton", "r0": 20, "omfrac": 0.7, "relativity": false, "tdiv": 200}]})");
    return path;
}

void TestTraceTool::lessonStartIsItsOptions_data()
{
    QTest::addColumn<QStringList>("lesson");
    QTest::addColumn<QStringList>("options");
    const QStringList kerr{"--r0", "10.1", "--omfrac", "0.9", "--spin", "0.9", "--tdiv", "300"};
    QTest::newRow("by number") << QStringList{"--start", "2", "--steps", "2000"}
                               << kerr + QStringList{"--steps", "2000"};
    QTest::newRow("by name") << QStringList{"--start", "Kerr ellipse", "--orbits", "2"}
                             << kerr + QStringList{"--orbits", "2"};
    QTest::newRow("summary") << QStringList{"--start", "2", "--summary", "--orbits", "3"}
                             << kerr + QStringList{"--summary", "--orbits", "3"};
    QTest::newRow("newton") << QStringList{"--start", "Newton", "--steps", "500"}
                            << QStringList{"--r0",   "20",  "--omfrac", "0.7", "--newton",
                                           "--tdiv", "200", "--steps",  "500"};
}

void TestTraceTool::lessonStartIsItsOptions()
{
    QFETCH(QStringList, lesson);
    QFETCH(QStringList, options);
    const TraceResult fromLesson = trace(QStringList{"--lesson", lessonFile()} + lesson);
    const TraceResult fromOptions = trace(options);
    QCOMPARE(fromLesson.exitCode, 0);
    QCOMPARE(fromOptions.exitCode, 0);
    QVERIFY(fromOptions.out.size() > 100);
    QVERIFY(fromLesson.out == fromOptions.out);
    QCOMPARE(fromLesson.err, fromOptions.err);
}

void TestTraceTool::lessonRefused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    QTest::newRow("no such start") << QStringList{"--start", "4"}
                                   << "no start named \"4\" and no start of that number (1 to 3)";
    QTest::newRow("start option too")
        << QStringList{"--start", "1", "--r0", "20"} << "--r0 and --lesson exclude each other";
    QTest::newRow("without --start") << QStringList{} << "--lesson FILE and --start NAME|N go together";
}

void TestTraceTool::lessonRefused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    const TraceResult result = trace(QStringList{"--lesson", lessonFile()} + arguments);
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(QString::fromUtf8(result.err).contains(error), result.err.constData());
    QVERIFY(result.out.isEmpty());
}

// The exact orbit's rows have the run's steps and τ to the bit; the run is about half a step
// ahead of it, so after one period the two radii part by about a part in a thousand at 100 steps
// a period, and by a sixteenth of that at 1600; a coarser tolerance gives the same rows to about
// itself.
void TestTraceTool::exactRowsBesideTheRun()
{
    const auto rows = [](const QStringList& arguments) {
        const TraceResult result = trace(arguments);
        return std::pair{result.exitCode, rowsOf(result.out)};
    };
    std::vector<double> parted;
    for (const int tdiv : {100, 1600}) {
        const QStringList start{"--r0",     "15",
                                "--omfrac", "0.9",
                                "--tdiv",   QString::number(tdiv),
                                "--steps",  QString::number(tdiv)};
        const auto [stepped, steppedRows] = rows(start);
        const auto [exact, exactRows] = rows(QStringList(start) << "--exact");
        QCOMPARE(stepped, 0);
        QCOMPARE(exact, 0);
        QCOMPARE(exactRows.size(), steppedRows.size());
        QCOMPARE(exactRows.front(), steppedRows.front());
        const std::vector<double>& last = exactRows.back();
        QCOMPARE(last[1], steppedRows.back()[1]); // τ
        parted.push_back(std::abs(steppedRows.back()[2] - last[2]) / last[2]);
    }
    QVERIFY2(parted[0] > 5e-4 && parted[0] < 2e-3, qPrintable(QString::number(parted[0])));
    QVERIFY2(std::abs(parted[0] / parted[1] - 16) < 2, qPrintable(QString::number(parted[0] / parted[1])));
    const auto [loose, looseRows] =
        rows({"--omfrac", "0.9", "--steps", "100", "--exact", "--tolerance", "1e-6"});
    const auto [fine, fineRows] = rows({"--omfrac", "0.9", "--steps", "100", "--exact"});
    QCOMPARE(loose, 0);
    QVERIFY(std::abs(looseRows.back()[2] - fineRows.back()[2]) < 1e-5 * fineRows.back()[2]);
}

QTEST_GUILESS_MAIN(TestTraceTool)
#include "tst_tracetool.moc"
