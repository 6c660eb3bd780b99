#include "sim/OrbitObserver.h"

#include <cmath>
#include <numbers>

void OrbitObserver::restart(const OrbitPhysics::Orbit& start, double step)
{
    *this = OrbitObserver();
    orbit = start;
    dtau = step;
    r[2] = start.r0;
    const auto turns = OrbitPhysics::turningPoints(start);
    measurable = turns && turns->apoapsis - turns->periapsis > 1e-6 * turns->apoapsis;
}

void OrbitObserver::addPoint(double radius, double azimuth)
{
    time += dtau * OrbitPhysics::timeDilation(orbit, (r[2] + radius) / 2);
    ++count;
    r[0] = r[1];
    r[1] = r[2];
    r[2] = radius;
    phi[0] = phi[1];
    phi[1] = phi[2];
    phi[2] = azimuth;
    // The start is no periapsis of its own: its left neighbour does not exist.
    if (measurable && count >= 2 && r[1] < r[0] && r[1] <= r[2])
        notePeriapsis();
}

void OrbitObserver::notePeriapsis()
{
    const double curvature = r[0] - 2 * r[1] + r[2];
    const double s = curvature > 0 ? (r[0] - r[2]) / (2 * curvature) : 0;  // in steps from the middle
    const double at = phi[1] + s * (phi[2] - phi[0]) / 2 + s * s * (phi[2] - 2 * phi[1] + phi[0]) / 2;
    if (periapsisCount > 0)
        advance = std::abs(at - lastPeriapsisPhi) - 2 * std::numbers::pi;
    lastPeriapsisPhi = at;
    ++periapsisCount;
}
