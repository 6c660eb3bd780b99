/*
 * Draws shapes given in logical coordinates onto an image with ratio() device pixels to each
 * logical one. Lines and outlines are worked out as logical pixels, and fillLogicalSpan() turns
 * each run into a device rectangle through edge(). Ovals and polygons are converted to device
 * coordinates first and covered at full device resolution, so their rims are not made of
 * logical-sized steps.
 */
#include "gui/ScaledPictureGraphics.h"

#include <algorithm>
#include <cmath>

namespace {
// The device pixel that holds a device position; positions far outside any picture are held at
// +-2^52 first, which keeps the conversion defined.
WideInt pixelHolding(double device)
{
    constexpr double far = 4503599627370496.0; // 2^52
    // floor() rather than a plain cast, which would round towards zero: -0.5 lies in pixel -1, not
    // 0.
    return static_cast<WideInt>(std::floor(std::clamp(device, -far, far)));
}
} // namespace

ScaledPictureGraphics::ScaledPictureGraphics(QImage& image) : PictureGraphics(image) {}

WideInt ScaledPictureGraphics::lastLogicalRow() const
{
    // An inclusive bound for the row loops, at or just past the last row that shows: 101 device
    // rows at ratio 1.5 give 67.3, so 68.
    return static_cast<WideInt>(std::ceil(deviceHeight() / ratio()));
}

void ScaledPictureGraphics::fillLogicalSpan(WideInt y, const Span& span)
{
    if (span.isEmpty())
        return;
    // Sizes are differences of edges, not a fixed size times the ratio: row y ends at the same
    // edge(y + 1) where the next row starts, so at fractional ratios rows neither overlap nor
    // leave gaps.
    const WideInt left = edge(span.left), top = edge(y);
    PictureGraphics::FillRect(static_cast<Integer>(left), static_cast<Integer>(top),
                              static_cast<Integer>(edge(span.right + 1) - left),
                              static_cast<Integer>(edge(y + 1) - top));
}

void ScaledPictureGraphics::DrawLine(Integer x1, Integer y1, Integer x2, Integer y2)
{
    const std::optional<LineEnds> ends = LineWithinLimit({x1, y1, x2, y2});
    if (!ends)
        return;
    const LineCoverage line(*ends);
    const WideInt last = std::min(line.bottom(), lastLogicalRow());
    for (WideInt y = std::max<WideInt>(line.top(), 0); y <= last; ++y)
        fillLogicalSpan(y, line.row(y));
}

void ScaledPictureGraphics::DrawRect(Integer x, Integer y, Integer w, Integer h)
{
    // A 3 x 2 call at (0, 0) covers columns 0 to 3 and rows 0 to 2: rows 0 and 2 in full, row 1
    // only at columns 0 and 3.
    const Box box = Box::outlineOf(x, y, w, h);
    const WideInt last = std::min(box.bottom(), lastLogicalRow());
    for (WideInt row = std::max<WideInt>(box.top, 0); row <= last; ++row) {
        if (row == box.top || row == box.bottom()) {
            fillLogicalSpan(row, {box.left, box.right()});
        } else {
            fillLogicalSpan(row, {box.left, box.left});
            fillLogicalSpan(row, {box.right(), box.right()});
        }
    }
}

void ScaledPictureGraphics::FillRect(Integer x, Integer y, Integer w, Integer h)
{
    const Box box = Box::of(x, y, w, h);
    if (box.isEmpty())
        return;
    const WideInt left = edge(box.left), top = edge(box.top);
    // The base class's FillRect is named outright because it takes device pixels; a plain call
    // would come back here and scale again.
    PictureGraphics::FillRect(static_cast<Integer>(left), static_cast<Integer>(top),
                              static_cast<Integer>(edge(box.left + box.width) - left),
                              static_cast<Integer>(edge(box.top + box.height) - top));
}

Box ScaledPictureGraphics::deviceOvalBox(Integer x, Integer y, Integer w, Integer h) const
{
    const Box box = Box::of(x, y, w, h);
    if (box.isEmpty())
        return {};
    auto side = [&](WideInt logical) {
        // Measured from edge(0) and not from the oval's place, so equal ovals get equal device
        // sizes wherever they lie.
        return std::max<WideInt>(1, edge(logical) - edge(0));
    };
    // Centred where the logical box's centre lands on the device.
    auto start = [&](WideInt from, WideInt logicalSide, WideInt deviceSide) {
        const double centre =
            (static_cast<double>(from) + static_cast<double>(logicalSide) / 2) * ratio();
        // The added 0.5 makes the floor round to the nearest pixel: x = 10, w = 3 at ratio 1.5 has
        // its centre at 17.25, and a device side of 5 then starts at floor(15.25) = 15.
        return pixelHolding(centre - static_cast<double>(deviceSide) / 2 + 0.5);
    };
    Box device;
    device.width = side(box.width);
    device.height = side(box.height);
    device.left = start(box.left, box.width, device.width);
    device.top = start(box.top, box.height, device.height);
    return device;
}

void ScaledPictureGraphics::FillOval(Integer x, Integer y, Integer w, Integer h)
{
    const Box box = deviceOvalBox(x, y, w, h);
    if (!box.isEmpty())
        fillOtherOval(static_cast<Integer>(box.left), static_cast<Integer>(box.top),
                      static_cast<Integer>(box.width), static_cast<Integer>(box.height));
}

void ScaledPictureGraphics::DrawOval(Integer x, Integer y, Integer w, Integer h)
{
    const OvalCoverage outer(deviceOvalBox(x, y, w, h));
    if (outer.box().isEmpty())
        return;
    // A rim as thick as a logical pixel: the outer oval less the one inset by that much, with the
    // outer oval's own rim added so that the ring never breaks where the two run close.
    const WideInt thickness = std::max<WideInt>(1, edge(1) - edge(0));
    Box inset = outer.box();
    inset.left += thickness;
    inset.top += thickness;
    // With thickness 2, an outer box on columns 0 to 9 leaves an inner one on 2 to 7. A small oval
    // may leave zero or less, which makes the inner box empty and the whole oval filled.
    inset.width -= 2 * thickness;
    inset.height -= 2 * thickness;
    const OvalCoverage inner(inset);
    paintRows(outer.box().top, outer.box().bottom(), [&](int row) {
        std::vector<Span> spans = outer.rim(row);
        const Span all = outer.row(row);
        const Span hole = inner.box().isEmpty() ? Span{} : inner.row(row);
        // No hole in this row, as above and below the inner oval, so the ring takes the full row.
        if (hole.isEmpty()) {
            spans.push_back(all);
        } else {
            spans.push_back({all.left, hole.left - 1});
            spans.push_back({hole.right + 1, all.right});
        }
        return spans;
    });
}

void ScaledPictureGraphics::FillPolygon(const std::vector<Integer>& xy)
{
    // Vertices name pixel centres: a vertex goes to the device pixel that holds its centre.
    std::vector<Integer> device;
    device.reserve(xy.size());
    // x and y values go through the same mapping, so the pairs keep their order: at ratio 1.5 a 3
    // becomes floor(3.5 * 1.5) = 5.
    for (Integer v : xy)
        device.push_back(
            static_cast<Integer>(pixelHolding((static_cast<double>(v) + 0.5) * ratio())));
    PictureGraphics::FillPolygon(device);
}
