#include "RecordingOrbitHost.h"

#include "sim/ConservedStart.h"
#include "sim/Math.h"
#include "sim/NewtonianTwin.h"
#include "sim/OrbitPhysics.h"
#include "sim/OrbitStart.h"
#include "sim/RadialMotion.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <optional>

Q_DECLARE_METATYPE(OrbitStart)
Q_DECLARE_METATYPE(StartProblem)
Q_DECLARE_METATYPE(std::optional<double>)

namespace {

// The equatorial Kerr metric in Boyer–Lindquist coordinates (θ = π/2), written out here from
// the line element, not from the code under test:
//   g_tt = −(1 − 2/r), g_tφ = −2a/r, g_φφ = r² + a² + 2a²/r, g_rr = r²/Δ,
//   Δ = r² − 2r + a² = (r − r₊)(r − r₋), r± = 1 ± √(1 − a²)
// (the factors keep Δ's digits beside a horizon). The particle's four-velocity from its
// constants, u_t = −E and u_φ = L, raised with the inverse of the (t, φ) block, whose
// determinant g_tt·g_φφ − g_tφ² is −Δ on the equator, and u^r = dr/dτ. Returns g_μν u^μ u^ν, which is −1 for
// a particle; and u^φ, its dφ/dτ.
struct Normalisation {
    double norm;
    double terms; // the sum of its terms' magnitudes, which its rounding scales with
    double uPhi;
};

Normalisation normalisation(double r, double a, double E, double L, double ur)
{
    const double gtt = -(1 - 2 / r);
    const double gtphi = -2 * a / r;
    const double gphiphi = r * r + a * a + 2 * a * a / r;
    const double root = std::sqrt((1 - a) * (1 + a));
    const double delta = (r - (1 + root)) * (r - (1 - root));
    const double det = -delta;
    const double ut = (gphiphi * -E - gtphi * L) / det;
    const double uphi = (-gtphi * -E + gtt * L) / det;
    const double radial = r * r / delta * ur * ur;
    // The raised components are differences of terms as large as these, beside the horizon too.
    const double terms = ((std::abs(gphiphi * E) + std::abs(gtphi * L)) * std::abs(E)
                          + (std::abs(gtphi * E) + std::abs(gtt * L)) * std::abs(L))
                             / delta
                         + radial;
    return {-E * ut + L * uphi + radial, terms, uphi};
}

Math startedBy(double r0, double a, bool newton, double L, std::optional<double> E, RecordingOrbitHost& host,
               std::int64_t tdiv = 100)
{
    Math sim;
    sim.SetHost(&host);
    sim.SetStart({.r0 = r0, .spin = a, .newton = newton, .tdiv = tdiv, .L = L, .E = E});
    sim.InitVals();
    return sim;
}

} // namespace

class TestConservedStart : public QObject {
    Q_OBJECT

private slots:
    void particleOnTheMetric_data();
    void particleOnTheMetric();
    void closedForms_data();
    void closedForms();
    void sameAsTheFractionsStart_data();
    void sameAsTheFractionsStart();
    void stepWhereNoCircleExists();
    void refused_data();
    void refused();
    void failedStartChangesNothing();
    void radialDropInKerrKeepsNoAngularMomentum();
    void newtonianTwin_data();
    void newtonianTwin();
    void noTwinOfAStartThatCannotRun();
};

// Every start the relativistic models accept is a particle: the metric's own normalisation holds
// for its E, L and radial velocity, and its dφ/dτ is the metric's u^φ.
void TestConservedStart::particleOnTheMetric_data()
{
    QTest::addColumn<double>("r0");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("L");
    QTest::addColumn<std::optional<double>>("E");

    const std::optional<double> rest;
    QTest::newRow("schwarzschild at rest") << 10.0 << 0.0 << 4.0 << rest;
    QTest::newRow("schwarzschild drop inside the photon orbit") << 2.5 << 0.0 << 0.0 << rest;
    QTest::newRow("schwarzschild from afar") << 20.0 << 0.0 << 4.5 << std::optional<double>(1.0);
    QTest::newRow("kerr prograde at rest") << 8.0 << 0.9 << 3.2 << rest;
    QTest::newRow("kerr retrograde at rest") << 8.0 << 0.9 << -3.9 << rest;
    QTest::newRow("kerr drop in the ergosphere") << 1.8 << 0.9 << 0.0 << rest;
    QTest::newRow("kerr retrograde in the ergosphere") << 1.6 << 0.99 << -2.0 << rest;
    QTest::newRow("kerr moving in") << 12.0 << 0.5 << 3.0 << std::optional<double>(0.99);
    QTest::newRow("extremal near the horizon") << 1.01 << 1.0 << 1.2 << rest;
}

void TestConservedStart::particleOnTheMetric()
{
    QFETCH(double, r0);
    QFETCH(double, a);
    QFETCH(double, L);
    QFETCH(std::optional<double>, E);
    const ConservedStart::Outcome start = ConservedStart::values(r0, a, 1, L, E);
    QVERIFY2(start.check.ok(), start.check.message.c_str());
    const ConservedStart::Values& v = start.values;
    QVERIFY(v.v0 <= 0);
    if (!E)
        QCOMPARE(v.v0, 0.0);
    else
        QCOMPARE(v.E, *E);
    const Normalisation n = normalisation(r0, a, v.E, L, v.v0);
    // A few units of rounding of its terms, which grow as 1/Δ beside the horizon.
    QVERIFY2(std::abs(n.norm + 1) < 8 * std::numeric_limits<double>::epsilon() * n.terms,
             QByteArray::number(n.norm + 1).constData());
    QVERIFY(std::abs(v.Omega - n.uPhi) < 1e-14 * (std::abs(n.uPhi) + 1e-300 + std::abs(L) / (r0 * r0)));
    // And the potential of OrbitPhysics sees the same start: E at rest is its effective potential.
    if (!E)
        QVERIFY(std::abs(v.E - OrbitPhysics::effectivePotential(modelOf(1, a), a, L, r0)) < 1e-14);
}

// Closed forms the test knows by heart: a drop from rest without spin, √(1 − 2/r0); a drop in
// Kerr, where B = 0 leaves E² = (Δ/r²)/A; Newton's classical energy read off as v²/2 − 1/r0 +
// L²/(2r0²).
void TestConservedStart::closedForms_data()
{
    QTest::addColumn<double>("r0");
    QTest::addColumn<double>("a");
    QTest::addColumn<bool>("newton");
    QTest::addColumn<double>("L");
    QTest::addColumn<std::optional<double>>("E");
    QTest::addColumn<double>("energy");
    QTest::addColumn<double>("speed"); // |dr/dτ| at r0

    const std::optional<double> rest;
    QTest::newRow("release at 2.5") << 2.5 << 0.0 << false << 0.0 << rest << std::sqrt(1 - 2 / 2.5) << 0.0;
    QTest::newRow("release at 15") << 15.0 << 0.0 << false << 0.0 << rest << std::sqrt(1 - 2 / 15.0) << 0.0;
    const double u = 1 / 15.0;
    const double a = 0.9;
    QTest::newRow("kerr drop") << 15.0 << a << false << 0.0 << rest
                               << std::sqrt((1 - 2 * u + a * a * u * u)
                                            / (1 + a * a * u * u + 2 * a * a * u * u * u))
                               << 0.0;
    // E = 1, L = 0: dr/dτ = −√(2/r0), a fall from rest at infinity, as in Newton.
    QTest::newRow("fall from infinity")
        << 8.0 << 0.0 << false << 0.0 << std::optional<double>(1.0) << 1.0 << std::sqrt(2 / 8.0);
    QTest::newRow("newton at rest") << 10.0 << 0.0 << true << 3.0 << rest << std::sqrt(1 + 0.09) << 0.0;
    QTest::newRow("newton moving") << 10.0 << 0.0 << true << 3.0 << std::optional<double>(-0.02)
                                   << std::sqrt(1 + 0.09) << std::sqrt(2 * (-0.02 + 0.1 - 9 / 200.0));
}

void TestConservedStart::closedForms()
{
    QFETCH(double, r0);
    QFETCH(double, a);
    QFETCH(bool, newton);
    QFETCH(double, L);
    QFETCH(std::optional<double>, E);
    QFETCH(double, energy);
    QFETCH(double, speed);
    const ConservedStart::Outcome start = ConservedStart::values(r0, a, newton ? 0 : 1, L, E);
    QVERIFY2(start.check.ok(), start.check.message.c_str());
    QVERIFY(std::abs(start.values.E - energy) < 4e-16 * energy);
    QVERIFY(std::abs(-start.values.v0 - speed) < 1e-15 * (speed + 1));
    if (newton) {
        const Math sim = [&] {
            RecordingOrbitHost host;
            return startedBy(r0, 0, true, L, E, host);
        }();
        const double classical = OrbitPhysics::orbitEnergy(OrbitPhysics::currentOrbit(sim));
        QVERIFY(std::abs(classical - E.value_or(-1 / r0 + L * L / (2 * r0 * r0))) < 1e-16);
    }
}

// The L that a start from the circular-speed fraction leaves, given back as a start by L: the
// same E to its last digits, the same step to the bit, no radial velocity, and so the same run.
void TestConservedStart::sameAsTheFractionsStart_data()
{
    QTest::addColumn<double>("r0");
    QTest::addColumn<double>("omFrac");
    QTest::addColumn<double>("a");
    QTest::addColumn<bool>("newton");

    QTest::newRow("precessing ellipse") << 15.0 << 0.9 << 0.0 << false;
    QTest::newRow("kerr prograde") << 10.0 << 0.8 << 0.9 << false;
    QTest::newRow("kerr retrograde") << 10.0 << -0.8 << 0.9 << false;
    QTest::newRow("newton") << 15.0 << 0.9 << 0.0 << true;
}

void TestConservedStart::sameAsTheFractionsStart()
{
    QFETCH(double, r0);
    QFETCH(double, omFrac);
    QFETCH(double, a);
    QFETCH(bool, newton);
    RecordingOrbitHost host;
    Math byFraction;
    byFraction.SetHost(&host);
    byFraction.SetStart({r0, omFrac, a, newton, 1000});
    byFraction.InitVals();
    const Math byL = startedBy(r0, a, newton, byFraction.L, {}, host, 1000);
    QVERIFY(!byL.bad);
    QCOMPARE(byL.dtau, byFraction.dtau);
    QVERIFY(std::abs(byL.E - byFraction.E) < 4e-16);
    QCOMPARE(byL.v0, 0.0);
    QCOMPARE(byL.rp, byL.rn);
    Math a1 = byFraction;
    Math a2 = byL;
    for (int i = 0; i < 2000; ++i) {
        a1.DoOne();
        a2.DoOne();
    }
    QVERIFY(std::abs(a1.rn - a2.rn) < 1e-9 * r0);
}

// Where no circle exists at r0 the step is Kepler's period at r0 over tdiv, as ConservedStart.h
// says: at r0 = 2.5, 2π·2.5^(3/2)/100 with the window's 2π; the release from rest there runs to
// the centre.
void TestConservedStart::stepWhereNoCircleExists()
{
    RecordingOrbitHost host;
    Math sim = startedBy(2.5, 0, false, 0, {}, host);
    QVERIFY(!sim.bad);
    QCOMPARE(sim.dtau, Math::windowTwoPi / (1 / std::sqrt(2.5 * 2.5 * 2.5)) / 100);
    QCOMPARE(sim.E, std::sqrt(1 - 2 / 2.5));
    int steps = 0;
    while (!sim.bad && steps < 1000) {
        sim.DoOne();
        ++steps;
    }
    QCOMPARE(sim.ended, Math::OrbitEnd::FellToCentre);
    // The cycloid's time to the centre, π/2·√(r0³/2) = 4.39, is about 18 of these steps.
    QVERIFY(steps >= 15 && steps <= 21);
}

void TestConservedStart::refused_data()
{
    QTest::addColumn<double>("r0");
    QTest::addColumn<double>("a");
    QTest::addColumn<bool>("newton");
    QTest::addColumn<std::optional<double>>("L");
    QTest::addColumn<std::optional<double>>("E");
    QTest::addColumn<StartProblem>("problem");
    QTest::addColumn<QString>("message");

    const std::optional<double> none;
    QTest::newRow("E alone")
        << 10.0 << 0.0 << false << none << std::optional<double>(0.95) << StartProblem::EnergyWithoutL
        << "E alone fixes no orbit at r0: give L with it (or start from the angular speed).";
    QTest::newRow("on the horizon")
        << 2.0 << 0.0 << false << std::optional<double>(1.0) << none << StartProblem::InsideHorizon
        << "No start by L at r = 2: it is on or inside the horizon (r > 2 for a start by L).";
    QTest::newRow("inside the kerr horizon")
        << 1.2 << 0.9 << false << std::optional<double>(1.0) << none << StartProblem::InsideHorizon
        << "No start by L at r = 1.2: it is on or inside the horizon (r > 1.4359 for a start by L with a = "
           "0.9).";
    QTest::newRow("below the potential") << 10.0 << 0.0 << false << std::optional<double>(4.0)
                                         << std::optional<double>(0.9) << StartProblem::BelowPotential
                                         << "E = 0.9 is below the least energy at r = 10 for L = 4, "
                                            "0.9633275663033837: the particle cannot be there.";
    QTest::newRow("newton below the potential")
        << 10.0 << 0.0 << true << std::optional<double>(0.0) << std::optional<double>(-0.2)
        << StartProblem::BelowPotential
        << "E = -0.2 is below the least energy at r = 10 for L = 0, -0.1: the particle cannot be there.";
    QTest::newRow("first step overflows")
        << 1e-75 << 0.0 << true << std::optional<double>(1e50) << none << StartProblem::NotFinite
        << "The start's energy, radial velocity or first step is not finite at r = 1e-75.";
    QTest::newRow("L out of range") << 10.0 << 0.0 << false << std::optional<double>(1e80) << none
                                    << StartProblem::OutOfRange
                                    << "The angular momentum L must be from -1e75 to 1e75.";
}

void TestConservedStart::refused()
{
    QFETCH(double, r0);
    QFETCH(double, a);
    QFETCH(bool, newton);
    QFETCH(std::optional<double>, L);
    QFETCH(std::optional<double>, E);
    QFETCH(StartProblem, problem);
    QFETCH(QString, message);
    const StartCheck check = checkStart({.r0 = r0, .spin = a, .newton = newton, .L = L, .E = E});
    QCOMPARE(check.problem, problem);
    QCOMPARE(QString::fromStdString(check.message), message);
}

// A start that cannot run fails before its message shows, and keeps the previous run's values,
// as a start without a circle does.
void TestConservedStart::failedStartChangesNothing()
{
    RecordingOrbitHost host;
    Math sim = startedBy(10, 0, false, 4, {}, host);
    host.messages.clear();
    RecordingOrbitHost watching(&sim);
    sim.SetHost(&watching);
    const double E = sim.E;
    sim.startE = 0.5;
    sim.InitVals();
    QVERIFY(sim.bad);
    QCOMPARE(sim.ended, Math::OrbitEnd::CannotStart);
    QVERIFY(watching.badDuringMessage);
    QCOMPARE(int(watching.messages.size()), 1);
    QCOMPARE(sim.E, E);
    QVERIFY(watching.appended.empty());
}

// The drop that a fraction 0 never gave in Kerr: L = 0 exactly, and the frame dragging alone
// turns the particle, prograde, on its way in.
void TestConservedStart::radialDropInKerrKeepsNoAngularMomentum()
{
    RecordingOrbitHost host;
    Math byFraction;
    byFraction.SetHost(&host);
    byFraction.SetStart({15, 0, 0.9, false, 100});
    byFraction.InitVals();
    QVERIFY(byFraction.L < -0.1); // what the fraction 0 gives: not a drop without L
    Math sim = startedBy(15, 0.9, false, 0, {}, host);
    QCOMPARE(sim.L, 0.0);
    QCOMPARE(RadialMotion::classify(OrbitPhysics::currentOrbit(sim)).kind,
             RadialMotion::OrbitClass::Plunging);
    while (!sim.bad)
        sim.DoOne();
    QCOMPARE(sim.ended, Math::OrbitEnd::CrossedHorizon);
    QVERIFY(sim.phi > 0.1);
    QCOMPARE(sim.L, 0.0);
}

// The twin keeps r0, L and the radial speed at r0, and nothing of the spin: at r0 = 15 and 0.9 of
// the circular speed relativity's L is 3.897, where Newton's own 0.9 would give
// 0.9·√15 = 3.486.
void TestConservedStart::newtonianTwin_data()
{
    QTest::addColumn<OrbitStart>("start");
    QTest::addColumn<double>("L"); // the start's, as the test works it out

    const double a = 0.5;
    const double r = 15;
    // L of the circle-fraction start from the metric: Ω = 0.9/√(r³ − 3r² + 2a·r^(3/2)), at rest,
    // L = g_tφ·u^t + g_φφ·Ω with u^t = (g_φφ·Ω² + 1)/(E − g_tφ·Ω), E² = Δ·Ω² + 1 − 2/r.
    const auto fractionL = [](double r0, double frac, double spin) {
        const double omega = frac / std::sqrt(r0 * r0 * r0 - 3 * r0 * r0 + 2 * spin * r0 * std::sqrt(r0));
        const double E = std::sqrt((r0 * r0 - 2 * r0 + spin * spin) * omega * omega + 1 - 2 / r0);
        const double gtphi = -2 * spin / r0;
        const double gphiphi = r0 * r0 + spin * spin + 2 * spin * spin / r0;
        return gtphi * (gphiphi * omega * omega + 1) / (E - gtphi * omega) + gphiphi * omega;
    };
    QTest::newRow("precessing ellipse") << OrbitStart{15, 0.9, 0, false, 1000} << fractionL(r, 0.9, 0);
    QTest::newRow("kerr") << OrbitStart{15, 0.9, a, false, 1000} << fractionL(r, 0.9, a);
    QTest::newRow("by L") << OrbitStart{.r0 = 2.5, .L = 1.5} << 1.5;
    QTest::newRow("by L and E") << OrbitStart{.r0 = 30, .L = 4.5, .E = 1} << 4.5;
    QTest::newRow("newton") << OrbitStart{15, 0.9, 0, true, 1000} << 0.9 * std::sqrt(15.0);
}

void TestConservedStart::newtonianTwin()
{
    QFETCH(OrbitStart, start);
    QFETCH(double, L);
    const std::optional<OrbitStart> twin = NewtonianTwin::of(start);
    QVERIFY(twin);
    QVERIFY(twin->newton);
    QCOMPARE(twin->spin, 0.0);
    QCOMPARE(twin->r0, start.r0);
    QCOMPARE(twin->tdiv, start.tdiv);
    QVERIFY(twin->L);
    QVERIFY(std::abs(*twin->L - L) < 1e-14 * std::abs(L));
    QVERIFY(checkStart(*twin).ok());
    const double v0 = start.L ? ConservedStart::values(start).values.v0 : 0;
    QVERIFY(std::abs(ConservedStart::values(*twin).values.v0 - v0) < 1e-14 * (1 + std::abs(v0)));
    QCOMPARE(twin->E.has_value(), v0 != 0);
}

void TestConservedStart::noTwinOfAStartThatCannotRun()
{
    QVERIFY(!NewtonianTwin::of(OrbitStart{2.5, 0.5, 0, false, 100}));
    QVERIFY(!NewtonianTwin::of(OrbitStart{.r0 = 1.9, .L = 1}));
}

QTEST_APPLESS_MAIN(TestConservedStart)
#include "tst_conservedstart.moc"
