/*
 * Paints a picture's pixels for the page: text is handed to the browser's canvas, copies of other
 * pictures are made here. PaintCanvasText wraps a PixelBuffer in a CanvasTextGraphics, whose
 * DrawString scales its position and size by the buffer's ratio and lets the page's script write
 * into the same memory. Measuring goes first to the one FontMetrics that PageFontMetrics holds,
 * and the script is asked for a width only when that has none. Module.drawText and
 * Module.textWidth must be in place before the first call that reaches them.
 */
#include "web/app/CanvasText.h"

#include "graphics/Picture.h"
#include "graphics/PictureGraphics.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdio>
#include <string>

// The page's side (web/page/quillon.js): the canvas draws the text at device pixel (x, baseline)
// in the web font named face and blends it into the width x height pixels at bits; its own width
// of a text serves only where the files know no face.
EM_JS(void, quillon_draw_text,
      (const char* text, const char* face, double size, double x, double baseline, unsigned color,
       Pixel* bits, int width, int height),
      {
          Module.drawText(UTF8ToString(text), UTF8ToString(face), size, x, baseline, color, bits, width,
                          height);
      });
EM_JS(double, quillon_text_width, (const char* text, const char* face, double size),
      { return Module.textWidth(UTF8ToString(text), UTF8ToString(face), size); });

namespace {

// The face every text falls back on where its family is not known here.
constexpr const char* fallbackFamily = "System";

// A web font is named after its file, without the suffix.
std::string webFontOf(const TextState& state)
{
    const std::optional<std::string> file = PageFontMetrics().FileOf(state.font, state.bold, state.italic);
    const std::string name = file ? *file : *PageFontMetrics().FileOf(fallbackFamily, false, false);
    // Cuts at the last dot, so "a.b.ttf" gives "a.b"; a name with no dot stays whole, as rfind
    // then returns npos.
    return name.substr(0, name.rfind('.'));
}

// A Symbol run as the Greek letters it stands for, in UTF-8; the Greek block is all two-byte.
std::string greekOf(const std::string& text)
{
    std::string shown;
    for (const char c : text) {
        // The cast keeps a byte above 0x7F from turning negative where char is signed.
        const char32_t greek = SymbolToGreek(static_cast<unsigned char>(c));
        // A character that SymbolToGreek returns unchanged is copied as its single byte.
        if (greek == static_cast<unsigned char>(c)) {
            shown += c;
            continue;
        }
        // Two-byte UTF-8 holds code points up to U+07FF: alpha, U+03B1, gives 0xC0 | 0x0E = 0xCE,
        // then 0x80 | 0x31 = 0xB1.
        shown += static_cast<char>(0xC0 | (greek >> 6));
        shown += static_cast<char>(0x80 | (greek & 0x3F));
    }
    return shown;
}

class CanvasTextGraphics : public PictureGraphics {
public:
    explicit CanvasTextGraphics(PixelBuffer& pixels) : PictureGraphics(pixels, nullptr), m_pixels(pixels) {}

    void DrawPicture(const Picture& picture, Integer dx, Integer dy, Integer dw, Integer dh, Integer sx,
                     Integer sy, Integer sw, Integer sh) override;
    void DrawString(const std::string& text, Integer x, Integer baseline) override;
    double StringWidth(const std::string& text) override;
    double TextHeight() override;

private:
    // Held by reference, so the buffer must outlive the painter.
    PixelBuffer& m_pixels;
};

// A rectangle's device pixels along one axis: its first and how many.
struct DeviceSpan {
    Integer first;
    Integer count;
};
// The count is the difference of two converted edges, not a converted extent, so rectangles that
// touch in picture units share one device edge, with no gap or overlap between them.
DeviceSpan deviceSpan(Integer v, Integer extent, double ratio)
{
    const Integer first = DeviceEdge(v, ratio);
    return {first, DeviceEdge(v + extent, ratio) - first};
}

void CanvasTextGraphics::DrawPicture(const Picture& picture, Integer dx, Integer dy, Integer dw, Integer dh,
                                     Integer sx, Integer sy, Integer sw, Integer sh)
{
    const PixelBuffer& from = picture.pixels();
    if (from.isEmpty() || dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0)
        return;
    // Target and source are converted with their own ratios, so a picture made at one density can
    // be copied into a buffer of another.
    const DeviceSpan toX = deviceSpan(dx, dw, m_pixels.ratio());
    const DeviceSpan toY = deviceSpan(dy, dh, m_pixels.ratio());
    const DeviceSpan ofX = deviceSpan(sx, sw, from.ratio());
    const DeviceSpan ofY = deviceSpan(sy, sh, from.ratio());
    // A thin rectangle can shrink to no device pixels; the counts are also divisors below.
    if (toX.count <= 0 || toY.count <= 0)
        return;
    // The loops are clipped to the buffer, while the mapping still counts from toX.first and
    // toY.first, so a copy cut off at the left or top keeps its scale and position.
    const Integer lastY = std::min<Integer>(toY.first + toY.count, m_pixels.height());
    const Integer lastX = std::min<Integer>(toX.first + toX.count, m_pixels.width());
    for (Integer y = std::max<Integer>(toY.first, 0); y < lastY; ++y) {
        // Integer division repeats or skips source rows: 2 rows onto 4 give 0, 0, 1, 1, and 4 onto
        // 2 give 0, 2.
        const Integer fromY = ofY.first + (y - toY.first) * ofY.count / toY.count;
        if (fromY < 0 || fromY >= from.height())
            continue;
        const Pixel* in = from.row(int(fromY));
        Pixel* out = m_pixels.row(int(y));
        for (Integer x = std::max<Integer>(toX.first, 0); x < lastX; ++x) {
            const Integer fromX = ofX.first + (x - toX.first) * ofX.count / toX.count;
            // Pixels replace what was there, without blending; those whose source falls outside
            // the picture keep their old value.
            if (fromX >= 0 && fromX < from.width())
                out[x] = in[fromX];
        }
    }
}

void CanvasTextGraphics::DrawString(const std::string& text, Integer x, Integer baseline)
{
    const TextState state = TextState::of(*this);
    const std::string shown = IsSymbolFamily(state.font) ? greekOf(text) : text;
    const double ratio = m_pixels.ratio();
    // The strings live until the call returns, and UTF8ToString has copied them by then. No row
    // stride is passed, so the pixels must follow row(0) with rows exactly width apart.
    quillon_draw_text(shown.c_str(), webFontOf(state).c_str(), PixelSizeOf(state.size) * ratio,
                      double(x) * ratio, double(baseline) * ratio, PixelOf(ForeColor), m_pixels.row(0),
                      m_pixels.width(), m_pixels.height());
}

double CanvasTextGraphics::StringWidth(const std::string& text)
{
    if (const std::optional<double> width =
            PageFontMetrics().StringWidth(TextFont, TextSize, Bold, Italic, text))
        return *width;
    // The page measures the same converted text and face that DrawString would draw.
    const TextState state = TextState::of(*this);
    const std::string shown = IsSymbolFamily(state.font) ? greekOf(text) : text;
    // The size is not multiplied by the device ratio here, so the width comes back in picture
    // units, as callers lay text out.
    return quillon_text_width(shown.c_str(), webFontOf(state).c_str(), PixelSizeOf(state.size));
}

double CanvasTextGraphics::TextHeight()
{
    if (const std::optional<double> height = PageFontMetrics().TextHeight(TextFont, TextSize, Bold, Italic))
        return *height;
    // An unknown face takes the plain fallback's height at the same size, and failing that the
    // text size itself.
    return PageFontMetrics().TextHeight(fallbackFamily, TextSize, false, false).value_or(TextSize);
}

} // namespace

FontMetrics& PageFontMetrics()
{
    // Built on the first call and then shared by all callers; its messages go to stderr.
    static FontMetrics metrics(
        pageFontDirectory, [](const std::string& message) { std::fprintf(stderr, "%s\n", message.c_str()); });
    return metrics;
}

std::unique_ptr<Graphics> PaintCanvasText(PixelBuffer& pixels)
{
    return std::make_unique<CanvasTextGraphics>(pixels);
}
