#pragma once

#include "graphics/Types.h"
#include "sim/Point.h"

#include <cstdint>
#include <deque>
#include <vector>

class Graph;

namespace OrbitPlot {

// Where the dots of a run hide everything under them: the path is drawn first and the dots over
// it, so a connecting line whose every pixel lies under dots need not be drawn. A long run fills
// its ring solidly with dots, and nearly all its lines lie there.
//
// A dot covers the 3 x 3 pixels about its centre entirely at any scale (their farthest corner
// lies 1.5 x sqrt 2 = 2.1 pixels from the centre, inside the dot's radius of 2.5); the cover
// counts those only. For each pixel of the frame it keeps how far (in the larger of the two
// directions) the nearest pixel not so covered lies, so that a line is judged by its two ends.
class DotCover {
public:
    DotCover(const Graph& graph, const std::deque<Point>& points);
    // The cover of dots centred on the non-zero bytes of a columns x rows grid, top row first,
    // whose first byte is pixel (left, top).
    DotCover(Integer left, Integer top, Integer columns, Integer rows,
             const std::vector<std::uint8_t>& centres);

    // Whether every pixel within reach of pixel (x, y), in both directions, lies under a dot.
    bool hides(Integer x, Integer y, Integer reach) const;
    // Whether every pixel within margin of each pixel of the line DrawLine draws from (x1, y1) to
    // (x2, y2) lies under a dot, pixel by pixel: for a line that hides judges too near the edge
    // of the dots.
    bool hidesLine(Integer x1, Integer y1, Integer x2, Integer y2, Integer margin = 0) const;

private:
    // The frame's pixels under the centres' dots, then their distances.
    void coverCentres(const std::vector<std::uint8_t>& centres);

    Integer m_left = 0;
    Integer m_top = 0;
    Integer m_columns = 0;
    Integer m_rows = 0;
    std::vector<std::uint16_t> m_reach; // per pixel: distance to the nearest uncovered one
};

} // namespace OrbitPlot
