#include "sim/ExactOrbit.h"
#include "sim/Math.h"
#include "sim/OrbitHost.h"
#include "sim/OrbitObserver.h"
#include "sim/OrbitPhysics.h"
#include "sim/Point.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

class QuietHost : public OrbitHost {
public:
    void AppendPoint(const Point&) override {}
    void DrawPoint(double, double) override {}
    void UpdateScreen() override {}
    void MsgBox(const std::string&) override {}
    void Beep() override {}
};

// A precessing Kerr orbit, where dt/dtau costs the most: r0 = 12 at 0.9 of the circular speed,
// a = 0.5, 1000 steps per period.
void startKerrOrbit(Math& sim)
{
    sim.r0 = 12;
    sim.OmFrac = 0.9;
    sim.a = 0.5;
    sim.gr = 1;
    sim.tdiv = 1000;
    sim.twopi = 6.2831853;
    sim.InitVals();
}

// Nanoseconds per point fed to the observer, which the Orbit Data window adds to every stored
// step: the radii and azimuths of a run are recorded first, so only the feeding is timed.
void BM_ObserverAddPoint(benchmark::State& state)
{
    QuietHost host;
    Math sim;
    sim.SetHost(&host);
    startKerrOrbit(sim);
    std::vector<double> radii;
    std::vector<double> azimuths;
    std::vector<double> changes;
    for (int i = 0; i < 100'000 && !sim.bad; ++i) {
        sim.DoOne();
        radii.push_back(sim.rn);
        azimuths.push_back(sim.phi);
        changes.push_back(sim.dr);
    }
    OrbitObserver observer;
    const OrbitPhysics::Orbit orbit = OrbitPhysics::currentOrbit(sim);
    observer.restart(orbit, sim.dtau);
    std::size_t i = 0;
    for (auto _ : state) {
        observer.addPoint(radii[i], azimuths[i], changes[i]);
        if (++i == radii.size()) {
            i = 0;
            observer.restart(orbit, sim.dtau);
        }
    }
    benchmark::DoNotOptimize(observer.t());
    sim.SetHost(nullptr);
    state.SetItemsProcessed(state.iterations());
}

// A bound Schwarzschild orbit of semi-latus rectum p and eccentricity e, started at apoapsis.
OrbitPhysics::Orbit schwarzschildOrbit(double p, double e)
{
    const double L = p / std::sqrt(p - 3 - e * e);
    const double E = std::sqrt(((p - 2) * (p - 2) - 4 * e * e) / (p * (p - 3 - e * e)));
    return {Model::Schwarzschild, 0, E, L, p / (1 - e)};
}

// The exact periapsis advance by quadrature, with the start's classification, as Orbit Data
// reads it at each refresh: an ordinary eccentric orbit (p = 10), and one a thousandth above the
// separatrix p = 6 + 2e (a zoom-whirl), whose nearly singular integrand the substitution turns
// into a plateau a few units of s longer.
void BM_ExactAdvance(benchmark::State& state)
{
    const double e = 0.5;
    const OrbitPhysics::Orbit orbit = schwarzschildOrbit(state.range(0) == 0 ? 10 : 6 + 2 * e + 1e-3, e);
    for (auto _ : state)
        benchmark::DoNotOptimize(OrbitPhysics::exactAdvance(orbit));
}

// The exact orbit of the p = 10, e = 0.5 ellipse over one radial period of about 300, at 100
// rows (the window's steps a period) and the tolerances 1e-6, 1e-9 and 1e-12.
void BM_ExactOrbit(benchmark::State& state)
{
    const OrbitPhysics::Orbit orbit = schwarzschildOrbit(10, 0.5);
    const double tolerance = std::pow(10.0, -double(state.range(0)));
    for (auto _ : state) {
        ExactOrbit exact(orbit, tolerance);
        for (int row = 1; row <= 100; ++row)
            benchmark::DoNotOptimize(exact.at(3.0 * row));
    }
}

} // namespace

BENCHMARK(BM_ExactOrbit)->Arg(6)->Arg(9)->Arg(12)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ObserverAddPoint);
BENCHMARK(BM_ExactAdvance)->Arg(0)->Arg(1);
