/*
 * Tests the trace tool's orbits that leave the equatorial plane. Option parsing is checked in this
 * process through parse; the other tests start the built tool and read its exit status, CSV rows,
 * JSON summary, error text or picture. Expected values come partly from calling the simulation
 * classes directly, partly from fixed constants and simple formulas. A slot ending in _data
 * supplies the rows for the slot named without that ending. The lesson tests share one temporary
 * folder, where the lesson is written anew for each run that needs it.
 */
#include "TraceArguments.h"
#include "TraceProcess.h"

#include "sim/InclinedFrequencies.h"
#include "sim/InclinedKerr.h"
#include "sim/InclinedOrbit.h"
#include "sim/InclinedStart.h"
#include "tools/TraceOptions.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

// Degrees in one radian, about 57.3. The core's angles are multiplied by it before they are
// compared with the summary's keys ending in _deg.
constexpr double degrees = 180 / std::numbers::pi;

// The numbers are spin, p, e and x in that order, matching --spin 0.9 --p 10 --e 0.1 --x 0.5 in
// the tests that compare against it. The orbit is dereferenced without a check, so the shape must
// stay one that has an orbit.
InclinedKerr::Orbit documentationExample() { return *InclinedKerr::solve({0.9, 10, 0.1, 0.5}).orbit; }

// The box around the pixels of the orbit's dots in a picture: blue at any depth (the far ones pale),
// unlike the grey rings and grid, the horizon's greys and the ergosphere's violet.
QRect dotsBox(const QImage& image)
{
    // Starts empty; uniting an empty rectangle with a pixel gives that pixel, and an image without
    // dots leaves it empty.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Red 100, green 120, blue 200 counts as a dot. A grey fails the first test, its blue
            // being equal to its red, and a violet such as 150, 100, 220 fails the second, its
            // green being below its red.
            if (c.blue() >= c.red() + 25 && c.green() >= c.red())
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

} // namespace

class TestInclinedTrace : public QObject {
    Q_OBJECT

private slots:
    void accepted();
    void rejected_data();
    void rejected();
    void csvIsTheOrbit();
    void summary();
    void otherInclination();
    void summaryMeasures();
    void insideTheSeparatrixCannotStart();
    void view_data();
    void view();
    void pictureViews_data();
    void pictureViews();
    void noPictureWithoutAnOrbit();
    void tiltedStartIsTheOrbit();
    void untiltedStartHasTodaysConstants();
    void tiltedStartWithoutAnOrbit();
    void lessonStartIsItsOptions_data();
    void lessonStartIsItsOptions();
    void lessonPictureHasItsNote();
    void lessonRefused_data();
    void lessonRefused();

private:
    QString lessonFile();
    // Lives as long as the test object and is then removed with its contents, so lesson files and
    // pictures need no cleaning up.
    QTemporaryDir m_dir;
};

void TestInclinedTrace::accepted()
{
    // The value -0.5 also shows that an argument starting with a dash is taken as the number of
    // the option before it.
    const Result<ParsedArguments> parsed = parse({"--p", "10", "--e", "0.1", "--x", "-0.5", "--spin", "0.9"});
    QVERIFY2(parsed.ok(), parsed.message().c_str());
    const InclinedOptions& inclined = parsed->options.inclined;
    QVERIFY(inclined.wanted);
    QCOMPARE(inclined.p, 10.0);
    QCOMPARE(inclined.e, 0.1);
    QCOMPARE(inclined.x, std::optional(-0.5));
    // The two inclinations are separate optionals, so the one not given stays empty instead of
    // being derived from the other while parsing.
    QVERIFY(!inclined.xL);
    QCOMPARE(parsed->options.start.spin, 0.9);
    // Without --p nothing of it is set: the equatorial run.
    const Result<ParsedArguments> plain = parse({"--r0", "10"});
    QVERIFY(plain.ok() && !plain->options.inclined.wanted);
}

// Each message is just the beginning of what is expected, since rejected compares with startsWith.
// A bare option name such as "--e" therefore pins down which option is blamed and leaves the rest
// of the wording free.
void TestInclinedTrace::rejected_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("inclination without p") << QStringList{"--x", "0.5"} << "--x needs --p P";
    // Giving the option is what counts, not its value: an eccentricity of 0 is refused without --p
    // as any other would be.
    QTest::newRow("eccentricity 0 without p") << QStringList{"--e", "0"} << "--e needs --p P";
    QTest::newRow("both inclinations")
        << QStringList{"--p", "10", "--x", "0.5", "--xl", "0.5"} << "--x and --xl exclude each other";
    QTest::newRow("no semi-latus rectum") << QStringList{"--p", "0"} << "--p";
    // The outer turning point p/(1 − e) is no longer finite at e = 1, so that value is already
    // outside the range.
    QTest::newRow("unbound") << QStringList{"--p", "10", "--e", "1"} << "--e";
    QTest::newRow("inclination beyond 1") << QStringList{"--p", "10", "--x", "1.01"} << "--x";
    QTest::newRow("equatorial start") << QStringList{"--p", "10", "--r0", "5"} << "--r0 does not go with --p";
    QTest::newRow("equatorial picture's overlays")
        << QStringList{"--p", "10", "--image", "o.png", "--connect"} << "--connect does not go with --p";
    QTest::newRow("view without picture")
        << QStringList{"--p", "10", "--view", "top"} << "--view needs --image";
    QTest::newRow("view without p") << QStringList{"--view", "top", "--image", "o.png"}
                                    << "--view needs --p P";
    QTest::newRow("unknown view") << QStringList{"--p", "10", "--image", "o.png", "--view", "front"}
                                  << "--view";
    // One degree past the end of the range; view_data has 90 itself accepted.
    QTest::newRow("elevation beyond the pole")
        << QStringList{"--p", "10", "--image", "o.png", "--view", "3d:0,91"} << "--view";
    QTest::newRow("shape and tilted start")
        << QStringList{"--p", "10", "--inclination", "30"} << "--p and --inclination exclude each other";
    QTest::newRow("shape's inclination with a tilted start")
        << QStringList{"--inclination", "30", "--x", "0.5"} << "--x does not go with --inclination";
    QTest::newRow("tilted newton") << QStringList{"--inclination", "30", "--newton"}
                                   << "--newton does not go with --inclination";
    QTest::newRow("tilted beyond 180") << QStringList{"--inclination", "181"} << "--inclination";
    QTest::newRow("tilted start, equatorial overlays")
        << QStringList{"--r0", "10", "--inclination", "30", "--orbits", "2"}
        << "--orbits does not go with --inclination";
    // A camera needs both azimuth and elevation, so a single number is refused rather than
    // completed.
    QTest::newRow("one angle") << QStringList{"--p", "10", "--image", "o.png", "--view", "3d:30"} << "--view";
    QTest::newRow("light") << QStringList{"--light", "--b", "5", "--p", "10"}
                           << "--light does not go with --p";
}

void TestInclinedTrace::rejected()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    // Parsing alone decides these cases: no process is started and o.png is not written.
    const Result<ParsedArguments> parsed = parse(arguments);
    QVERIFY(!parsed.ok());
    QVERIFY2(QString::fromStdString(parsed.message()).startsWith(message), parsed.message().c_str());
}

// The rows are the orbit at λ = k·Λ_r/tdiv, to the bit, with z = r·cos θ exactly 0 at the start.
void TestInclinedTrace::csvIsTheOrbit()
{
    const TraceResult result =
        trace({"--p", "10", "--e", "0.1", "--x", "0.5", "--spin", "0.9", "--steps", "30", "--tdiv", "7"});
    QCOMPARE(result.exitCode, 0);
    QVERIFY(result.out.startsWith("step,lambda,tau,t,r,theta,phi,x,y,z\n"));
    const auto rows = rowsOf(result.out);
    // Thirty steps make 31 rows, as the start is row 0.
    QCOMPARE(rows.size(), std::size_t(31));
    const InclinedKerr::Orbit o = documentationExample();
    InclinedOrbit orbit(o);
    // Each λ is k times this step rather than a running sum, so no rounding error builds up from
    // row to row and the exact comparison below can hold.
    const double step = InclinedFrequencies::of(o).minoRadialPeriod / 7;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const InclinedOrbit::State s = orbit.at(double(k) * step);
        const Cartesian c = cartesian(s);
        const std::vector<double> expected{double(k), s.lambda, s.tau, s.t, s.r,
                                           s.theta,   s.phi,    c.x,   c.y, c.z};
        // Comparing whole vectors uses the doubles' own ==, whereas QCOMPARE on two doubles allows
        // a small relative difference. The CSV must therefore carry enough digits for each number
        // to read back as the same double.
        QCOMPARE(rows[k], expected);
    }
    // Columns count from 0 in the header's order: r is 4, phi 6, x 7, y 8 and z 9.
    QCOMPARE(rows[0][9], 0.0);
    // Seven steps of a seventh of the radial period bring the orbit back to the periapsis, where
    // it started.
    QCOMPARE(rows[7][4], o.periapsis); // a radial period later
}

// The summary's numbers: the published constants of the documentation example (x = cos θ_inc)
// and the frequencies, advances and turning points the core gives.
void TestInclinedTrace::summary()
{
    const TraceResult result = trace({"--p", "10", "--e", "0.1", "--x", "0.5", "--spin", "0.9", "--summary"});
    QCOMPARE(result.exitCode, 0);
    const QJsonObject json = QJsonDocument::fromJson(result.out).object();
    QCOMPARE(json["model"].toString(), QStringLiteral("kerr inclined"));
    // The bounds are absolute and widen with the size of the number: 1e-15 near 0.95, 1e-14 near
    // 1.8 and 1e-13 near 9.7, each a few roundings of a double.
    QVERIFY(std::abs(json["E"].toDouble() - 0.95426997475311240549) < 1e-15);
    QVERIFY(std::abs(json["L"].toDouble() - 1.79647169810973255845) < 1e-14);
    QVERIFY(std::abs(json["Q"].toDouble() - 9.73622324161324995960) < 1e-13);
    const InclinedKerr::Orbit o = documentationExample();
    const InclinedFrequencies::Frequencies f = InclinedFrequencies::of(o);
    QCOMPARE(json["x_l"].toDouble(), InclinedKerr::angularMomentumInclination(o));
    QCOMPARE(json["omega_r"].toDouble(), f.omegaR);
    QCOMPARE(json["omega_theta"].toDouble(), f.omegaTheta);
    QCOMPARE(json["omega_phi"].toDouble(), f.omegaPhi);
    QCOMPARE(json["nodal_precession_deg"].toDouble(), f.nodalPrecession * degrees);
    QCOMPARE(json["periapsis_advance_deg"].toDouble(), f.periapsisAdvance * degrees);
    QCOMPARE(json["in_plane_advance_deg"].toDouble(), f.inPlaneAdvance * degrees);
    // The second turning point is the outer one, p/(1 − e) = 10/0.9, about 11.11.
    QCOMPARE(json["turning_points"].toArray()[1].toDouble(), 10 / 0.9);
    // x = cos θ_inc = 0.5: the orbit reaches latitudes of ±60°.
    QVERIFY(std::abs(json["turning_latitudes_deg"].toArray()[1].toDouble() - 60) < 1e-13);
    QCOMPARE(json["separatrix_p"].toDouble(), InclinedKerr::separatrix(0.9, 0.1, 0.5));
    // No --steps was given, so this is the default length of a run.
    QCOMPARE(json["steps"].toInt(), 100);
}

// The summary's measured frequencies: null while the run has too few periapses and nodes (one
// radial period has none but its start's), beside the exact ones after 40 radial periods, to the
// bounds of the measurement's own test.
void TestInclinedTrace::summaryMeasures()
{
    const QStringList shape{"--p", "10", "--e", "0.1", "--x", "0.5", "--spin", "0.9", "--summary"};
    const QJsonObject once = QJsonDocument::fromJson(trace(shape).out).object();
    // This run has the default 100 steps, one radial period; the periapsis it starts from is not
    // counted.
    QCOMPARE(once["periapses"].toInt(), 0);
    // A missing key would read as undefined, for which isNull is false, so each key must be
    // present and hold null.
    for (const char* key :
         {"omega_r_measured", "omega_theta_measured", "omega_phi_measured", "nodal_precession_measured_deg"})
        QVERIFY2(once[key].isNull(), key);
    const QJsonObject json =
        QJsonDocument::fromJson(trace(shape + QStringList{"--steps", "4000"}).out).object();
    // At 100 steps to a period, 4000 steps make 40 periods, with 39 periapses strictly between the
    // start and the end.
    QCOMPARE(json["periapses"].toInt(), 39);
    QVERIFY(json["nodes"].toInt() > 39);
    const InclinedFrequencies::Frequencies f = InclinedFrequencies::of(documentationExample());
    // Compares relative to the exact value, so one helper serves frequencies of different sizes;
    // the exact value must not be 0.
    const auto near = [&json](const char* key, double exact, double tolerance) {
        return std::abs(json[key].toDouble() / exact - 1) < tolerance;
    };
    QVERIFY(near("omega_r_measured", f.omegaR, 3e-8));
    QVERIFY(near("omega_theta_measured", f.omegaTheta, 3e-8));
    QVERIFY(near("omega_phi_measured", f.omegaPhi, 1e-5));
    // An absolute bound here, unlike the relative ones above: 2e-5 radians, about 0.0011 degrees.
    QVERIFY(std::abs(json["nodal_precession_measured_deg"].toDouble() - f.nodalPrecession * degrees)
            < 2e-5 * degrees);
}

// --xl gives the other inclination: the published orbit's L/√(L² + Q) is the same orbit.
void TestInclinedTrace::otherInclination()
{
    const double L = 1.79647169810973255845, Q = 9.73622324161324995960;
    // About 0.49895, close to x = 0.5 but not equal to it, so mixing up the two inclinations would
    // show. Seventeen significant digits let the double pass through the command line's text
    // unchanged.
    const QString xL = QString::number(L / std::sqrt(L * L + Q), 'g', 17);
    const TraceResult result = trace({"--p", "10", "--e", "0.1", "--xl", xL, "--spin", "0.9", "--summary"});
    QCOMPARE(result.exitCode, 0);
    const QJsonObject json = QJsonDocument::fromJson(result.out).object();
    QVERIFY2(std::abs(json["x"].toDouble() - 0.5) < 1e-13,
             qPrintable(QString::number(json["x"].toDouble(), 'g', 17)));
    QVERIFY(std::abs(json["Q"].toDouble() - Q) < 1e-12);
}

// Inside the separatrix there is no orbit: the message names where it lies (6 + 2e at a = 0).
void TestInclinedTrace::insideTheSeparatrixCannotStart()
{
    const TraceResult result = trace({"--p", "6.5", "--e", "0.5", "--x", "0.3"});
    // Status 1 stands for accepted arguments that lead to no orbit; refused arguments end with 2,
    // as lessonRefused expects. Here e = 0.5 puts the separatrix at 6 + 2 · 0.5 = 7, above the p
    // of 6.5.
    QCOMPARE(result.exitCode, 1);
    QVERIFY(result.out.isEmpty());
    QVERIFY2(result.err.contains("the separatrix is at p = 7"), result.err.constData());
}

void TestInclinedTrace::view_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("azimuth");
    QTest::addColumn<double>("elevation");
    // Views given without angles are expected to keep the default camera, even the top and side
    // views, which name none.
    const auto [a, e] = OrbitView3D::defaultView;
    QTest::newRow("top") << "top" << int(OrbitView3D::Kind::Top) << a << e;
    QTest::newRow("side") << "side" << int(OrbitView3D::Kind::Side) << a << e;
    QTest::newRow("3d") << "3d" << int(OrbitView3D::Kind::ThreeD) << a << e;
    // Azimuth comes first, then elevation; both may be negative or fractional.
    QTest::newRow("3d from a camera") << "3d:120,-30.5" << int(OrbitView3D::Kind::ThreeD) << 120.0 << -30.5;
    // The ends of the ranges belong to them: −180 and 90 are accepted.
    QTest::newRow("3d at the ends") << "3d:-180,90" << int(OrbitView3D::Kind::ThreeD) << -180.0 << 90.0;
}

void TestInclinedTrace::view()
{
    QFETCH(QString, view);
    QFETCH(int, kind);
    QFETCH(double, azimuth);
    QFETCH(double, elevation);
    // --image is there because --view is refused without it; the arguments are just parsed, so no
    // picture is drawn.
    const Result<ParsedArguments> parsed = parse({"--p", "10", "--image", "o.png", "--view", view});
    QVERIFY2(parsed.ok(), parsed.message().c_str());
    QCOMPARE(int(parsed->options.inclined.view), kind);
    QCOMPARE(parsed->options.inclined.camera, (OrbitView3D::Camera{azimuth, elevation}));
}

// The views of the picture, by where its dots lie: an equatorial orbit seen from the side is a
// line through the centre's row, seen from above a ring as wide as it is high; an orbit tilted
// by 60° (x = 0.5) rises above and below the plane by r·sin 60° seen from the side.
void TestInclinedTrace::pictureViews_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("view");
    QTest::addColumn<double>("heightByWidth");
    QTest::newRow("equatorial from the side") << "1"
                                              << "side" << 0.0;
    QTest::newRow("equatorial from above") << "1"
                                           << "top" << 1.0;
    // At elevation 0 the camera lies in the orbit's plane, so the ring shrinks to a line whatever
    // the azimuth.
    QTest::newRow("equatorial in 3-D from the plane") << "1"
                                                      << "3d:40,0" << 0.0;
    // The height is sin 60° of the width: √(1 − x²) = √0.75, about 0.87.
    QTest::newRow("inclined from the side") << "0.5"
                                            << "side" << std::sqrt(0.75);
}

// Measures the box around the dots and compares its height with the share of its width that the
// view should give. The 400 steps at 40 to a radial period run through ten periods, over which the
// advancing periapsis spreads the dots around the ring.
void TestInclinedTrace::pictureViews()
{
    QFETCH(QString, x);
    QFETCH(QString, view);
    QFETCH(double, heightByWidth);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("orbit.png"));
    // a = 0: the plane keeps still, so that one radial period in 40 steps shows the shape alone.
    const TraceResult result = trace({"--p", "10", "--e", "0.2", "--x", x, "--steps", "400", "--tdiv", "40",
                                      "--image", path, "--view", view, "--size", "500x500"});
    QCOMPARE(result.exitCode, 0);
    QVERIFY(result.out.startsWith("step,lambda"));
    const QImage image(path);
    QCOMPARE(image.size(), QSize(500, 500));
    const QRect box = dotsBox(image);
    // Also catches a picture without dots. Its empty box would make height and width −5 below, and
    // the view from above would then pass, with a difference of 0 against an allowance of 0.6.
    QVERIFY(box.width() > 150);
    // Dots 5 pixels across; the orbit reaches up to a radius of 12.5 and down to 8.33 in the plane.
    const double height = box.height() - 5.0;
    const double width = box.width() - 5.0;
    // The allowance covers an orbit that does not fill its ring evenly: at a width of 300 pixels
    // the height may be off by 25.
    QVERIFY2(std::abs(height - heightByWidth * width) <= 0.08 * width + 1,
             qPrintable(QStringLiteral("%1 x %2").arg(width).arg(height)));
}

// A shape inside the separatrix: told as the run tells it, and no picture left behind.
void TestInclinedTrace::noPictureWithoutAnOrbit()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("orbit.png"));
    const TraceResult result = trace({"--p", "6.5", "--e", "0.5", "--x", "0.3", "--image", path});
    QCOMPARE(result.exitCode, 1);
    QVERIFY(result.err.contains("the separatrix is at p = 7"));
    // The folder is new, so a file at this path could have come from this run alone.
    QVERIFY(!QFile::exists(path));
}

// --inclination follows the start of --r0, --omfrac and --spin tilted out of the plane: its rows
// are the core's orbit of that start, from r0 on the x axis, rising out of the plane.
void TestInclinedTrace::tiltedStartIsTheOrbit()
{
    const Result<ParsedArguments> parsed =
        parse({"--r0", "12", "--omfrac", "0.95", "--spin", "0.9", "--inclination", "40"});
    QVERIFY2(parsed.ok(), parsed.message().c_str());
    QVERIFY(parsed->options.inclined.wanted);
    QCOMPARE(parsed->options.inclined.inclination, std::optional(40.0));
    const TraceResult result = trace({"--r0", "12", "--omfrac", "0.95", "--spin", "0.9", "--inclination",
                                      "40", "--steps", "20", "--tdiv", "9"});
    QCOMPARE(result.exitCode, 0);
    const auto rows = rowsOf(result.out);
    QCOMPARE(rows.size(), std::size_t(21));
    const InclinedStart::Started started = InclinedStart::fromStart({12, 0.95, 0.9}, 40);
    // Must come before the dereferences below, since a start need not have an orbit.
    QVERIFY(started.orbit);
    // Without a start angle an orbit begins at its periapsis, as in csvIsTheOrbit; the angle found
    // for this start makes row 0 lie at r0 instead.
    InclinedOrbit orbit(*started.orbit, InclinedOrbit::defaultTolerance, started.startAngle);
    const double step = InclinedFrequencies::of(*started.orbit).minoRadialPeriod / 9;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const InclinedOrbit::State s = orbit.at(double(k) * step);
        QCOMPARE(rows[k][4], s.r);
        QCOMPARE(rows[k][6], s.phi);
    }
    // x is computed from r and the angles, so a little rounding is allowed around r0 = 12.
    QVERIFY(std::abs(rows[0][7] - 12) < 1e-12); // x
    QCOMPARE(rows[0][8], 0.0);                  // y
    QCOMPARE(rows[0][9], 0.0);                  // z
    // One step later z is positive, which fixes the direction of the tilt: the orbit first rises
    // above the plane.
    QVERIFY(rows[1][9] > 0);
}

// Not tilted, the start's constants are today's, from the start rule.
void TestInclinedTrace::untiltedStartHasTodaysConstants()
{
    const TraceResult result =
        trace({"--r0", "15", "--omfrac", "0.9", "--spin", "0.5", "--inclination", "0", "--summary"});
    QCOMPARE(result.exitCode, 0);
    const QJsonObject json = QJsonDocument::fromJson(result.out).object();
    const StartValues today = startValues(15, 0.9, 0.5, 1);
    // The start rule gives the square of the energy, the summary the energy itself, hence the
    // root.
    QVERIFY(std::abs(json["E"].toDouble() - std::sqrt(today.E2)) < 1e-12);
    QVERIFY(std::abs(json["L"].toDouble() - today.L) < 1e-12);
    // An orbit in the plane has Q = 0 and, x being the cosine of the inclination, x = 1.
    QCOMPARE(json["Q"].toDouble(), 0.0);
    QCOMPARE(json["x"].toDouble(), 1.0);
    // The start itself is the outer turning point, so r0 comes back as the second one.
    QCOMPARE(json["turning_points"].toArray()[1].toDouble(), 15.0);
}

void TestInclinedTrace::tiltedStartWithoutAnOrbit()
{
    const TraceResult result = trace({"--inclination", "30"}); // from rest at r0 = 15
    // The arguments are accepted and it is the motion that fails: status 1, nothing on standard
    // output and the reason on standard error.
    QCOMPARE(result.exitCode, 1);
    QVERIFY(result.out.isEmpty());
    QVERIFY2(result.err.contains("falls into the hole"), result.err.constData());
}

// Starts off the equator by shape, by the other inclination and tilted, and one in the plane.
QString TestInclinedTrace::lessonFile()
{
    QString path = m_dir.filePath(QStringLiteral("inclined.quillon"));
    QFile file(path);
    // QVERIFY returns without a value, which does not fit a function returning a QString, so a
    // failed opening ends the test program.
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write the test's lesson");
    // The tests pick starts by name or by number counted from 1, so the order matters: 1 is the
    // shape, 2 the one by xl and 4 the circle. A start put in between would shift those numbers.
    file.write(R"({"version": 1, "title": "t", "starts": [
        {"name": "shape", "p": 10, "e": 0.1, "x": 0.5, "spin": 0.9, "note": "The plane turns."},
        {"name": "by xl", "p": 10, "e": 0.1, "xl": 0.4989523, "spin": 0.9},
        {"name": "tilted", "r0": 12, "omfrac": 0.95, "spin": 0.9, "inclination": 40},
        {"name": "circle", "r0": 15, "omfrac": 1}]})");
    // Leaving the function destroys the QFile, which writes out its buffer and closes it before
    // the tool, a separate process, opens the lesson.
    return path;
}

// Pairs a choice of lesson start with the options that should make the same run. Both ways of
// choosing, by name and by number, occur, and both the rows and the summary are compared.
void TestInclinedTrace::lessonStartIsItsOptions_data()
{
    QTest::addColumn<QStringList>("lesson");
    QTest::addColumn<QStringList>("options");
    const QStringList shape{"--p", "10", "--e", "0.1", "--x", "0.5", "--spin", "0.9"};
    QTest::newRow("shape") << QStringList{"--start", "shape", "--steps", "250"}
                           << shape + QStringList{"--steps", "250"};
    QTest::newRow("shape's summary") << QStringList{"--start", "1", "--summary"}
                                     << shape + QStringList{"--summary"};
    // The lesson and the option spell the number alike, 0.4989523, so both sides start from the
    // same value and can agree to the byte.
    QTest::newRow("by xl") << QStringList{"--start", "2", "--summary"}
                           << QStringList{"--p",       "10",     "--e", "0.1",      "--xl",
                                          "0.4989523", "--spin", "0.9", "--summary"};
    QTest::newRow("tilted") << QStringList{"--start", "tilted", "--steps", "120"}
                            << QStringList{"--r0",          "12", "--omfrac", "0.95", "--spin", "0.9",
                                           "--inclination", "40", "--steps",  "120"};
}

// A lesson's start off the equator is the run its options make, to the byte.
void TestInclinedTrace::lessonStartIsItsOptions()
{
    QFETCH(QStringList, lesson);
    QFETCH(QStringList, options);
    const TraceResult fromLesson = trace(QStringList{"--lesson", lessonFile()} + lesson);
    const TraceResult fromOptions = trace(options);
    QCOMPARE(fromLesson.exitCode, 0);
    QCOMPARE(fromOptions.exitCode, 0);
    // Keeps two empty or nearly empty outputs from passing as equal.
    QVERIFY(fromOptions.out.size() > 100);
    QVERIFY(fromLesson.out == fromOptions.out);
    QCOMPARE(fromLesson.err, fromOptions.err);
}

// Its picture, in the view asked for, is that of its options with the start's note in the top-left
// corner and nothing else changed.
void TestInclinedTrace::lessonPictureHasItsNote()
{
    const QString fromLesson = m_dir.filePath(QStringLiteral("lesson.png"));
    const QString fromOptions = m_dir.filePath(QStringLiteral("options.png"));
    // Ends with --image, so the path appended at each use becomes its value.
    const QStringList picture{"--steps", "300", "--view", "side", "--size", "400x400", "--image"};
    QCOMPARE(trace(QStringList{"--lesson", lessonFile(), "--start", "1"} + picture + QStringList{fromLesson})
                 .exitCode,
             0);
    QCOMPARE(trace(QStringList{"--p", "10", "--e", "0.1", "--x", "0.5", "--spin", "0.9"} + picture
                   + QStringList{fromOptions})
                 .exitCode,
             0);
    const QImage noted(fromLesson);
    const QImage plain(fromOptions);
    QCOMPARE(noted.size(), plain.size());
    QRect changed;
    for (int y = 0; y < noted.height(); ++y)
        for (int x = 0; x < noted.width(); ++x)
            if (noted.pixel(x, y) != plain.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
    // The note must change something. This also catches two pictures that both failed to load,
    // whose sizes are equal and whose loops find no pixel.
    QVERIFY(!changed.isEmpty());
    // In a picture of 400 by 400, the changes must stay left of column 250 and above row 100.
    QVERIFY2(changed.right() < 250 && changed.bottom() < 100, qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                             .arg(changed.x())
                                                                             .arg(changed.y())
                                                                             .arg(changed.width())
                                                                             .arg(changed.height())));
}

void TestInclinedTrace::lessonRefused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    QTest::newRow("equatorial option") << QStringList{"--start", "1", "--orbits", "2"}
                                       << "--orbits does not go with the lesson's start off the equator";
    QTest::newRow("shape option") << QStringList{"--start", "1", "--x", "0.2"}
                                  << "--x and --lesson exclude each other";
    // The circle has no inclination of its own, yet the option is refused: a lesson's start is not
    // tilted from outside.
    QTest::newRow("tilt option") << QStringList{"--start", "4", "--inclination", "20"}
                                 << "--inclination and --lesson exclude each other";
    // The circle lies in the plane, where --view does not apply, although a picture is asked for.
    QTest::newRow("view of an equatorial start")
        << QStringList{"--start", "circle", "--image", "o.png", "--view", "top"}
        << "--view needs --p P or --inclination DEG";
    QTest::newRow("view without a picture")
        << QStringList{"--start", "1", "--view", "top"} << "--view needs --image FILE";
}

void TestInclinedTrace::lessonRefused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    const TraceResult result = trace(QStringList{"--lesson", lessonFile()} + arguments);
    // Status 2 tells refused arguments from a run that finds no orbit, which ends with 1.
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(QString::fromUtf8(result.err).contains(error), result.err.constData());
    QVERIFY(result.out.isEmpty());
}

// Creates no application object. The runs are awaited with waitForFinished, which needs no event
// loop, and QImage works without a window system.
QTEST_APPLESS_MAIN(TestInclinedTrace)
#include "tst_inclinedtrace.moc"
