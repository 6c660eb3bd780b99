#pragma once

#include "gui/Types.h"

// The colours that mark the special radii, shared by the orbit plot's circles and the potential
// plot's marks so that the two read alike.
namespace OverlayStyle {
constexpr Color horizon{64, 64, 64};
constexpr Color isco{30, 110, 230};
constexpr Color photonOrbit{230, 120, 0};
constexpr Color ergosphere{170, 70, 200};
} // namespace OverlayStyle

