// The window's side of the Orbit menu: the orbits kept for comparison.
#include "window/MainWndo.h"

#include "gui/Services.h"
#include "plot/Graph.h"
#include "sim/Math.h"

void MainWndo::keepForComparison()
{
    if (thePoints.empty()) {
        services().Beep(); // nothing stored since the last Reset
        return;
    }
    m_keptOrbits.keep(thePoints, {Math::gr == 1, Math::r0, Math::OmFrac, Math::a, Math::tdiv});
    m_MainGraph->ReDrawAll();
}

void MainWndo::clearKeptOrbits()
{
    m_keptOrbits.clear();
    m_MainGraph->ReDrawAll();
}
