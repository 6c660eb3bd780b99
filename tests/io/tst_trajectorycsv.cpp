// The trajectory's CSV rows: their number format, and the replay that writes stored steps of a
// run again without disturbing the run in progress.
#include "io/TrajectoryCsv.h"
#include "sim/Math.h"
#include "sim/OrbitObserver.h"
#include "sim/OrbitPhysics.h"
#include "tests/sim/MathFixture.h"
#include "tests/sim/RecordingOrbitHost.h"

#include <QTest>
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

using TrajectoryCsv::RunSpan;

namespace {

// The whole text a write produced, and how often the sink was called.
struct Collected {
    std::string text;
    int calls = 0;
    bool ok = false;
};

Collected written(const std::vector<RunSpan>& spans)
{
    Collected c;
    c.ok = TrajectoryCsv::write(spans, [&c](std::string_view piece) {
        c.text.append(piece);
        ++c.calls;
        return true;
    });
    return c;
}

QList<QByteArray> linesOf(const std::string& text)
{
    QList<QByteArray> lines = QByteArray::fromStdString(text).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

const OrbitStart ellipse{15, 0.9, 0, false, 1000};

} // namespace

Q_DECLARE_METATYPE(OrbitStart)

class TestTrajectoryCsv : public QObject {
    Q_OBJECT

private slots:
    void init() { sim = Math{}; }

    void rowFormat_data();
    void rowFormat();
    void numbersReadBackExactly();
    void replayMatchesTheRunItWrites_data();
    void replayMatchesTheRunItWrites();
    void farClockAgainstItsClosedForms_data();
    void farClockAgainstItsClosedForms();
    void spanStartsWhereTheStoredStepsStart();
    void spansFollowEachOther();
    void ownersSimulationIsUntouched();
    void failingSinkStopsTheWrite_data();
    void failingSinkStopsTheWrite();
    void ownersRunStepsDuringProgress();
    void progressStopsTheWrite();

private:
    Math sim; // the owner's, whose run an export must leave alone
};

void TestTrajectoryCsv::rowFormat_data()
{
    QTest::addColumn<qint64>("step");
    QTest::addColumn<double>("tau");
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("phi");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("t");
    QTest::addColumn<QByteArray>("row");
    QTest::newRow("whole numbers, shortest")
        << qint64(0) << 0.0 << 15.0 << 0.0 << 15.0 << 0.0 << 0.0 << QByteArray("0,0,15,0,15,0,0\n");
    // The fewest digits that name the stored double: 0.1's nearest double reads as 0.1.
    QTest::newRow("shortest that reads back")
        << qint64(12) << 0.1 << 1.0 / 3 << -2.5 << -1e-7 << 6.02e23 << 0.7
        << QByteArray("12,0.1,0.3333333333333333,-2.5,-1e-07,6.02e+23,0.7\n");
    QTest::newRow("large step, exponent") << qint64(9'999'999'999) << 1e100 << 1.0 << 0.0 << 0.0 << 0.0
                                          << 1e300 << QByteArray("9999999999,1e+100,1,0,0,0,1e+300\n");
    // From the horizon on a far observer's clock has stopped.
    QTest::newRow("t beyond the horizon")
        << qint64(40) << 61.5 << 1.5 << 0.0 << 1.5 << 0.0 << std::numeric_limits<double>::infinity()
        << QByteArray("40,61.5,1.5,0,1.5,0,inf\n");
}

void TestTrajectoryCsv::rowFormat()
{
    QFETCH(qint64, step);
    QFETCH(double, tau);
    QFETCH(double, r);
    QFETCH(double, phi);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, t);
    QFETCH(QByteArray, row);
    std::string out;
    TrajectoryCsv::appendRow(out, step, tau, r, phi, x, y, t);
    QCOMPARE(QByteArray::fromStdString(out), row);
    // A light ray's rows have no far observer's time.
    std::string ray;
    TrajectoryCsv::appendRow(ray, step, tau, r, phi, x, y, {});
    QCOMPARE(QByteArray::fromStdString(ray + "\n"), row.left(row.lastIndexOf(',')) + "\n\n");
}

// Every double, whatever its size, reads back from its text to the very same bits: the extremes,
// both zeros, subnormals, and a spread of bit patterns over the whole range.
void TestTrajectoryCsv::numbersReadBackExactly()
{
    std::vector<double> values{0.0,
                               -0.0,
                               0.1,
                               0.1 + 0.2,
                               1.0 / 3,
                               6.2831853,
                               std::numeric_limits<double>::max(),
                               std::numeric_limits<double>::lowest(),
                               std::numeric_limits<double>::min(),
                               std::numeric_limits<double>::denorm_min(),
                               -std::numeric_limits<double>::denorm_min(),
                               1e-300,
                               9007199254740993.0};
    std::uint64_t bits = 0x9e3779b97f4a7c15u;
    for (int i = 0; i < 200'000; ++i) {
        bits = bits * 6364136223846793005u + 1442695040888963407u; // a plain LCG over the bits
        const double value = std::bit_cast<double>(bits);
        if (std::isfinite(value))
            values.push_back(value);
    }
    for (double value : values) {
        std::string text;
        TrajectoryCsv::appendNumber(text, value);
        double back = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), back);
        QVERIFY2(error == std::errc() && end == text.data() + text.size(), text.c_str());
        QVERIFY2(std::bit_cast<std::uint64_t>(back) == std::bit_cast<std::uint64_t>(value), text.c_str());
        QVERIFY2(text.size() <= 24, text.c_str());
    }
}

void TestTrajectoryCsv::replayMatchesTheRunItWrites_data()
{
    QTest::addColumn<int>("steps");
    QTest::newRow("300 steps") << 300;
    // Rows are formatted in blocks, shared among the cores: several blocks, the last one short.
    QTest::newRow("150 000 steps") << 150'000;
}

// The replayed rows carry the very numbers the run had when it stored each point.
void TestTrajectoryCsv::replayMatchesTheRunItWrites()
{
    QFETCH(int, steps);
    RecordingOrbitHost host;
    sim.SetHost(&host);
    MathFixture::start(sim, ellipse.r0, ellipse.omFrac, ellipse.spin, 1, ellipse.tdiv);
    std::string expected(TrajectoryCsv::Header);
    OrbitObserver clock; // the window's record follows t so
    for (int step = 0; step <= steps; ++step) {
        if (step > 0) {
            sim.DoOne();
            clock.addPoint(sim.rn, sim.phi, sim.dr);
        } else {
            clock.restart(OrbitPhysics::currentOrbit(sim), sim.dtau);
        }
        const Point& p = host.appended.back();
        TrajectoryCsv::appendRow(expected, step, sim.tau, sim.rn, sim.phi, p.x(), p.y(), clock.t());
    }
    const Collected c = written({{ellipse, 0, steps + 1}});
    QVERIFY(c.ok);
    QCOMPARE(c.text, expected);
}

// The t column against what the test knows: Newton's t is τ; on a Schwarzschild circle
// dt/dτ = 1/√(1 − 3/r) throughout, so t = τ/√(1 − 3/r0) at every row; a fall from rest shows t
// growing ever faster as the particle nears the horizon, and "inf" from the first row on or
// inside it.
void TestTrajectoryCsv::farClockAgainstItsClosedForms_data()
{
    QTest::addColumn<OrbitStart>("start");
    QTest::addColumn<double>("dilation"); // dt/dτ of the whole run, or 0 for the fall
    QTest::newRow("newton") << OrbitStart{15, 0.9, 0, true, 100} << 1.0;
    QTest::newRow("schwarzschild circle") << OrbitStart{10, 1, 0, false, 1000} << 1 / std::sqrt(1 - 3 / 10.0);
    QTest::newRow("fall through the horizon") << OrbitStart{.r0 = 6, .tdiv = 1000, .L = 0.0} << 0.0;
}

void TestTrajectoryCsv::farClockAgainstItsClosedForms()
{
    QFETCH(OrbitStart, start);
    QFETCH(double, dilation);
    const QList<QByteArray> lines = linesOf(written({{start, 0, 1500}}).text);
    QVERIFY(lines.size() > 100);
    double before = -1;
    double gain = 0;
    bool inside = false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> field = lines[i].split(',');
        QCOMPARE(field.size(), 7);
        const double tau = field[1].toDouble();
        const double r = field[2].toDouble();
        if (field[6] == "inf") {
            QVERIFY(r <= 2);
            inside = true;
            continue;
        }
        QVERIFY(!inside); // no finite t after the first infinite one
        const double t = field[6].toDouble();
        if (dilation == 1)
            QCOMPARE(t, tau);
        else if (dilation > 0)
            QVERIFY(std::abs(t - tau * dilation) < 1e-12 * (1 + t));
        else if (i > 1) {
            QVERIFY(t - before > gain); // each step's share of far time larger than the last
            gain = t - before;
        }
        before = t;
    }
    QCOMPARE(inside, dilation == 0);
}

// After a Reset or a keep, the stored points begin inside a run: its rows keep their numbers.
void TestTrajectoryCsv::spanStartsWhereTheStoredStepsStart()
{
    const QList<QByteArray> whole = linesOf(written({{ellipse, 0, 51}}).text);
    const QList<QByteArray> tail = linesOf(written({{ellipse, 40, 11}}).text);
    QCOMPARE(whole.size(), 52);
    QCOMPARE(tail.size(), 12);
    QCOMPARE(tail.front(), QByteArray("step,tau,r,phi,x,y,t"));
    QCOMPARE(tail.mid(1), whole.mid(41));
    QVERIFY(tail[1].startsWith("40,"));
}

void TestTrajectoryCsv::spansFollowEachOther()
{
    const OrbitStart newton{10, 0.8, 0, true, 200};
    const QList<QByteArray> first = linesOf(written({{ellipse, 0, 21}}).text);
    const QList<QByteArray> second = linesOf(written({{newton, 0, 31}}).text);
    const QList<QByteArray> both = linesOf(written({{ellipse, 0, 21}, {newton, 0, 31}}).text);
    QCOMPARE(both, first + second.mid(1));
}

void TestTrajectoryCsv::ownersSimulationIsUntouched()
{
    RecordingOrbitHost host;
    sim.SetHost(&host);
    MathFixture::start(sim, 15, 0.9, 0.5, 1, 400);
    for (int i = 0; i < 123; ++i)
        sim.DoOne();
    QVERIFY(!sim.bad);
    sim.RSFlag = true;
    const Math before = sim;
    const std::size_t stored = host.appended.size();

    QVERIFY(written({{ellipse, 0, 1000}, {OrbitStart{2, 1, 0, false, 100}, 0, 1}}).ok);
    QVERIFY(sim == before);
    QCOMPARE(host.appended.size(), stored); // the replay's points went elsewhere
    sim.DoOne();
    QCOMPARE(host.appended.size(), stored + 1); // and the run goes on into its own host
}

void TestTrajectoryCsv::failingSinkStopsTheWrite_data()
{
    QTest::addColumn<int>("failingCall");
    QTest::newRow("the header") << 1;
    QTest::newRow("the first rows") << 2;
    QTest::newRow("later rows") << 3;
}

// Nothing more is computed or handed on once the destination has failed, whichever piece failed,
// and the write reports the failure.
void TestTrajectoryCsv::failingSinkStopsTheWrite()
{
    QFETCH(int, failingCall);
    int calls = 0;
    const bool ok = TrajectoryCsv::write(
        {{ellipse, 0, 100'000}}, [&calls, failingCall](std::string_view) { return ++calls < failingCall; });
    QVERIFY(!ok);
    QCOMPARE(calls, failingCall);
    QCOMPARE(sim.bad, false);
}

// While progress runs, the window's run steps in the events a progress dialog delivers. Neither run may see the other's state: the file is the one written without
// progress, and the owner's run ends where the same steps taken without an export end.
void TestTrajectoryCsv::ownersRunStepsDuringProgress()
{
    constexpr int ownSteps = 7; // per report
    const std::vector<RunSpan> spans{{ellipse, 0, 200'000}, {OrbitStart{10, 0.8, 0, true, 500}, 0, 70'000}};
    const Collected alone = written(spans);

    RecordingOrbitHost host;
    sim.SetHost(&host);
    MathFixture::start(sim, 15, 0.9, 0.5, 1, 400);
    sim.DoOne();
    const Math before = sim;
    std::vector<std::int64_t> reports;
    std::string text;
    const bool ok = TrajectoryCsv::write(
        spans,
        [&text](std::string_view piece) {
            text.append(piece);
            return true;
        },
        [&reports, this](std::int64_t rows) {
            reports.push_back(rows);
            MathFixture::steps(sim, ownSteps);
            return true;
        });
    QVERIFY(ok);
    QCOMPARE(text, alone.text);
    QVERIFY(reports.size() >= 4); // 270 000 rows in blocks of 65 536
    QVERIFY(std::is_sorted(reports.begin(), reports.end()));
    QVERIFY(reports.back() <= 270'000);
    const Math afterExport = sim;
    const std::size_t stored = host.appended.size();

    sim = before;
    MathFixture::steps(sim, ownSteps * int(reports.size()));
    QVERIFY(sim == afterExport);
    QCOMPARE(host.appended.size(), stored + ownSteps * reports.size());
}

// Cancelling from progress stops the write at once, and the owner's simulation is as it was.
void TestTrajectoryCsv::progressStopsTheWrite()
{
    RecordingOrbitHost host;
    sim.SetHost(&host);
    MathFixture::start(sim, 15, 0.9, 0.5, 1, 400);
    const Math before = sim;
    int reports = 0;
    std::int64_t lastReported = 0;
    std::int64_t handed = 0;
    const bool ok = TrajectoryCsv::write(
        {{ellipse, 0, 1'000'000}},
        [&handed](std::string_view piece) {
            handed += std::count(piece.begin(), piece.end(), '\n');
            return true;
        },
        [&](std::int64_t rows) {
            lastReported = rows;
            return ++reports < 2;
        });
    QVERIFY(!ok);
    QCOMPARE(reports, 2);
    QVERIFY(lastReported < 1'000'000);
    QCOMPARE(handed, 1 + lastReported); // the header and the rows reported, nothing after
    QVERIFY(sim == before);
}

QTEST_APPLESS_MAIN(TestTrajectoryCsv)
#include "tst_trajectorycsv.moc"
