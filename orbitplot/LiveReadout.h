#pragma once

#include "graphics/Types.h"

#include <optional>
#include <string>
#include <vector>

class Graph;
class TranslucentGround;
namespace OrbitPlot {
class DotArea;
}

// The plot's large live readout: a few short lines (session/OrbitReadouts.h's liveReadout) in a
// box in one corner of the frame, in text large enough to be read from the back of a room (and
// larger again with Larger Plot Text, being in plot pixels). The box goes to the corner where it
// covers fewest dots, clear of the notes and the legend, and stays there while the run goes on,
// growing but never shrinking, so that each step's text covers the one before.
namespace LiveReadout {

enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };

inline constexpr Integer textSize = 16;

// The box for lines in corner, at least atLeastWidth wide; none when the frame is too small.
std::optional<IRect> boxFor(Graph& graph, const std::vector<std::string>& lines, Corner corner,
                            Integer atLeastWidth = 0);
// Of the corners whose box keeps clear of every rectangle in clearOf, the one covering fewest of
// taken's pixels (the top right first where several tie); none where no corner is clear.
std::optional<Corner> emptiestCorner(Graph& graph, const std::vector<std::string>& lines,
                                     const std::vector<IRect>& clearOf, const OrbitPlot::DotArea& taken);
// The lines in box, on ground (TranslucentGround.h), which remembers what lies under the box
// from one step's drawing to the next.
void draw(Graph& graph, const std::vector<std::string>& lines, const IRect& box, TranslucentGround& ground);

} // namespace LiveReadout
