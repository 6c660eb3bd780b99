#include "sim/MeasuredFrequencies.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

// The polynomial of degree four through f(−2), f(−1), f(0), f(1), f(2), as f(0) + its
// coefficients of s, s², s³ and s⁴ (the centred differences of five points).
struct Quartic {
    double c0, c1, c2, c3, c4;

    explicit Quartic(const std::array<double, 5>& f)
        : c0(f[2]),
          c1((f[0] - 8 * f[1] + 8 * f[3] - f[4]) / 12),
          c2((-f[0] + 16 * f[1] - 30 * f[2] + 16 * f[3] - f[4]) / 24),
          c3((-f[0] + 2 * f[1] - 2 * f[3] + f[4]) / 12),
          c4((f[0] - 4 * f[1] + 6 * f[2] - 4 * f[3] + f[4]) / 24)
    {
    }
    double operator()(double s) const { return c0 + s * (c1 + s * (c2 + s * (c3 + s * c4))); }
    double slope(double s) const { return c1 + s * (2 * c2 + s * (3 * c3 + s * 4 * c4)); }
    double curvature(double s) const { return 2 * c2 + s * (6 * c3 + s * 12 * c4); }
};

// Where the quartic's slope vanishes near the middle sample, a least value there: Newton's
// method from the parabola's vertex, within the two steps either side.
double leastAt(const Quartic& q)
{
    double s = q.c2 > 0 ? std::clamp(-q.c1 / (2 * q.c2), -1.0, 1.0) : 0;
    for (int i = 0; i < 8; ++i) {
        const double curvature = q.curvature(s);
        if (!(curvature > 0))
            break;
        s = std::clamp(s - q.slope(s) / curvature, -1.0, 1.0);
    }
    return s;
}

// The quartic's zero between s = −1, where it is below 0, and s = 0, where it is not: by
// bisection, to the last bits of the step.
double zeroAt(const Quartic& q)
{
    double below = -1;
    double above = 0;
    for (int i = 0; i < 60; ++i) {
        const double middle = 0.5 * (below + above);
        (q(middle) < 0 ? below : above) = middle;
    }
    return 0.5 * (below + above);
}

// The weighted Birkhoff mean of the intervals between successive events, d(a, b) each.
template <typename Events, typename Difference>
double weightedMean(const Events& events, Difference d)
{
    const std::size_t intervals = events.size() - 1;
    double sum = 0;
    double weights = 0;
    for (std::size_t k = 0; k < intervals; ++k) {
        const double s = (double(k) + 0.5) / double(intervals);
        const double w = std::exp(-1 / (s * (1 - s)));
        sum += w * d(events[k], events[k + 1]);
        weights += w;
    }
    return sum / weights;
}

} // namespace

MeasuredFrequencies::MeasuredFrequencies(const InclinedKerr::Orbit& orbit)
    : m_radial(orbit.shape.e >= minEccentricity),
      m_polar(orbit.zMinus > 0),
      m_sign(orbit.shape.x > 0 ? 1 : (orbit.shape.x < 0 ? -1 : 0))
{
}

void MeasuredFrequencies::add(const InclinedOrbit::State& state)
{
    std::rotate(m_last.begin(), m_last.begin() + 1, m_last.end());
    m_last.back() = {state.lambda, state.t, state.phi, state.r, state.z};
    if (m_count == 0)
        m_first = m_last.back();
    if (++m_count >= m_last.size())
        findEvents();
}

void MeasuredFrequencies::findEvents()
{
    const auto column = [this](double Sample::*member) {
        std::array<double, 5> values{};
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = m_last[i].*member;
        return Quartic(values);
    };
    // The middle state's λ and the step: the states are a step apart.
    const double step = (m_last[4].lambda - m_last[0].lambda) / 4;
    const auto event = [&](double s) {
        return Event{m_last[2].lambda + s * step, column(&Sample::t)(s), column(&Sample::phi)(s)};
    };
    const std::array<Sample, 5>& f = m_last;
    if (m_radial && f[1].r > f[2].r && f[2].r <= f[3].r)
        m_periapses.push_back(event(leastAt(column(&Sample::r))));
    if (m_polar && f[1].z < 0 && f[2].z >= 0)
        m_nodes.push_back(event(zeroAt(column(&Sample::z))));
}

MeasuredFrequencies::Measured MeasuredFrequencies::measured() const
{
    Measured m;
    m.periapses = m_periapses.size();
    m.nodes = m_nodes.size();
    const auto dt = [](const Event& a, const Event& b) { return b.t - a.t; };
    const auto dphi = [](const Event& a, const Event& b) { return b.phi - a.phi; };
    // A motion's period in λ: its events are exactly that far apart, whatever the other does.
    const auto minoPeriod = [](const std::vector<Event>& events) {
        return (events.back().lambda - events.front().lambda) / double(events.size() - 1);
    };
    const bool radial = m.periapses >= 2;
    const bool polar = m.nodes >= 2;
    // Γ, t's mean rate in λ, from the events whose intervals the other motion hurries least.
    std::optional<double> gamma;
    if (radial)
        m.minoRadialPeriod = minoPeriod(m_periapses);
    if (polar)
        m.minoPolarPeriod = minoPeriod(m_nodes);
    if (radial) {
        const double period = weightedMean(m_periapses, dt);
        m.omegaR = 2 * pi / period;
        gamma = period / *m.minoRadialPeriod;
        if (!m_polar)
            m.omegaPhi = weightedMean(m_periapses, dphi) / period;
    } else if (polar && !m_radial) {
        gamma = weightedMean(m_nodes, dt) / *m.minoPolarPeriod;
    }
    if (polar && gamma) {
        const double polarPeriod = *m.minoPolarPeriod;
        const double turn = weightedMean(m_nodes, dphi);
        m.omegaTheta = 2 * pi / (*gamma * polarPeriod);
        m.omegaPhi = turn / (*gamma * polarPeriod);
        m.nodalPrecession = turn - 2 * pi * m_sign;
    }
    if (!m_radial && !m_polar && m_count >= 2 && m_last.back().t > m_first.t)
        m.omegaPhi = (m_last.back().phi - m_first.phi) / (m_last.back().t - m_first.t);
    return m;
}
