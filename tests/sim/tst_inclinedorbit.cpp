#include "InclinedReference.h"

#include "sim/InclinedKerr.h"
#include "sim/InclinedOrbit.h"
#include "sim/OrbitPhysics.h"

#include <QTest>

#include <array>
#include <cmath>
#include <numbers>

using InclinedKerr::Orbit;

namespace {

constexpr double pi = std::numbers::pi;

QString text(double value) { return QString::number(value, 'g', 17); }

// The same geodesic integrated the textbook way, as the tests' own reference: r and z = cos θ by
// their second-order equations in Mino time, d²r/dλ² = R'(r)/2 and d²z/dλ² = Z'(z)/2, which pass
// the turning points without noticing them, with
//   R = (E² − 1)r⁴ + 2r³ + (a²(E² − 1) − L² − Q)r² + 2((L − aE)² + Q)r − a²Q,
//   Z = Q − (Q + L² + β)z² + βz⁴,
//   dt/dλ = E·((r² + a²)²/Δ − a²(1 − z²)) + aL·(1 − (r² + a²)/Δ),
//   dφ/dλ = a·(E(r² + a²) − aL)/Δ − aE + L/(1 − z²),   dτ/dλ = r² + a²z²,
// by the classical fourth-order Runge–Kutta method in fixed steps, from the periapsis on the
// ascending node: r = r_p, dr/dλ = 0, z = 0, dz/dλ = √Q.
class Reference {
public:
    using State = std::array<long double, 7>; // r, r', z, z', t, φ, τ

    explicit Reference(const Orbit& o) : m_o(o), m_y{o.periapsis, 0, 0, std::sqrt((long double)o.Q), 0, 0, 0}
    {
    }

    const State& advance(long double span, int steps)
    {
        const long double h = span / steps;
        for (int i = 0; i < steps; ++i) {
            const State k1 = rates(m_y);
            const State k2 = rates(shifted(m_y, k1, h / 2));
            const State k3 = rates(shifted(m_y, k2, h / 2));
            const State k4 = rates(shifted(m_y, k3, h));
            for (std::size_t j = 0; j < m_y.size(); ++j)
                m_y[j] += h / 6 * (k1[j] + 2 * k2[j] + 2 * k3[j] + k4[j]);
        }
        return m_y;
    }

private:
    static State shifted(const State& y, const State& k, long double h)
    {
        State s = y;
        for (std::size_t j = 0; j < s.size(); ++j)
            s[j] += h * k[j];
        return s;
    }

    State rates(const State& y) const
    {
        const long double a = m_o.shape.a, E = m_o.E, L = m_o.L, Q = m_o.Q;
        const long double E2 = E * E;
        const long double beta = a * a * (1 - E2);
        const long double r = y[0], z = y[2];
        const long double w = r * r + a * a;
        const long double delta = r * r - 2 * r + a * a;
        const long double halfRPrime = 2 * (E2 - 1) * r * r * r + 3 * r * r
                                       + (a * a * (E2 - 1) - L * L - Q) * r + ((L - a * E) * (L - a * E) + Q);
        const long double halfZPrime = -(Q + L * L + beta) * z + 2 * beta * z * z * z;
        const long double sin2 = 1 - z * z;
        return {y[1],
                halfRPrime,
                y[3],
                halfZPrime,
                E * (w * w / delta - a * a * sin2) + a * L * (1 - w / delta),
                a * (E * w - a * L) / delta - a * E + (L == 0 ? 0 : L / sin2),
                r * r + a * a * z * z};
    }

    Orbit m_o;
    State m_y;
};

} // namespace

class TestInclinedOrbit : public QObject {
    Q_OBJECT

private slots:
    void followsTheReference_data();
    void followsTheReference();
    void keepsItsConstants_data();
    void keepsItsConstants();
    void anglesCloseAfterTheirPeriods();
    void equatorialTurnIsTodaysAdvance_data();
    void equatorialTurnIsTodaysAdvance();
    void withoutSpinThePlaneStands();
};

void TestInclinedOrbit::followsTheReference_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("e");
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("steps"); // the reference's steps per radial period
    QTest::newRow("documentation example") << 0.9 << 10.0 << 0.1 << 0.5 << 7000;
    QTest::newRow("retrograde, eccentric") << 0.7 << 12.0 << 0.5 << -0.4 << 7000;
    QTest::newRow("close in, fast spin") << 0.99 << 4.0 << 0.2 << 0.9 << 7000;
    // Φ_θ = L/(1 − z²) peaks near the poles, to ℓ/x over a span of about x/ℓ in λ: the
    // reference's fixed steps must be a few hundred times shorter than that.
    QTest::newRow("nearly polar") << 0.5 << 15.0 << 0.3 << 0.05 << 140000;
}

// Over three radial periods, at 21 points that fall at every phase of both motions, t, r, θ, φ
// and τ agree with the reference's. The reference's error is about 1e-13 of the values at its
// steps; the orbit's tolerance is 1e-12 per period.
void TestInclinedOrbit::followsTheReference()
{
    QFETCH(double, a);
    QFETCH(double, p);
    QFETCH(double, e);
    QFETCH(double, x);
    QFETCH(int, steps);
    const Orbit o = solvedOrbit(a, p, e, x);
    InclinedOrbit orbit(o);
    Reference reference(o);
    const double span = referenceRadialPeriod(o) / 7;
    double worst = 0;
    for (int k = 1; k <= 21; ++k) {
        const auto& y = reference.advance(span, steps / 7);
        const InclinedOrbit::State s = orbit.at(k * span);
        const std::array<double, 5> mine{s.r, std::cos(s.theta), s.t, s.phi, s.tau};
        const std::array<double, 5> theirs{double(y[0]), double(y[2]), double(y[4]), double(y[5]),
                                           double(y[6])};
        for (std::size_t i = 0; i < mine.size(); ++i)
            worst = std::max(worst, std::abs(mine[i] - theirs[i]) / (1 + std::abs(theirs[i])));
    }
    QVERIFY2(worst < 1e-11, qPrintable(text(worst)));
}

void TestInclinedOrbit::keepsItsConstants_data() { followsTheReference_data(); }

// E, L and Q worked back from each state's four-velocity through the Kerr metric, and the
// velocity's norm −1: what holds the angles' rates and their signs to the geodesic.
//   g_tt = −(1 − 2r/Σ), g_tφ = −2ar·sin²θ/Σ, g_φφ = (r² + a² + 2a²r·sin²θ/Σ)·sin²θ, g_rr = Σ/Δ,
//   g_θθ = Σ; E = −(g_tt·u^t + g_tφ·u^φ), L = g_tφ·u^t + g_φφ·u^φ,
//   Q = (Σ·u^θ)² + cos²θ·(a²(1 − E²) + L²/sin²θ).
void TestInclinedOrbit::keepsItsConstants()
{
    QFETCH(double, a);
    QFETCH(double, p);
    QFETCH(double, e);
    QFETCH(double, x);
    const Orbit o = solvedOrbit(a, p, e, x);
    InclinedOrbit orbit(o);
    const double span = referenceRadialPeriod(o) / 13;
    for (int k = 1; k <= 40; ++k) {
        const InclinedOrbit::State s = orbit.at(k * span);
        const InclinedOrbit::FourVelocity u = orbit.fourVelocity(s);
        const double r = s.r, c = std::cos(s.theta), sin2 = 1 - c * c;
        const double sigma = r * r + a * a * c * c;
        const double delta = r * r - 2 * r + a * a;
        const double gtt = -(1 - 2 * r / sigma), gtp = -2 * a * r * sin2 / sigma;
        const double gpp = (r * r + a * a + 2 * a * a * r * sin2 / sigma) * sin2;
        const double E = -(gtt * u.t + gtp * u.phi);
        const double L = gtp * u.t + gpp * u.phi;
        const double Q = sigma * sigma * u.theta * u.theta + c * c * (a * a * (1 - E * E) + L * L / sin2);
        const double norm = gtt * u.t * u.t + 2 * gtp * u.t * u.phi + gpp * u.phi * u.phi
                            + sigma / delta * u.r * u.r + sigma * u.theta * u.theta;
        QVERIFY2(std::abs(E - o.E) < 1e-13, qPrintable(text(E - o.E)));
        QVERIFY2(std::abs(L - o.L) < 1e-12 * (1 + std::abs(o.L)), qPrintable(text(L - o.L)));
        QVERIFY2(std::abs(Q - o.Q) < 1e-12 * (1 + o.Q), qPrintable(text(Q - o.Q)));
        QVERIFY2(std::abs(norm + 1) < 1e-12, qPrintable(text(norm + 1)));
    }
}

// After a Mino radial period χ has turned once and r is back at the periapsis; after a polar
// period ψ has, and the orbit crosses the equator upwards again.
void TestInclinedOrbit::anglesCloseAfterTheirPeriods()
{
    const Orbit o = solvedOrbit(0.9, 10, 0.3, 0.5);
    const double radial = referenceRadialPeriod(o);
    const double polar = referencePolarPeriod(o);
    QVERIFY(polar < radial);
    InclinedOrbit orbit(o);
    const InclinedOrbit::State afterPolar = orbit.at(polar);
    QVERIFY2(std::abs(afterPolar.psi - 2 * pi) < 1e-11, qPrintable(text(afterPolar.psi - 2 * pi)));
    QVERIFY(std::abs(std::cos(afterPolar.theta)) < 1e-11);
    const InclinedOrbit::State afterRadial = orbit.at(radial);
    QVERIFY2(std::abs(afterRadial.chi - 2 * pi) < 1e-11, qPrintable(text(afterRadial.chi - 2 * pi)));
    QVERIFY(std::abs(afterRadial.r - o.periapsis) < 1e-10);
}

void TestInclinedOrbit::equatorialTurnIsTodaysAdvance_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("p");
    QTest::newRow("prograde") << 0.9 << 1.0 << 9.0;
    QTest::newRow("retrograde") << 0.9 << -1.0 << 14.0;
}

// In the equatorial plane, from periapsis to periapsis the azimuth sweeps a turn and today's
// exact advance, in the direction of motion.
void TestInclinedOrbit::equatorialTurnIsTodaysAdvance()
{
    QFETCH(double, a);
    QFETCH(double, x);
    QFETCH(double, p);
    const Orbit o = solvedOrbit(a, p, 0.4, x);
    const auto advance = OrbitPhysics::exactAdvance({Model::Kerr, a, o.E, o.L, o.periapsis});
    QVERIFY(advance);
    InclinedOrbit orbit(o);
    const InclinedOrbit::State s = orbit.at(referenceRadialPeriod(o));
    QVERIFY2(std::abs(x * s.phi - (2 * pi + *advance)) < 1e-10,
             qPrintable(text(x * s.phi - 2 * pi - *advance)));
    QCOMPARE(std::cos(s.theta), 0.0);
}

// At a = 0 the orbit keeps the plane through the x axis tilted by θ_inc = arccos x: every point
// has z·cos θ_inc = y·sin θ_inc, and one polar period is one turn in φ.
void TestInclinedOrbit::withoutSpinThePlaneStands()
{
    const double x = 0.6;
    const Orbit o = solvedOrbit(0, 12, 0.4, x);
    const double sinInc = std::sqrt(1 - x * x);
    InclinedOrbit orbit(o);
    const double polar = referencePolarPeriod(o);
    for (int k = 1; k <= 50; ++k) {
        const InclinedOrbit::State s = orbit.at(k * polar / 5);
        const Cartesian c = cartesian(s);
        QVERIFY2(std::abs(c.z * x - c.y * sinInc) < 1e-10 * s.r, qPrintable(text(c.z * x - c.y * sinInc)));
        if (k % 5 == 0)
            QVERIFY2(std::abs(s.phi - 2 * pi * k / 5) < 1e-9 * k, qPrintable(text(s.phi - 2 * pi * k / 5)));
    }
}

QTEST_APPLESS_MAIN(TestInclinedOrbit)
#include "tst_inclinedorbit.moc"
