/*
 * Sizes a framed box to a few lines of bold text, picks a corner for it and draws it there.
 * emptiestCorner measures through boxFor in each corner, while draw takes a finished box. Both
 * boxFor and draw set their font with useFont and space rows by lineHeight, so the text fits a box
 * measured for the same lines.
 */
#include "orbitplot/LiveReadout.h"

#include "graphics/Graphics.h"
#include "orbitplot/DotArea.h"
#include "orbitplot/TranslucentGround.h"
#include "plot/Graph.h"

#include <algorithm>
#include <cmath>

namespace LiveReadout {
namespace {

constexpr Integer inset = 6;   // from the frame to the box
constexpr Integer padding = 5; // from the box to its text

void useFont(Graphics& g)
{
    g.TextFont = "Helvetica";
    g.TextSize = double(textSize);
    g.Bold = true;
    g.Italic = false;
}

Integer lineHeight(Graphics& g) { return static_cast<Integer>(std::ceil(g.TextHeight())); }

} // namespace

std::optional<IRect> boxFor(Graph& graph, const std::vector<std::string>& lines, Corner corner,
                            Integer atLeastWidth)
{
    if (lines.empty() || graph.GWidth() <= 0 || graph.GHeight() <= 0 || !graph.GT)
        return std::nullopt;
    Graphics& g = *graph.GT;
    const ContextRestorer restorer(g);
    useFont(g);
    double widest = 0;
    for (const std::string& line : lines)
        widest = std::max(widest, g.StringWidth(line));
    // Padding counts on both sides: text 80.3 pixels wide needs 81 + 10 = 91. A larger
    // atLeastWidth wins, which lets a caller keep the box from shrinking.
    const Integer width = std::max(atLeastWidth, 2 * padding + Integer(std::ceil(widest)));
    const Integer height = 2 * padding + lineHeight(g) * Integer(lines.size());
    // The inset is required on both sides, so a box 91 wide needs a frame of at least 103.
    if (width + 2 * inset > graph.GWidth() || height + 2 * inset > graph.GHeight())
        return std::nullopt;
    const bool right = corner == Corner::TopRight || corner == Corner::BottomRight;
    const bool bottom = corner == Corner::BottomLeft || corner == Corner::BottomRight;
    const Integer left = right ? graph.GLeft() + graph.GWidth() - inset - width : graph.GLeft() + inset;
    const Integer top = bottom ? graph.GTop() + graph.GHeight() - inset - height : graph.GTop() + inset;
    return IRect{left, top, width, height};
}

std::optional<Corner> emptiestCorner(Graph& graph, const std::vector<std::string>& lines,
                                     const std::vector<IRect>& clearOf, const OrbitPlot::DotArea& taken)
{
    std::optional<Corner> best;
    std::int64_t fewest = 0;
    for (const Corner corner : {Corner::TopRight, Corner::BottomRight, Corner::BottomLeft, Corner::TopLeft}) {
        const std::optional<IRect> box = boxFor(graph, lines, corner);
        if (!box || std::any_of(clearOf.begin(), clearOf.end(), [&](const IRect& r) {
                return r.intersects(*box);
            }))
            continue;
        const std::int64_t covered =
            taken.taken(RectF{double(box->left), double(box->top), double(box->width), double(box->height)});
        // The strict comparison leaves ties to the loop's order: counts of 40, 12, 12 and 30
        // choose BottomRight.
        if (!best || covered < fewest) {
            best = corner;
            fewest = covered;
        }
    }
    return best;
}

// Reads graph.GT unchecked; a box obtained from boxFor implies it was set.
void draw(Graph& graph, const std::vector<std::string>& lines, const IRect& box, TranslucentGround& ground)
{
    Graphics& g = *graph.GT;
    const ContextRestorer restorer(g);
    useFont(g);
    ground.lay(graph, box);
    g.ForeColor = RGB(0, 0, 0);
    g.DrawRect(box.left, box.top, box.width - 1, box.height - 1);
    const Integer line = lineHeight(g);
    Integer rowTop = box.top + padding;
    for (const std::string& text : lines) {
        // The baseline sits a quarter of the row above its bottom, leaving room for descenders: in
        // a row of 20 it is 15 below rowTop.
        g.DrawString(text, box.left + padding, rowTop + line - Integer(std::lround(0.25 * double(line))));
        rowTop += line;
    }
    ground.drawn(graph);
}

} // namespace LiveReadout
