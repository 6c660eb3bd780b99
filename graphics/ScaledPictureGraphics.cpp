#include "graphics/ScaledPictureGraphics.h"

#include <algorithm>
#include <cmath>

namespace {
// Positions far outside any picture are held at +-2^52, which keeps conversions and the pixel
// after a logical one defined.
constexpr Integer far = Integer(1) << 52;

Integer held(Integer logical) { return std::clamp(logical, -far, far); }

Integer held(std::uint64_t logicalSide)
{
    return static_cast<Integer>(std::min<std::uint64_t>(logicalSide, far));
}

// The device pixel that holds a device position.
Integer pixelHolding(double device)
{
    const auto limit = static_cast<double>(far);
    return static_cast<Integer>(std::floor(std::clamp(device, -limit, limit)));
}
} // namespace

ScaledPictureGraphics::ScaledPictureGraphics(PixelBuffer& pixels, std::unique_ptr<Graphics> painter)
    : PictureGraphics(pixels, std::move(painter))
{
}

Integer ScaledPictureGraphics::lastLogicalRow() const
{
    return static_cast<Integer>(std::ceil(deviceHeight() / ratio()));
}

bool ScaledPictureGraphics::holdsLogical(Integer x, Integer y) const
{
    return x >= 0 && y >= 0 && x <= lastLogicalColumn() && y <= lastLogicalRow();
}

Integer ScaledPictureGraphics::lastLogicalColumn() const
{
    return static_cast<Integer>(std::ceil(deviceWidth() / ratio()));
}

void ScaledPictureGraphics::fillLogicalSpan(Integer y, const Span& span)
{
    if (span.isEmpty())
        return;
    const Integer left = edge(span.left), top = edge(y);
    PictureGraphics::FillRect(left, top, edge(held(span.right) + 1) - left, edge(y + 1) - top);
}

void ScaledPictureGraphics::DrawLine(Integer x1, Integer y1, Integer x2, Integer y2)
{
    // Between two logical pixels of the picture, the line's rows come from walking it, with no
    // division. A line reaching beyond takes the rows of the definition, and only those of them
    // that the picture holds: walking it could take millions of steps outside.
    if (holdsLogical(x1, y1) && holdsLogical(x2, y2)) {
        ForEachLineRun({x1, y1, x2, y2}, [&](Integer y, const Span& span) { fillLogicalSpan(y, span); });
        return;
    }
    const std::optional<LineEnds> ends = LineWithinLimit({x1, y1, x2, y2});
    if (!ends)
        return;
    const LineCoverage line(*ends);
    const Integer last = std::min(line.bottom(), lastLogicalRow());
    for (Integer y = std::max<Integer>(line.top(), 0); y <= last; ++y)
        fillLogicalSpan(y, line.row(y));
}

void ScaledPictureGraphics::DrawRect(Integer x, Integer y, Integer w, Integer h)
{
    const Box box = Box::outlineOf(x, y, w, h);
    const Integer last = std::min(box.bottom(), lastLogicalRow());
    for (Integer row = std::max<Integer>(box.top, 0); row <= last; ++row) {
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
    const Integer left = edge(box.left), top = edge(box.top);
    PictureGraphics::FillRect(left, top, edge(held(box.right()) + 1) - left,
                              edge(held(box.bottom()) + 1) - top);
}

Box ScaledPictureGraphics::deviceOvalBox(Integer x, Integer y, Integer w, Integer h) const
{
    const Box box = Box::of(x, y, w, h);
    if (box.isEmpty())
        return {};
    auto side = [&](std::uint64_t logical) { return std::max<Integer>(1, edge(held(logical)) - edge(0)); };
    // Centred where the logical box's centre lands on the device.
    auto start = [&](Integer from, std::uint64_t logicalSide, Integer deviceSide) {
        const double centre = (static_cast<double>(from) + static_cast<double>(logicalSide) / 2) * ratio();
        return pixelHolding(centre - static_cast<double>(deviceSide) / 2 + 0.5);
    };
    const Integer width = side(box.width());
    const Integer height = side(box.height());
    return Box::of(start(box.left, box.width(), width), start(box.top, box.height(), height), width, height);
}

void ScaledPictureGraphics::FillOval(Integer x, Integer y, Integer w, Integer h)
{
    const Box box = deviceOvalBox(x, y, w, h);
    if (!box.isEmpty())
        fillOtherOval(box.left, box.top, held(box.width()), held(box.height()));
}

void ScaledPictureGraphics::DrawOval(Integer x, Integer y, Integer w, Integer h)
{
    const OvalCoverage outer(deviceOvalBox(x, y, w, h));
    if (outer.box().isEmpty())
        return;
    // A rim as thick as a logical pixel: the outer oval less the one inset by that much, with the
    // outer oval's own rim added so that the ring never breaks where the two run close.
    const Integer thickness = std::max<Integer>(1, edge(1) - edge(0));
    const Box& box = outer.box();
    const Integer innerWidth = held(box.width()) - 2 * thickness;
    const Integer innerHeight = held(box.height()) - 2 * thickness;
    const OvalCoverage inner(innerWidth > 0 && innerHeight > 0
                                 ? Box::of(box.left + thickness, box.top + thickness, innerWidth, innerHeight)
                                 : Box{});
    paintRows(outer.box().top, outer.box().bottom(), [&](int row) {
        std::vector<Span> spans = outer.rim(row);
        const Span all = outer.row(row);
        const Span hole = inner.box().isEmpty() ? Span{} : inner.row(row);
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
    for (Integer v : xy)
        device.push_back(static_cast<Integer>(pixelHolding((static_cast<double>(v) + 0.5) * ratio())));
    PictureGraphics::FillPolygon(device);
}
