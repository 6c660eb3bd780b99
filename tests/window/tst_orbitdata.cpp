// The Orbit Data window: its readouts after known starts, its potential plot, and how it follows
// the main window (only while shown, through the continuous run, a message box and closing).
#include "WindowTest.h"

#include "orbitplot/ClockPlot.h"
#include "plot/Axis.h"
#include "plot/SString.h"
#include "session/Lessons.h"
#include "sim/OrbitPhysics.h"
#include "window/OrbitDataWindow.h"
#include "window/PotentialPlotWidget.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Starts an orbit from these parameters the way the window does it on Reset.
void startOrbit(MainWndo& w, double r0, double omFrac, double a, std::int64_t gr, std::int64_t tdiv)
{
    w.sim().r0 = r0;
    w.sim().OmFrac = omFrac;
    w.sim().a = a;
    w.sim().gr = gr;
    w.sim().tdiv = tdiv;
    w.PBReset_Action();
}

// The first number in a readout's text.
double leadingNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("[-+]?[0-9.]+(e[-+]?[0-9]+)?"));
    return number.match(text).captured(0).toDouble();
}

// Schwarzschild's orbit from apoapsis r0 at omFrac of the circular angular speed (dφ/dτ): its E,
// L, periapsis and periapsis advance in degrees, by the orbit equation
// (du/dφ)² = 2u³ − u² + 2u/L² + (E² − 1)/L² = 2(u − ua)(up − u)(u3 − u), u = 1/r. With
// u = ua + (up − ua) sin²θ the half orbit is ∫ 2 dθ / √(2(u3 − u)) over 0 .. π/2, no longer
// singular, and Simpson's rule takes it to many digits.
struct SchwarzschildOrbit {
    double E, L, periapsis, advanceDegrees;
};

SchwarzschildOrbit schwarzschildFromApoapsis(double r0, double omFrac)
{
    const double omega = omFrac / std::sqrt(r0 * r0 * r0 - 3 * r0 * r0); // circular: L/r² with L = r/√(r − 3)
    const double E = std::sqrt((r0 * r0 - 2 * r0) * omega * omega + 1 - 2 / r0);
    const double L = r0 * r0 * omega;
    // 2u³ − u² + (2/L²)u + c = (u − ua)(2u² + pu + q)
    const double ua = 1 / r0;
    const double p = 2 * ua - 1;
    const double q = 2 / (L * L) + p * ua;
    const double root = std::sqrt(p * p - 8 * q);
    const double up = (-p - root) / 4;
    const double u3 = (-p + root) / 4;
    const int n = 2000;
    const double h = std::numbers::pi / 2 / n;
    double sum = 0;
    for (int i = 0; i <= n; ++i) {
        const double s = std::sin(i * h);
        const double f = 4 / std::sqrt(2 * (u3 - (ua + (up - ua) * s * s)));
        sum += f * (i == 0 || i == n ? 1 : i % 2 ? 4 : 2);
    }
    const double sweep = sum * h / 3;
    return {E, L, 1 / up, (sweep - 2 * std::numbers::pi) * 180 / std::numbers::pi};
}

} // namespace

class TestOrbitData : public WindowTest<WindowFixture> {
    Q_OBJECT

private slots:
    void window();
    void readouts_data();
    void readouts();
    void followsEveryStep();
    void measuredAdvanceApproachesExact();
    void followsANudge();
    void idleWhileHidden();
    void potentialPlotContent_data();
    void potentialPlotContent();
    void potentialMarksNamedClearOfTheCurve_data();
    void potentialMarksNamedClearOfTheCurve();
    void potentialRangeFollowsStart();
    void potentialRangeShowsTheFeature();
    void followsContinuousRun();
    void updatesCoalesce();
    void closedWhileRunning();
    void messageBoxLoopReentersWindow();
    void closesWithEscapeAndCtrlW_data();
    void closesWithEscapeAndCtrlW();
    void comparisonSideBySide();
    void comparisonFollowsKeepAndClear();
    void clocksFollowTheRun();

private:
    void prepare() override
    {
        m_data = new OrbitDataWindow(w());
        m_data->showBeside();
        QVERIFY(QTest::qWaitForWindowExposed(m_data));
    }
    // The window reads the run shortly after the update that asked for it; true once it has.
    bool refreshed() const
    {
        return QTest::qWaitFor([this] { return !m_data->refreshPending(); }, 2000);
    }
    QString text(const char* name) const
    {
        if (!refreshed())
            return QStringLiteral("<refresh still pending>");
        const QLabel* label = m_data->value(QLatin1String(name));
        return label ? label->text() : QStringLiteral("<no readout %1>").arg(QLatin1String(name));
    }
    // Steps until the orbit fails, a bounded number of times.
    void runToEnd() const
    {
        for (int i = 0; i < 40 && !w().sim().bad; ++i)
            w().PB500()->click();
    }

    OrbitDataWindow* m_data = nullptr; // a child of the main window
};

void TestOrbitData::window()
{
    QCOMPARE(m_data->windowTitle(), QStringLiteral("Orbit Data"));
    QVERIFY(m_data->isWindow());
    QVERIFY(!m_data->isModal());
    QCOMPARE(m_data->parentWidget(), &w());
    // Beside the main window, as far as the screen has room for it, and whole on the screen.
    const QRect available = m_data->screen()->availableGeometry();
    const QRect frame = m_data->frameGeometry();
    QVERIFY(available.contains(frame));
    QVERIFY(frame.left() > std::min(w().frameGeometry().right(), available.right() - frame.width()));
    // The main window keeps working while it is open.
    w().PB20()->click();
    QCOMPARE(w().sim().tau > 0, true);
}

void TestOrbitData::readouts_data()
{
    QTest::addColumn<double>("r0");
    QTest::addColumn<double>("omFrac");
    QTest::addColumn<double>("a");
    QTest::addColumn<int>("gr");
    QTest::addColumn<QString>("readout");
    QTest::addColumn<QString>("expected");

    // Circular orbits at 15: E = (1 − 2/r)/√(1 − 3/r), L = √r/√(1 − 3/r); Newton −1/(2r), √r.
    QTest::newRow("schwarzschild model") << 15.0 << 1.0 << 0.0 << 1 << "model"
                                         << "Schwarzschild";
    QTest::newRow("schwarzschild E") << 15.0 << 1.0 << 0.0 << 1 << "E"
                                     << "0.9689628";
    QTest::newRow("schwarzschild L") << 15.0 << 1.0 << 0.0 << 1 << "L"
                                     << "4.330127";
    QTest::newRow("circle turns at r0") << 15.0 << 1.0 << 0.0 << 1 << "turningPoints"
                                        << "15 (circular)";
    QTest::newRow("schwarzschild horizon") << 15.0 << 1.0 << 0.0 << 1 << "horizon"
                                           << "2";
    QTest::newRow("schwarzschild isco") << 15.0 << 1.0 << 0.0 << 1 << "isco"
                                        << "6";
    QTest::newRow("schwarzschild photon") << 15.0 << 1.0 << 0.0 << 1 << "photonOrbit"
                                          << "3";
    QTest::newRow("schwarzschild no ergosphere") << 15.0 << 1.0 << 0.0 << 1 << "ergosphere"
                                                 << "none";
    QTest::newRow("newton model") << 15.0 << 1.0 << 0.0 << 0 << "model"
                                  << "Newton";
    QTest::newRow("newton classical E") << 15.0 << 1.0 << 0.0 << 0 << "E"
                                        << "-0.03333333 (classical)";
    QTest::newRow("newton L") << 15.0 << 1.0 << 0.0 << 0 << "L"
                              << "3.872983";
    QTest::newRow("newton no horizon") << 15.0 << 1.0 << 0.0 << 0 << "horizon"
                                       << "none";
    QTest::newRow("newton no isco") << 15.0 << 1.0 << 0.0 << 0 << "isco"
                                    << "none";
    QTest::newRow("newton closes") << 15.0 << 0.8 << 0.0 << 0 << "advanceExact"
                                   << "0° per orbit";
    // Bardeen, Press & Teukolsky for a = 0.9.
    QTest::newRow("kerr model") << 15.0 << 1.0 << 0.9 << 1 << "model"
                                << "Kerr, a = 0.9";
    QTest::newRow("kerr horizon") << 15.0 << 1.0 << 0.9 << 1 << "horizon"
                                  << "1.43589";
    QTest::newRow("kerr ergosphere") << 15.0 << 1.0 << 0.9 << 1 << "ergosphere"
                                     << "2";
    QTest::newRow("kerr isco") << 15.0 << 1.0 << 0.9 << 1 << "isco"
                               << "2.320883 prograde, 8.717352 retrograde";
    QTest::newRow("kerr photon") << 15.0 << 1.0 << 0.9 << 1 << "photonOrbit"
                                 << "1.557855 prograde, 3.910268 retrograde";
    QTest::newRow("circle keeps running") << 15.0 << 1.0 << 0.0 << 0 << "ended"
                                          << "not ended";
    QTest::newRow("radial fall not bound") << 15.0 << 0.0 << 0.0 << 1 << "turningPoints"
                                           << "none: not bound";
    QTest::newRow("radial fall no exact advance") << 15.0 << 0.0 << 0.0 << 1 << "advanceExact"
                                                  << "none: not bound";
    // 6π/p at p = 2·8.5676·15/23.5676 = 10.906 (8.5676 the periapsis of the bound row below),
    // e = 6.432/23.568: the strong field's 178.0° against the weak field's 99.03°.
    QTest::newRow("weak field") << 15.0 << 0.9 << 0.0 << 1 << "advanceWeakField"
                                << "99.02778° per orbit at p = 10.90603, e = 0.2729313";
    QTest::newRow("radial fall no weak field") << 15.0 << 0.0 << 0.0 << 1 << "advanceWeakField"
                                               << "none: not bound";
    QTest::newRow("no measured advance at the start") << 15.0 << 0.8 << 0.0 << 1 << "advanceMeasured"
                                                      << "none yet: needs two periapses";
    // Inside the photon orbit no circle exists: nothing derived, and the reason.
    QTest::newRow("no circle: ended") << 2.5 << 1.0 << 0.0 << 1 << "ended"
                                      << "not started: no circular orbit at r0";
    QTest::newRow("no circle: no E") << 2.5 << 1.0 << 0.0 << 1 << "E"
                                     << "none: the start made no orbit";
    QTest::newRow("no circle: no t") << 2.5 << 1.0 << 0.0 << 1 << "t"
                                     << "none: the start made no orbit";
    // The class in words, and "diverges" where the advance has no finite value.
    QTest::newRow("unstable circle") << 5.9 << 1.0 << 0.0 << 1 << "orbitClass"
                                     << "Circular, unstable: any nudge sends it in or out";
    QTest::newRow("unstable circle's advance") << 5.9 << 1.0 << 0.0 << 1 << "advanceExact"
                                               << "diverges";
    QTest::newRow("isco circle") << 6.0 << 1.0 << 0.0 << 1 << "orbitClass"
                                 << "Circular at the ISCO: marginally stable";
    QTest::newRow("isco circle turns at r0") << 6.0 << 1.0 << 0.0 << 1 << "turningPoints"
                                             << "6 (circular)";
    QTest::newRow("isco circle's advance") << 6.0 << 1.0 << 0.0 << 1 << "advanceExact"
                                           << "diverges";
    QTest::newRow("bound") << 15.0 << 0.9 << 0.0 << 1 << "orbitClass"
                           << "Bound: 8.568 to 15";
    QTest::newRow("plunge") << 15.0 << 0.0 << 0.0 << 1 << "orbitClass"
                            << "Plunging: no inner turning point";
    // Inside the inner horizon of a = 0.9 (0.564) a prograde start has an E and an L but no
    // orbit a far observer could see; its far clock has stopped from the start.
    QTest::newRow("inside the horizon") << 0.3 << 1.0 << 0.9 << 1 << "orbitClass"
                                        << "Inside the horizon: no orbit outside it";
    QTest::newRow("inside the horizon: no turning points") << 0.3 << 1.0 << 0.9 << 1 << "turningPoints"
                                                           << "none: not bound";
    QTest::newRow("inside the horizon: t") << 0.3 << 1.0 << 0.9 << 1 << "t"
                                           << "∞ (inside the horizon from the start)";
    QTest::newRow("start r") << 15.0 << 0.5 << 0.0 << 1 << "r"
                             << "15";
    QTest::newRow("start phi") << 15.0 << 0.5 << 0.0 << 1 << "phi"
                               << "0° (0 turns)";
}

void TestOrbitData::readouts()
{
    QFETCH(double, r0);
    QFETCH(double, omFrac);
    QFETCH(double, a);
    QFETCH(int, gr);
    QFETCH(QString, readout);
    QFETCH(QString, expected);
    startOrbit(w(), r0, omFrac, a, gr, 100);
    QCOMPARE(text(readout.toLatin1().constData()), expected);
}

// The clocks' tab shows the run's own τ, t and r from its start: a circle's t grows as
// τ/√(1 − 3/r), a fall's far clock goes to infinity at the horizon, marked there, while the
// ranges stay finite; the choice of view shows r against t.
void TestOrbitData::clocksFollowTheRun()
{
    m_data->showClocks();
    startOrbit(w(), 15, 1, 0, 1, 100);
    w().PB100()->click();
    QVERIFY(refreshed());
    const ClockPlot::Scene& circle = m_data->clocks().scene();
    QCOMPARE(circle.samples.size(), std::size_t(101));
    QCOMPARE(circle.samples.back().tau, w().sim().tau);
    QVERIFY(std::abs(circle.samples.back().t - w().sim().tau / std::sqrt(1 - 3 / 15.0)) < 1e-9);
    QVERIFY(!circle.horizonTau);

    startOrbit(w(), 15, 0, 0, 1, 100);
    runToEnd();
    QVERIFY(refreshed());
    const ClockPlot::Scene& fall = m_data->clocks().scene();
    QVERIFY(fall.horizonTau);
    QVERIFY(std::isinf(fall.samples.back().t));
    QVERIFY(std::isfinite(m_data->clocks().ranges().yMax));
    QCOMPARE(m_data->clockGraph().Title->text, std::string("Far observer's t against the particle's $t$"));
    m_data->clockView().setCurrentIndex(1);
    QCOMPARE(m_data->clocks().view(), ClockPlot::View::RadiusAgainstFarTime);
    QCOMPARE(m_data->clockGraph().YL->LastMax, 1.05 * 15);
}

void TestOrbitData::followsEveryStep()
{
    startOrbit(w(), 15, 1, 0, 1, 100);
    // A circle's quarter: 25 of 100 steps, a quarter turn, r unchanged.
    w().PB20()->click();
    w().PB5()->click();
    QCOMPARE(text("r"), QStringLiteral("15"));
    QCOMPARE(leadingNumber(text("phi")), 90.0);
    QVERIFY(text("phi").endsWith(QStringLiteral("(0.25 turns)")));
    QCOMPARE(text("tau"), QString::number(w().sim().tau, 'g', 7));
    // Coordinate time runs faster than proper time by E/(1 − 2/r) on the circle.
    const double ratio = leadingNumber(text("t")) / w().sim().tau;
    QVERIFY2(std::abs(ratio - 0.9689628 / (1 - 2.0 / 15)) < 1e-6, qPrintable(text("t")));
    QVERIFY2(std::abs(leadingNumber(text("energyDrift"))) < 1e-6, qPrintable(text("energyDrift")));
    runToEnd(); // a circle never ends; the bound keeps this short
    QCOMPARE(text("ended"), QStringLiteral("not ended"));

    startOrbit(w(), 15, 0, 0, 1, 100);
    runToEnd();
    QVERIFY(w().sim().bad);
    QCOMPARE(text("ended"), QStringLiteral("ended: fell to the centre"));
    // The 19th of the fall's 19 stored steps lies inside r = 2: a far observer's t is infinite
    // from r = 2 within that step on; beside it the exact time of the fall, the cycloid's.
    // The first stored point inside, and its τ counted back from the last point's.
    const auto& points = w().thePoints;
    const auto radius = [&](std::size_t i) { return std::hypot(points[i].x(), points[i].y()); };
    std::size_t inside = 1;
    while (radius(inside) > 2)
        ++inside;
    const Math& sim = w().sim();
    const double insideTau = sim.tau - double(points.size() - 1 - inside) * sim.dtau;
    const double before = radius(inside - 1);
    const double crossed = insideTau - sim.dtau + sim.dtau * (before - 2) / (before - radius(inside));
    const double eta = std::acos(4.0 / 15 - 1);
    const double exact = std::sqrt(15.0 * 15 * 15 / 8) * (eta + std::sin(eta));
    QCOMPARE(text("t"), QStringLiteral("∞ (horizon crossed at τ = %1; exactly at %2)")
                            .arg(crossed, 0, 'f', 3)
                            .arg(exact, 0, 'f', 3));
    QVERIFY2(!text("energyDrift").contains(QStringLiteral("nan")), qPrintable(text("energyDrift")));
}

// The measured advance comes from the points the window stores: fed wrongly (a point missed, the
// azimuth reduced, the start counted) it would not land on the exact value.
void TestOrbitData::measuredAdvanceApproachesExact()
{
    startOrbit(w(), 15, 0.9, 0, 1, 1000);
    for (int orbit = 0; orbit < 3; ++orbit)
        w().PBOrbit()->click();
    const double exact = leadingNumber(text("advanceExact"));
    const double measured = leadingNumber(text("advanceMeasured"));
    QVERIFY2(exact > 10, qPrintable(text("advanceExact"))); // a strong-field orbit: 178°
    QVERIFY2(std::abs(measured - exact) < 0.01 * exact,
             qPrintable(text("advanceMeasured") + QStringLiteral(" vs ") + text("advanceExact")));
}

void TestOrbitData::idleWhileHidden()
{
    m_data->hide();
    const int before = m_data->refreshCount();
    w().PB100()->click();
    w().PBOrbit()->click();
    QCOMPARE(m_data->refreshCount(), before);
    m_data->showBeside();
    QVERIFY(QTest::qWaitForWindowExposed(m_data));
    // Caught up on showing.
    QCOMPARE(text("tau"), QString::number(w().sim().tau, 'g', 7));
    QCOMPARE(m_data->refreshCount(), before + 1);
}

void TestOrbitData::potentialPlotContent_data()
{
    QTest::addColumn<double>("omFrac");
    QTest::addColumn<int>("gr");
    QTest::addColumn<bool>("bound");

    // 0.8 of the circular speed at 15 is below the least L of a bound Schwarzschild orbit, √12.
    QTest::newRow("schwarzschild ellipse") << 0.9 << 1 << true;
    QTest::newRow("newton ellipse") << 0.8 << 0 << true;
    QTest::newRow("schwarzschild plunge below the least L") << 0.8 << 1 << false;
    QTest::newRow("schwarzschild plunge") << 0.0 << 1 << false;
}

void TestOrbitData::potentialPlotContent()
{
    QFETCH(double, omFrac);
    QFETCH(int, gr);
    QFETCH(bool, bound);
    startOrbit(w(), 15, omFrac, 0, gr, 100);
    w().PB20()->click();
    GraphWidget& graph = m_data->potential().graph();
    PlotRecorder recorder(graph);
    m_data->refresh();
    const RecordingGraphics& rec = recorder.recorder;

    // The axis title written with the markup: V, then "eff" lowered.
    QStringList strings;
    for (const auto& call : rec.callsOf(QStringLiteral("DrawString")))
        strings << call.text;
    QVERIFY2(strings.contains(QStringLiteral("V")) && strings.contains(QStringLiteral("eff")),
             qPrintable(strings.join('|')));
    // The special radii's marks are named.
    QCOMPARE(strings.contains(QStringLiteral("ISCO")), gr == 1);
    QCOMPARE(strings.contains(QStringLiteral("horizon")), gr == 1);

    const OrbitPhysics::Orbit orbit = w().record().orbit();
    const double energy = OrbitPhysics::orbitEnergy(orbit);
    // The particle: a red dot on the energy line at the current radius.
    const Integer px = graph.XC->Coord(w().sim().rn);
    const Integer py = graph.YC->Coord(energy);
    bool particle = false;
    for (const auto& call : rec.callsOf(QStringLiteral("FillOval")))
        particle |= call.color == Color{220, 0, 0} && call.args[0] + 2 == px && call.args[1] + 2 == py;
    QVERIFY(particle);

    // The energy line is one row; the forbidden band rises from it wherever the curve is above.
    int energyLine = 0;
    int forbidden = 0;
    for (const auto& call : rec.callsOf(QStringLiteral("DrawLine"))) {
        if (call.color == Color{0, 130, 0} && call.args[1] == py && call.args[3] == py)
            ++energyLine;
        if (call.color == Color{255, 200, 200}) {
            ++forbidden;
            QCOMPARE(std::max(call.args[1], call.args[3]), py); // starts on the line, goes up
            const double r = graph.XC->CToVal(call.args[0]);
            QVERIFY2(OrbitPhysics::effectivePotential(orbit.model, 0, orbit.L, r) >= energy - 1e-3,
                     qPrintable(QString::number(r)));
        }
    }
    QVERIFY(energyLine > 0);
    QVERIFY(forbidden > 0);
    // The turning points are marked as triangles on the line, if the orbit has them.
    QCOMPARE(rec.callsOf(QStringLiteral("FillPolygon")).size(), bound ? std::size_t(2) : std::size_t(0));
}

void TestOrbitData::potentialMarksNamedClearOfTheCurve_data()
{
    QTest::addColumn<double>("omFrac");
    QTest::addColumn<double>("a");
    QTest::addColumn<QStringList>("names");
    const QStringList kerr{"horizon", "ergo", "photon pro", "ISCO pro", "photon retro", "ISCO retro"};
    QTest::newRow("schwarzschild plunge") << 0.0 << 0.0 << QStringList{"horizon", "photon", "ISCO"};
    QTest::newRow("schwarzschild ellipse") << 0.9 << 0.0 << QStringList{"horizon", "photon", "ISCO"};
    QTest::newRow("kerr 0.9 plunge") << 0.0 << 0.9 << kerr; // the curve falls through the marks
    QTest::newRow("kerr 0.9 ellipse") << 0.9 << 0.9 << kerr;
    QTest::newRow("kerr 0.99 retrograde") << -0.9 << 0.99 << kerr;
}

// Every mark named (alone, or with marks too close to tell apart), and no name on the curve: a
// name's box holds no part of the curve's line.
void TestOrbitData::potentialMarksNamedClearOfTheCurve()
{
    QFETCH(double, omFrac);
    QFETCH(double, a);
    QFETCH(QStringList, names);
    startOrbit(w(), 15, omFrac, a, 1, 100);
    w().PB5()->click();
    GraphWidget& graph = m_data->potential().graph();
    PlotRecorder recorder(graph);
    m_data->refresh();
    const RecordingGraphics& rec = recorder.recorder;
    std::vector<QRect> curve;
    for (const auto& call : rec.callsOf(QStringLiteral("DrawLine")))
        if (call.color == Color{0, 0, 0})
            curve.push_back(QRect(QPoint(int(call.args[0]), int(call.args[1])),
                                  QPoint(int(call.args[2]), int(call.args[3])))
                                .normalized());
    QStringList named;
    for (const auto& call : rec.callsOf(QStringLiteral("DrawString"))) {
        const QStringList parts = call.text.split(QStringLiteral(", "));
        if (std::none_of(parts.begin(), parts.end(), [&](const QString& p) { return names.contains(p); }))
            continue;
        named << parts;
        // The recorder's metrics: half the text size a character, 1.2 times it a line.
        const double size = call.textState.size;
        const QRectF box(double(call.args[0]), double(call.args[1]) - size, call.text.size() * size / 2,
                         1.2 * size);
        for (const QRect& line : curve)
            QVERIFY2(!box.intersects(QRectF(line).adjusted(0, 0, 1, 1)),
                     qPrintable(call.text + " on the curve at " + QString::number(line.x()) + ","
                                + QString::number(line.y()) + " " + QString::number(line.width()) + "x"
                                + QString::number(line.height()) + " box " + QString::number(box.x()) + ","
                                + QString::number(box.y()) + " " + QString::number(box.width()) + "x"
                                + QString::number(box.height())));
    }
    for (const QString& name : names)
        QVERIFY2(named.contains(name), qPrintable(name + " not in " + named.join('|')));
}

void TestOrbitData::potentialRangeFollowsStart()
{
    startOrbit(w(), 15, 0.8, 0, 1, 100);
    const GraphWidget& graph = m_data->potential().graph();
    QVERIFY(refreshed());
    const double near = graph.XB->VMax;
    QVERIFY(near >= 15);
    startOrbit(w(), 50, 0.8, 0, 1, 100);
    QVERIFY(refreshed());
    QVERIFY(graph.XB->VMax >= 50);
    QVERIFY(graph.XB->VMax > near);
    // Stepping does not move the range.
    const double far = graph.XB->VMax;
    w().PB100()->click();
    QVERIFY(refreshed());
    QCOMPARE(graph.XB->VMax, far);
}

// A nudge changes the orbit the window describes: the stable circle at r 15 becomes a bound
// orbit about 15, whose advance is measured anew; the unstable one at 5.9 plunges.
void TestOrbitData::followsANudge()
{
    startOrbit(w(), 15, 1, 0, 1, 1000);
    QVERIFY(text("orbitClass").startsWith(QStringLiteral("Circular, stable")));
    const QString energyBefore = text("E");
    const QString angularMomentum = text("L");
    w().PB100_Action();
    QVERIFY(w().nudge(+1));
    QVERIFY2(text("orbitClass").startsWith(QStringLiteral("Bound: ")), qPrintable(text("orbitClass")));
    const QString turns = text("turningPoints");
    const QStringList ends = turns.split(QStringLiteral(" to "));
    QCOMPARE(ends.size(), 2);
    QVERIFY2(ends[0].toDouble() < 15 && ends[1].toDouble() > 15, qPrintable(turns));
    QVERIFY(text("E") != energyBefore);
    QCOMPARE(text("L"), angularMomentum);
    QVERIFY(std::abs(leadingNumber(text("energyDrift"))) < 1e-9);
    QVERIFY(text("advanceMeasured").startsWith(QStringLiteral("none yet")));
    for (int i = 0; i < 8; ++i)
        w().PB500_Action();
    const double exact = leadingNumber(text("advanceExact"));
    const double measured = leadingNumber(text("advanceMeasured"));
    QVERIFY2(exact > 100 && std::abs(measured - exact) < 1, qPrintable(text("advanceMeasured")));

    startOrbit(w(), 5.9, 1, 0, 1, 1000);
    QVERIFY(text("orbitClass").startsWith(QStringLiteral("Circular, unstable")));
    QVERIFY(w().nudge(-1));
    QVERIFY2(text("orbitClass").startsWith(QStringLiteral("Plunging")), qPrintable(text("orbitClass")));
    QCOMPARE(text("turningPoints"), QStringLiteral("none: not bound"));
}

// Near the ISCO the barrier and the well are a few parts in 10^7 of the energy apart: a range
// made for the whole curve shows a flat line. Schwarzschild's E_eff(r) = √((1 − 2/r)(1 + L²/r²))
// has its top and bottom at r = (L²/2)(1 ± √(1 − 12/L²)).
void TestOrbitData::potentialRangeShowsTheFeature()
{
    const auto potential = [](double L2, double r) { return std::sqrt((1 - 2 / r) * (1 + L2 / (r * r))); };
    const GraphWidget& graph = m_data->potential().graph();

    startOrbit(w(), 5.9, 1, 0, 1, 100);
    QVERIFY(refreshed());
    const double L2 = w().sim().L * w().sim().L;
    const double top = potential(L2, L2 / 2 * (1 - std::sqrt(1 - 12 / L2)));
    const double bottom = potential(L2, L2 / 2 * (1 + std::sqrt(1 - 12 / L2)));
    const double span = graph.YL->VMax - graph.YL->VMin;
    QVERIFY2(graph.YL->VMin < bottom && top < graph.YL->VMax, qPrintable(QString::number(span)));
    QVERIFY2(top - bottom > 0.5 * span, qPrintable(QString::number((top - bottom) / span)));

    // At r = 6 the two have merged into an inflection: the curve from r = 5 to 7 rises by 6.6e-4
    // through it, and must climb across a good part of the plot.
    startOrbit(w(), 6, 1, 0, 1, 100);
    QVERIFY(refreshed());
    const double L2isco = w().sim().L * w().sim().L;
    const double rise = potential(L2isco, 7) - potential(L2isco, 5);
    QVERIFY(graph.YL->VMin < potential(L2isco, 5) && potential(L2isco, 7) < graph.YL->VMax);
    QVERIFY2(rise > 0.1 * (graph.YL->VMax - graph.YL->VMin),
             qPrintable(QString::number(graph.YL->VMax - graph.YL->VMin)));
    QVERIFY(graph.XB->VMax > 6 && graph.XB->VMin < 3); // the ISCO and photon orbit marks
}

void TestOrbitData::followsContinuousRun()
{
    startOrbit(w(), 15, 0.8, 0, 1, 100);
    w().PBGo()->click();
    const int before = m_data->refreshCount();
    QTRY_VERIFY(m_data->refreshCount() >= before + 3);
    w().PBGo()->click(); // stop
    QCOMPARE(text("tau"), QString::number(w().sim().tau, 'g', 7));
    QCOMPARE(text("r"), QString::number(w().sim().rn, 'g', 7));
}

// Screen updates in quick succession ask once: the steps do not wait for the readouts, and one
// refresh afterwards shows the latest state. Closing the main window with a refresh pending is
// safe.
void TestOrbitData::updatesCoalesce()
{
    startOrbit(w(), 15, 0.8, 0, 1, 100);
    QCOMPARE(text("r"), QStringLiteral("15"));
    const int before = m_data->refreshCount();
    for (int i = 0; i < 10; ++i)
        w().PB1()->click();
    QCOMPARE(m_data->refreshCount(), before);
    QVERIFY(m_data->refreshPending());
    QCOMPARE(text("tau"), QString::number(w().sim().tau, 'g', 7));
    QCOMPARE(m_data->refreshCount(), before + 1);
    w().PB5()->click();
    QVERIFY(m_data->refreshPending());
    closeFixture();
}

void TestOrbitData::closedWhileRunning()
{
    startOrbit(w(), 15, 0.8, 0, 1, 100);
    w().PBGo()->click();
    QTRY_VERIFY(w().sim().tau > 0);
    m_data->close();
    const int afterClose = m_data->refreshCount();
    const double tau = w().sim().tau;
    QTRY_VERIFY(w().sim().tau > tau + 2 * w().sim().dtau); // the run goes on
    QCOMPARE(m_data->refreshCount(), afterClose);
    // Opened again while still running, it shows the present.
    m_data->showBeside();
    QVERIFY(QTest::qWaitForWindowExposed(m_data));
    w().PBGo()->click();
    QCOMPARE(text("tau"), QString::number(w().sim().tau, 'g', 7));
    // And the main window closes with it open: the child goes with it.
    closeFixture();
}

// A start without a circle opens a message box; its event loop may show and refresh the data
// window before the record knows of the failed start. Afterwards the window says what happened.
void TestOrbitData::messageBoxLoopReentersWindow()
{
    startOrbit(w(), 15, 0.8, 0, 1, 100);
    w().PB100()->click();
    m_data->hide();
    auto modal = std::make_unique<RecordingServices>();
    RecordingServices& box = *modal;
    box.box = RecordingServices::Box::Modal;
    auto previous = InstallServices(std::move(modal));
    box.whileOpen = [this] { m_data->showBeside(); };
    startOrbit(w(), 2.5, 1, 0, 1, 100);
    const auto used = InstallServices(std::move(previous));
    QCOMPARE(box.messages.size(), 1);
    QVERIFY(m_data->isVisible());
    QCOMPARE(text("ended"), QStringLiteral("not started: no circular orbit at r0"));
    QCOMPARE(text("E"), QStringLiteral("none: the start made no orbit"));
    QCOMPARE(text("r"), QStringLiteral("2.5"));
}

void TestOrbitData::closesWithEscapeAndCtrlW_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("Ctrl+W") << int(Qt::Key_W) << int(Qt::ControlModifier);
}

// As every tool window does; the main window stays open.
void TestOrbitData::closesWithEscapeAndCtrlW()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    m_data->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_data));
    QTest::keyClick(m_data->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(QTest::qWaitFor([this] { return !m_data->isVisible(); }, 2000));
    QVERIFY(w().isVisible());
}

// Newton's closed ellipse and Schwarzschild's turning one from the same start, side by side: 0°
// and 178° in one table, with their models, energies and turning points.
// Keep for Comparison and Clear Kept Orbits change the comparison's columns at once, with no
// step run and no tab switched.
void TestOrbitData::comparisonFollowsKeepAndClear()
{
    startOrbit(w(), 15, 0.9, 0, 1, 100);
    w().PB100()->click();
    m_data->showComparison(true);
    QVERIFY(refreshed());
    QTableWidget& table = m_data->comparison();
    QCOMPARE(table.columnCount(), 1);
    w().keepForComparison();
    QCOMPARE(table.columnCount(), 2);
    w().clearKeptOrbits();
    QCOMPARE(table.columnCount(), 1);
}

void TestOrbitData::comparisonSideBySide()
{
    const auto example =
        std::find_if(builtInExamples().starts.begin(), builtInExamples().starts.end(),
                     [](const LessonStart& s) { return s.id == "ExampleNewtonVsSchwarzschild"; });
    QVERIFY(example != builtInExamples().starts.end());
    runLessonStart(w(), *example);
    // Three turns: the periapsis comes round every 538°, so twice.
    for (int i = 0; i < 3; ++i)
        w().PBOrbit()->click();
    m_data->showComparison(true);
    QVERIFY(refreshed());
    QTableWidget& table = m_data->comparison();
    QVERIFY(table.isVisible());
    QCOMPARE(table.columnCount(), 2);
    QCOMPARE(table.horizontalHeaderItem(0)->text(), QStringLiteral("Now"));
    QCOMPARE(table.horizontalHeaderItem(1)->text(), QStringLiteral("Kept 1"));
    const auto cell = [&](const char* name, int column) {
        for (int row = 0; row < table.rowCount(); ++row)
            if (table.item(row, column)
                && table.item(row, column)->data(Qt::UserRole).toString() == QLatin1String(name))
                return table.item(row, column)->text();
        return QStringLiteral("<no row %1>").arg(QLatin1String(name));
    };
    const auto near = [](double actual, double expected, double tolerance) {
        return std::abs(actual - expected) <= tolerance * std::max(1.0, std::abs(expected));
    };
    const SchwarzschildOrbit gr = schwarzschildFromApoapsis(15, 0.9);
    QCOMPARE(cell("model", 0), QStringLiteral("Schwarzschild"));
    QCOMPARE(cell("model", 1), QStringLiteral("Newton"));
    QVERIFY(cell("start", 0).startsWith(QStringLiteral("GR, r 15, ω 0.90")));
    QVERIFY(cell("start", 1).startsWith(QStringLiteral("Newton, r 15, ω 0.90")));
    // Seven digits shown: compared to a few units in the last.
    QVERIFY2(near(leadingNumber(cell("E", 0)), gr.E, 1e-6), qPrintable(cell("E", 0)));
    QVERIFY2(near(leadingNumber(cell("L", 0)), gr.L, 1e-6), qPrintable(cell("L", 0)));
    QVERIFY2(near(leadingNumber(cell("turningPoints", 0)), gr.periapsis, 1e-6),
             qPrintable(cell("turningPoints", 0)));
    QVERIFY2(near(leadingNumber(cell("advanceExact", 0)), gr.advanceDegrees, 1e-6),
             qPrintable(cell("advanceExact", 0)));
    QVERIFY(std::abs(gr.advanceDegrees - 178) < 0.01); // the figure a class remembers
    // Two periapses measure it, to the step's accuracy at 1000 steps a period.
    QVERIFY2(near(leadingNumber(cell("advanceMeasured", 0)), gr.advanceDegrees, 5e-3),
             qPrintable(cell("advanceMeasured", 0)));
    // Newton: L = r0² · 0.9 · r0^(−3/2), E = v²/2 − 1/r0 with v = L / r0; the ellipse closes.
    const double newtonL = 0.9 * std::sqrt(15.0);
    QVERIFY2(near(leadingNumber(cell("L", 1)), newtonL, 1e-6), qPrintable(cell("L", 1)));
    QVERIFY2(near(leadingNumber(cell("E", 1)), newtonL * newtonL / (2 * 225) - 1 / 15.0, 1e-6),
             qPrintable(cell("E", 1)));
    QCOMPARE(cell("advanceExact", 1), QStringLiteral("0° per orbit"));
    // Newton's turning points: 15 and the other root of E = L²/2r² − 1/r.
    const double newtonE = newtonL * newtonL / (2 * 225) - 1 / 15.0;
    const double inner = (-1 + std::sqrt(1 + 2 * newtonE * newtonL * newtonL)) / (2 * newtonE);
    QVERIFY2(near(leadingNumber(cell("turningPoints", 1)), std::min(inner, 15.0), 1e-6),
             qPrintable(cell("turningPoints", 1)));
    QCOMPARE(cell("ended", 0), QStringLiteral("not ended"));
    QCOMPARE(cell("ended", 1), QStringLiteral("not ended"));
    // Both columns in view, as far as the screen lets the window grow.
    int columns = 0;
    for (int column = 0; column < table.columnCount(); ++column)
        columns += table.columnWidth(column);
    const QRect screen = m_data->screen()->availableGeometry();
    QTRY_VERIFY2(columns <= table.viewport()->width() || m_data->frameGeometry().right() >= screen.right(),
                 qPrintable(QStringLiteral("%1 of %2").arg(table.viewport()->width()).arg(columns)));
}

QTEST_MAIN(TestOrbitData)
#include "tst_orbitdata.moc"
