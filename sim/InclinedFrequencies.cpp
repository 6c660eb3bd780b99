#include "sim/InclinedFrequencies.h"

#include "sim/MinoMotion.h"

#include <array>
#include <cmath>
#include <numbers>

namespace InclinedFrequencies {

namespace {

constexpr double pi = std::numbers::pi;

// ∫₀^length of each component of f, for an f that is smooth, periodic with period 2·length and
// even, so that the trapezoid sum on [0, length] is the periodic one and converges
// geometrically. The spacing halves until no component moves by more than rounding of its
// integrand's magnitude, up to 2^20 intervals.
template <std::size_t N, typename F>
std::array<double, N> evenPeriodicIntegral(F f, double length)
{
    std::array<long double, N> sum{};
    std::array<long double, N> magnitude{};
    const auto add = [&](double angle, long double weight) {
        const std::array<double, N> values = f(angle);
        for (std::size_t i = 0; i < N; ++i) {
            sum[i] += weight * values[i];
            magnitude[i] += weight * std::abs(values[i]);
        }
    };
    int intervals = 8;
    add(0, 0.5L);
    add(length, 0.5L);
    for (int k = 1; k < intervals; ++k)
        add(length * k / intervals, 1);
    std::array<long double, N> estimate{};
    for (std::size_t i = 0; i < N; ++i)
        estimate[i] = sum[i] * length / intervals;
    for (; intervals < (1 << 20);) {
        intervals *= 2;
        for (int k = 1; k < intervals; k += 2)
            add(length * k / intervals, 1);
        bool converged = true;
        for (std::size_t i = 0; i < N; ++i) {
            const long double next = sum[i] * length / intervals;
            const long double scale = magnitude[i] * length / intervals;
            if (std::abs(next - estimate[i]) > 1e-15L * scale)
                converged = false;
            estimate[i] = next;
        }
        if (converged)
            break;
    }
    std::array<double, N> result{};
    for (std::size_t i = 0; i < N; ++i)
        result[i] = double(estimate[i]);
    return result;
}

} // namespace

Frequencies of(const InclinedKerr::Orbit& o)
{
    using namespace MinoMotion;
    const double a = o.shape.a;
    // Over half a radial period, χ from 0 to π: the period, and the radial parts of t and φ.
    const auto radial = evenPeriodicIntegral<3>(
        [&](double chi) {
            const double r = radius(o, chi);
            const double w = 1 / radialRate(o, chi);
            return std::array<double, 3>{w, w * radialTime(o, r), w * radialAzimuth(o, r)};
        },
        pi);
    // Over a quarter of a polar period, ψ from 0 to π/2: the period, 1 − z², and the smooth part
    // of Φ_θ/ψ̇.
    const auto polar = evenPeriodicIntegral<3>(
        [&](double psi) {
            const double z = height(o, psi);
            const double rate = polarRate(o, z);
            const double w = 1 / rate;
            return std::array<double, 3>{w, w * (1 - z) * (1 + z), -o.beta / (rate * o.ell * (o.ell + rate))};
        },
        pi / 2);

    Frequencies f{};
    f.minoRadialPeriod = 2 * radial[0];
    f.minoPolarPeriod = 4 * polar[0];
    f.upsilonR = 2 * pi / f.minoRadialPeriod;
    f.upsilonTheta = 2 * pi / f.minoPolarPeriod;
    const double meanRadialTime = radial[1] / radial[0];
    const double meanRadialAzimuth = radial[2] / radial[0];
    const double sign = o.shape.x > 0 ? 1 : (o.shape.x < 0 ? -1 : 0);
    // The azimuth of one polar period less its 2π·sgn(x), and that of the radial part over it.
    const double polarExcess = o.L * 4 * polar[2];
    const double precession = meanRadialAzimuth * f.minoPolarPeriod + polarExcess;
    f.upsilonPhi = (2 * pi * sign + precession) / f.minoPolarPeriod;
    f.gamma = meanRadialTime + a * o.L - a * a * o.E * polar[1] / polar[0];
    f.omegaR = f.upsilonR / f.gamma;
    f.omegaTheta = f.upsilonTheta / f.gamma;
    f.omegaPhi = f.upsilonPhi / f.gamma;
    const double sense = o.shape.x < 0 ? -1 : 1;
    f.periapsisAdvance = 2 * pi * (sense * f.upsilonPhi / f.upsilonR - 1);
    f.inPlaneAdvance = 2 * pi * (f.upsilonTheta / f.upsilonR - 1);
    f.nodalPrecession = precession;
    return f;
}

} // namespace InclinedFrequencies
