/*
 * Checks the light-ray mode of the tracing program at two levels. The option rules are tested in
 * this process through parse(), while exit codes, CSV, JSON summary and pictures are tested by
 * running the program through trace(). The physics is not worked out again here: the program's
 * numbers are compared with what the LightRay functions return for the same input, or with closed
 * forms. The tests share no state and can run in any order, and pictures go to temporary folders.
 */
#include "TraceArguments.h"
#include "TraceProcess.h"

#include "sim/LightRay.h"
#include "sim/RayTrace.h"
#include "tools/TraceOptions.h"

#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

namespace {

// Degrees in a radian: turns the radians of LightRay::exactDeflection into the unit of the
// summary's _deg keys.
constexpr double degrees = 180 / std::numbers::pi;

} // namespace

// Qt Test runs each private slot as a test and fills its table from the slot of the same name
// ending in _data, so a pair must be renamed together.
class TestLightTrace : public QObject {
    Q_OBJECT

private slots:
    void accepted_data();
    void accepted();
    void rejected_data();
    void rejected();
    void badUsageExitsTwo_data();
    void badUsageExitsTwo();
    void csvIsTheTracedRay_data();
    void csvIsTheTracedRay();
    void summary_data();
    void summary();
    void picture();
    void pictureWithoutRoomIsBadUsage();
};

// The last three columns are the values expected after parsing. Rows that leave out --spin or
// --from expect 0 and LightRay::farSource, which pins the defaults as well.
void TestLightTrace::accepted_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("spin");
    QTest::addColumn<double>("from");
    QTest::newRow("a ray") << QStringList{"--light", "--b", "5"} << 5.0 << 0.0 << LightRay::farSource;
    // With --light last, --b and --from are read before the option they depend on, so that
    // dependence can only be judged once all arguments are known.
    QTest::newRow("every option, light last")
        << QStringList{"--b", "-7.5", "--spin", "1", "--from", "1e5", "--light"} << -7.5 << 1.0 << 1e5;
    QTest::newRow("ends of the ranges")
        << QStringList{"--light", "--b", "-1e6", "--from", "1e9"} << -1e6 << 0.0 << 1e9;
    // A b of 0 is a value like any other and must not be taken for a missing one. The 10 is still
    // accepted, where rejected_data has 9.9 refused.
    QTest::newRow("head on, nearest source")
        << QStringList{"--light", "--b", "0", "--from", "10"} << 0.0 << 0.0 << 10.0;
    QTest::newRow("with summary and picture")
        << QStringList{"--light", "--b", "4", "--summary", "--image", "r.svg"} << 4.0 << 0.0
        << LightRay::farSource;
}

void TestLightTrace::accepted()
{
    QFETCH(QStringList, arguments);
    const Result<ParsedArguments> parsed = parse(arguments);
    // Must come before the uses of parsed-> below: a failed check returns from the test, so a
    // refused parse is never dereferenced.
    QVERIFY2(parsed.ok(), parsed.message().c_str());
    QCOMPARE(parsed->outcome, ParsedArguments::Outcome::Run);
    QVERIFY(parsed->options.light.wanted);
    QTEST(*parsed->options.light.b, "b");
    QTEST(parsed->options.start.spin, "spin");
    QTEST(parsed->options.light.from, "from");
}

void TestLightTrace::rejected_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named"); // what the message must say

    QTest::newRow("b not a number") << QStringList{"--light", "--b", "nan"} << "--b wants a number";
    QTest::newRow("b infinite") << QStringList{"--light", "--b", "-inf"} << "--b wants a number";
    // 1e400 is past the largest double, about 1.8e308, so it must be refused like text that is no
    // number.
    QTest::newRow("b overflowing") << QStringList{"--light", "--b", "1e400"} << "--b wants a number";
    // A finite value outside the range gets the longer message that names the limits.
    QTest::newRow("b beyond its range")
        << QStringList{"--light", "--b", "2e6"} << "--b wants a number from -1e6 to 1e6";
    QTest::newRow("b missing") << QStringList{"--light", "--b"} << "--b needs a value";
    QTest::newRow("light without b") << QStringList{"--light", "--spin", "0.5"} << "--light needs --b";
    QTest::newRow("b without light") << QStringList{"--b", "5"} << "--b needs --light";
    // The value equals the default, so comparing values could not reveal the option: what counts
    // is that it was given.
    QTest::newRow("from without light, at its default")
        << QStringList{"--from", "1000"} << "--from needs --light";
    QTest::newRow("source too near") << QStringList{"--light", "--b", "5", "--from", "9.9"} << "--from";
    // From here on, options that belong to orbits are refused together with --light, whether they
    // stand before or after it.
    QTest::newRow("with a start radius")
        << QStringList{"--light", "--b", "5", "--r0", "15"} << "--r0 is for orbits";
    QTest::newRow("with omfrac") << QStringList{"--omfrac", "0.5", "--light", "--b", "5"}
                                 << "--omfrac is for orbits";
    QTest::newRow("with newton") << QStringList{"--light", "--newton", "--b", "5"}
                                 << "--newton is for orbits";
    QTest::newRow("with steps") << QStringList{"--light", "--b", "5", "--steps", "10"}
                                << "--steps is for orbits";
    QTest::newRow("with orbits") << QStringList{"--light", "--b", "5", "--orbits", "1"}
                                 << "--orbits is for orbits";
    // The picture itself is allowed for a ray, as accepted_data shows; it is the overlay that is
    // refused.
    QTest::newRow("with an overlay") << QStringList{"--light", "--b", "5", "--image", "r.png", "--connect"}
                                     << "--connect is for orbits";
}

void TestLightTrace::rejected()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    const Result<ParsedArguments> parsed = parse(arguments);
    QVERIFY(!parsed.ok());
    const QString error = QString::fromStdString(parsed.message());
    QVERIFY2(error.contains(named), qPrintable(error));
}

void TestLightTrace::badUsageExitsTwo_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("b not finite") << QStringList{"--light", "--b", "inf"};
    QTest::newRow("with a start radius") << QStringList{"--light", "--b", "5", "--r0", "15"};
    QTest::newRow("with newton") << QStringList{"--newton", "--light", "--b", "5"};
}

// The program itself: status 2, one line on stderr, nothing on stdout.
void TestLightTrace::badUsageExitsTwo()
{
    QFETCH(QStringList, arguments);
    const TraceResult result = trace(arguments);
    QCOMPARE(result.exitCode, 2);
    QVERIFY(result.out.isEmpty());
    QCOMPARE(result.err.count('\n'), 1);
    QVERIFY(result.err.startsWith("quillon-trace: "));
}

// The column falls says how the traced ray ends, which in the last row differs from the exact
// ray's fate.
void TestLightTrace::csvIsTheTracedRay_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<bool>("falls");
    QTest::newRow("bent past a = 0.9") << 0.9 << 6.0 << false;
    QTest::newRow("captured") << 0.0 << 3.0 << true;
    // 2e-12 above 3√3 = 5.19615242270663: the exact ray escapes, the traced one cannot follow it.
    QTest::newRow("closer to the threshold than traceable") << 0.0 << 5.1961524228 << true;
}

// Every row reads back to the point the tracer made: step, λ, r, φ and the plot's x and y; a
// captured ray's last row lies on the horizon and stderr says so.
void TestLightTrace::csvIsTheTracedRay()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(bool, falls);
    // Seventeen significant digits bring a double back unchanged, so the program traces the same a
    // and b as the direct call below. With fewer digits the exact comparison of rows could fail.
    const TraceResult result =
        trace({"--light", "--b", QString::number(b, 'g', 17), "--spin", QString::number(a, 'g', 17)});
    QCOMPARE(result.exitCode, 0);
    QVERIFY(result.out.startsWith("step,lambda,r,phi,x,y\n"));
    const auto rows = rowsOf(result.out);
    // The command line leaves out --from, so the direct call has to use the default distance.
    const LightRay::TracedRay ray = LightRay::traceRay(a, b, LightRay::farSource);
    // Equal sizes also keep the index into ray.points within bounds in the loop.
    QCOMPARE(rows.size(), ray.points.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const LightRay::RayPoint& p = ray.points[i];
        const std::vector<double> expected{double(i), p.lambda, p.r, p.phi, p.x(), p.y()};
        QVERIFY2(rows[i] == expected, qPrintable(QString("row %1").arg(i)));
    }
    // The ray starts far out on the negative x side at height -b: for b = 6 the first row has y =
    // -6.
    QVERIFY(std::abs(rows.front()[4] + LightRay::farSource) < 1e-9);
    QVERIFY(std::abs(rows.front()[5] + b) < 1e-9);
    QCOMPARE(result.err.contains("horizon"), falls);
    // A fall the exact ray does not make is said to be the tracer's.
    QCOMPARE(result.err.contains("the exact ray escapes"), falls && !LightRay::captured(a, b));
    // The horizon lies at 1 + √(1 - a²), which is 2 because both falling rows have a = 0. A
    // falling row with spin would need another number.
    if (falls)
        QCOMPARE(rows.back()[2], 2.0);
}

void TestLightTrace::summary_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<bool>("captured");
    QTest::addColumn<double>("prograde"); // the thresholds in closed form; 0: not checked
    QTest::addColumn<double>("retrograde");
    // √27 = 3√3, about 5.196. Without spin the two thresholds mirror each other, so 5.5 escapes
    // and -5 is captured.
    const double bc = std::sqrt(27.0);
    QTest::newRow("schwarzschild, escapes") << 0.0 << 5.5 << false << bc << -bc;
    QTest::newRow("schwarzschild, captured") << 0.0 << -5.0 << true << bc << -bc;
    // At spin 1 rays between -7 and 2 are captured, so 2.5 escapes while -6.5, though wider, does
    // not.
    QTest::newRow("extremal prograde escapes at 2.5") << 1.0 << 2.5 << false << 2.0 << -7.0;
    QTest::newRow("extremal retrograde captured at -6.5") << 1.0 << -6.5 << true << 2.0 << -7.0;
    QTest::newRow("weak field") << 0.5 << 500.0 << false << 0.0 << 0.0;
}

// The keys are exactly these; a captured ray has no closest approach and no bending; the
// traced ray's bending matches the exact one from a far source; the thresholds are the closed
// forms.
void TestLightTrace::summary()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(bool, captured);
    QFETCH(double, prograde);
    QFETCH(double, retrograde);
    const TraceResult result = trace({"--light", "--b", QString::number(b, 'g', 17), "--spin",
                                      QString::number(a, 'g', 17), "--from", "1e5", "--summary"});
    QCOMPARE(result.exitCode, 0);
    const QJsonObject summary = QJsonDocument::fromJson(result.out).object();
    QStringList keys{"captured",   "r_min", "deflection_exact_deg", "deflection_measured_deg",
                     "critical_b", "ended"};
    // QJsonObject::keys() returns sorted names, so the expected list is sorted to match.
    keys.sort();
    QCOMPARE(summary.keys(), keys);
    QCOMPARE(summary["critical_b"].toObject().keys(), QStringList({"prograde", "retrograde"}));
    QCOMPARE(summary["captured"].toBool(), captured);
    QCOMPARE(summary["ended"].toString(), captured ? QString("crossed the horizon") : QString("escaped"));
    // isNull() is false for a missing key, so a captured ray must carry these keys with an
    // explicit null.
    QCOMPARE(summary["r_min"].isNull(), captured);
    QCOMPARE(summary["deflection_exact_deg"].isNull(), captured);
    QCOMPARE(summary["deflection_measured_deg"].isNull(), captured);
    if (!captured) {
        const double exact = summary["deflection_exact_deg"].toDouble();
        // The bound is a multiple of exact, so a negative deflection would fail here.
        QVERIFY(std::abs(exact - *LightRay::exactDeflection(a, b) * degrees) <= 1e-15 * exact);
        QVERIFY(summary["r_min"].toDouble() == *LightRay::closestApproach(a, b));
        const double measured = summary["deflection_measured_deg"].toDouble();
        QVERIFY2(std::abs(measured - exact) <= 1e-6 * exact,
                 qPrintable(QString("%1 vs %2").arg(measured).arg(exact)));
    }
    if (prograde != 0) {
        // The tolerance is relative and uses the absolute value because retrograde thresholds are
        // negative: for -7 it is 7e-12.
        QVERIFY(std::abs(summary["critical_b"]["prograde"].toDouble() - prograde)
                <= 1e-12 * std::abs(prograde));
        QVERIFY(std::abs(summary["critical_b"]["retrograde"].toDouble() - retrograde)
                <= 1e-12 * std::abs(retrograde));
    }
}

// The ray as the window draws a clicked one: thick and green over the grey horizon, at the
// plot's size; the CSV on stdout is the same as without the picture.
void TestLightTrace::picture()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ray.png"));
    const QStringList ray{"--light", "--b", "5.5", "--spin", "0.9"};
    const TraceResult drawn = trace(QStringList(ray) << "--image" << path);
    QCOMPARE(drawn.exitCode, 0);
    QCOMPARE(drawn.out, trace(ray).out);
    const QImage image(path);
    // An image that failed to load has size 0x0 and is caught here.
    QCOMPARE(image.size(), QSize(670, 670));
    int green = 0;
    int grey = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Only pixels of exactly this colour count, so blended edge pixels add nothing.
            green += image.pixel(x, y) == qRgb(0, 150, 60);
            grey += image.pixel(x, y) == qRgb(64, 64, 64);
        }
    QVERIFY2(green > 1000, qPrintable(QString::number(green))); // two pixels wide across the plot
    // For a = 0.9 the horizon is at 1 + √(1 - 0.81), about 1.436.
    QVERIFY2(grey > 1000, qPrintable(QString::number(grey)));   // the horizon, r = 1.44
}

void TestLightTrace::pictureWithoutRoomIsBadUsage()
{
    QTemporaryDir folder;
    const TraceResult result = trace(
        {"--light", "--b", "5", "--image", folder.filePath(QStringLiteral("ray.png")), "--size", "40x40"});
    QCOMPARE(result.exitCode, 2);
    // No CSV may come out either, so the size has to be refused before any output is written.
    QVERIFY(result.out.isEmpty());
    QVERIFY(result.err.contains("--size 40x40"));
}

// No GUI application is needed here: the program draws in its own process, and this one only reads
// pixels through QImage.
QTEST_GUILESS_MAIN(TestLightTrace)
#include "tst_lighttrace.moc"
