#include "sim/Math.h"
#include "sim/OrbitHost.h"
#include "sim/Point.h"

#include <QProcess>
#include <QStringList>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

constexpr double windowTwoPi = 6.2831853;

struct TraceResult {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

TraceResult trace(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(QUILLON_TRACE_PATH), arguments);
    TraceResult result;
    if (!process.waitForFinished(120'000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

// The data rows below the header, each as its six numbers.
std::vector<std::vector<double>> rowsOf(const QByteArray& csv)
{
    std::vector<std::vector<double>> rows;
    const QList<QByteArray> lines = csv.split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (lines[i].isEmpty())
            continue;
        std::vector<double> row;
        for (const QByteArray& field : lines[i].split(','))
            row.push_back(std::strtod(field.constData(), nullptr));  // correctly rounded
        rows.push_back(row);
    }
    return rows;
}

// Keeps what the tool prints for each point, straight from the module.
class RowRecorder : public OrbitHost {
public:
    void AppendPoint(const Point& point) override
    {
        rows.push_back({double(rows.size()), Math::tau, Math::rn, Math::phi, point.x(), point.y()});
    }
    void DrawPoint(double, double) override {}
    void UpdateScreen() override {}
    void MsgBox(const std::string&) override {}
    void Beep() override {}

    std::vector<std::vector<double>> rows;
};

} // namespace

class TestTraceTool : public QObject {
    Q_OBJECT

private slots:
    void exitStatus_data();
    void exitStatus();
    void circleClosesItsTurns_data();
    void circleClosesItsTurns();
    void rowsReadBackExactly();
};

void TestTraceTool::exitStatus_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("rows");          // -1: nothing at all on stdout
    QTest::addColumn<QString>("errorNames"); // empty: stderr must be empty

    // The default start has no angular speed and falls in at the 20th step.
    QTest::newRow("defaults") << QStringList() << 0 << 20 << "step 20";
    QTest::newRow("circle") << QStringList{"--omfrac", "1"} << 0 << 101 << "";
    QTest::newRow("two orbits") << QStringList{"--omfrac", "1", "--orbits", "2"} << 0 << 201 << "";
    QTest::newRow("fall") << QStringList{"--steps", "500"} << 0 << 20 << "step 20";
    QTest::newRow("no steps") << QStringList{"--steps", "0"} << 0 << 1 << "";
    QTest::newRow("no circle at 1.5") << QStringList{"--r0", "1.5"} << 1 << 0 << "Circular orbit impossible.";
    QTest::newRow("no real energy") << QStringList{"--r0", "1.5", "--spin", "0.99", "--omfrac", "0.5"} << 1 << 1 << "energy";
    QTest::newRow("horizon start") << QStringList{"--r0", "2", "--spin", "0.9", "--omfrac", "1"} << 0 << 1 << "step 1";

    const int badUsage = 2;
    QTest::newRow("unknown option") << QStringList{"--speed", "1"} << badUsage << -1 << "--speed";
    QTest::newRow("missing value") << QStringList{"--r0"} << badUsage << -1 << "--r0";
    QTest::newRow("not a number") << QStringList{"--r0", "abc"} << badUsage << -1 << "--r0";
    QTest::newRow("nan") << QStringList{"--omfrac", "nan"} << badUsage << -1 << "--omfrac";
    QTest::newRow("inf") << QStringList{"--r0", "inf"} << badUsage << -1 << "--r0";
    QTest::newRow("r0 zero") << QStringList{"--r0", "0"} << badUsage << -1 << "--r0";
    QTest::newRow("r0 negative") << QStringList{"--r0", "-1"} << badUsage << -1 << "--r0";
    QTest::newRow("tdiv zero") << QStringList{"--tdiv", "0"} << badUsage << -1 << "--tdiv";
    QTest::newRow("tdiv fraction") << QStringList{"--tdiv", "1.5"} << badUsage << -1 << "--tdiv";
    QTest::newRow("spin 2") << QStringList{"--spin", "2"} << badUsage << -1 << "--spin";
    QTest::newRow("spin with newton") << QStringList{"--newton", "--spin", "0.5"} << badUsage << -1 << "--newton";
    QTest::newRow("steps and orbits") << QStringList{"--steps", "5", "--orbits", "1"} << badUsage << -1 << "--orbits";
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
        QVERIFY(result.out.startsWith("step,tau,r,phi,x,y\n"));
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
    const TraceResult result = trace({"--r0", "5", "--omfrac", "0.9", "--spin", "0.3", "--tdiv", "200", "--steps", "50"});
    QCOMPARE(result.exitCode, 0);

    RowRecorder recorder;
    Math::SetHost(&recorder);
    Math::r0 = 5;
    Math::OmFrac = 0.9;
    Math::a = 0.3;
    Math::gr = 1;
    Math::tdiv = 200;
    Math::twopi = windowTwoPi;
    Math::InitVals();
    for (int i = 0; i < 50; ++i)
        Math::DoOne();
    Math::SetHost(nullptr);

    const auto printed = rowsOf(result.out);
    QCOMPARE(printed.size(), recorder.rows.size());
    for (std::size_t i = 0; i < printed.size(); ++i)
        QVERIFY2(printed[i] == recorder.rows[i], qPrintable(QStringLiteral("row %1").arg(i)));
}

QTEST_GUILESS_MAIN(TestTraceTool)
#include "tst_tracetool.moc"
