#pragma once

#include "graphics/Graphics.h"

#include <QFont>
#include <optional>
#include <string>

// The desktop's text measures for the plot's layout: the width of text and the height of a line
// in a text state's face, from the font files (graphics/FontMetrics), as on every other platform.
// drawn is the font Qt draws the state with. None where the files do not serve, and then Qt's own
// metrics hold: a family they do not know, a file missing or broken (said once on standard
// error), Qt drawing another face than the file's (fontconfig set up otherwise), a character the
// face lacks.
std::optional<double> FileStringWidth(const TextState& state, const QFont& drawn, const std::string& text);
std::optional<double> FileTextHeight(const TextState& state, const QFont& drawn);
