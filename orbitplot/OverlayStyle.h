#pragma once

#include "graphics/Types.h"

#include <array>

// The colours that mark the special radii, shared by the orbit plot's circles and the potential
// plot's marks so that the two read alike, and those of the line through the points, the arrow
// at the latest one and the rings where the particle was nudged.
namespace OverlayStyle {
constexpr Color horizon{64, 64, 64};
constexpr Color isco{30, 110, 230};
constexpr Color photonOrbit{230, 120, 0};
constexpr Color ergosphere{170, 70, 200};
constexpr Color path{150, 165, 215};
constexpr Color arrow{200, 30, 30};
constexpr Color nudge{190, 0, 160};
// The orbits kept for comparison, each in its own colour: Okabe and Ito's colour-blind-safe
// palette, without its yellow, which is lost on white.
constexpr std::array<Color, 6> kept{Color{230, 159, 0}, Color{86, 180, 233}, Color{0, 158, 115},
                                    Color{213, 94, 0},  Color{0, 114, 178},  Color{204, 121, 167}};
} // namespace OverlayStyle
