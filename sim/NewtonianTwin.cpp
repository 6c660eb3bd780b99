/*
 * Turns a start that passes checkStart into a Newtonian start by L, giving it an E only when the
 * particle already moves radially at r0.
 */
#include "sim/NewtonianTwin.h"

#include "sim/ConservedStart.h"

namespace NewtonianTwin {

std::optional<OrbitStart> of(const OrbitStart& start)
{
    if (!checkStart(start).ok())
        return std::nullopt;
    double L = 0;
    double v0 = 0;
    if (start.L) {
        L = *start.L;
        v0 = ConservedStart::values(start).values.v0;
    } else {
        // A spin left in a Newtonian start must not count, so spin and gr both go in as 0.
        L = startValues(start.r0, start.omFrac, start.newton ? 0 : start.spin, start.newton ? 0 : 1).L;
    }
    OrbitStart twin{.r0 = start.r0, .newton = true, .tdiv = start.tdiv, .L = L};
    if (v0 != 0)
        twin.E = ConservedStart::sameMotion(start, twin);
    return twin;
}

} // namespace NewtonianTwin
