#include "plot/SString.h"

#include "graphics/Graphics.h"
#include "graphics/NumberFormat.h"
#include "graphics/Services.h"
#include "plot/Graph.h"
#include "plot/MarkupScan.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr Integer maxLines = 8; // one entry of linew per line

// Whole pixels of a measurement, towards zero; NaN gives 0, values beyond Integer its nearest end.
Integer truncated(double v)
{
    constexpr double limit = 9223372036854775807.0; // 2^63, the first double beyond Integer
    if (std::isnan(v))
        return 0;
    if (v >= limit)
        return std::numeric_limits<Integer>::max();
    if (v <= -limit)
        return std::numeric_limits<Integer>::min();
    return static_cast<Integer>(v);
}

Integer sign(Integer v) { return (v > 0) - (v < 0); }

// The context of a bound label's graph, or null after showing the message for what is missing.
Graphics* contextOf(Graph* g, const char* noGraph, const char* noContext)
{
    if (!g) {
        services().MsgBox(noGraph);
        return nullptr;
    }
    if (!g->GT)
        services().MsgBox(noContext);
    return g->GT;
}

MarkupBase baseOf(const SString& label) { return {label.bFont, label.bSize, label.bBold, label.bItal}; }

// Where the pen starts on line j of a label anchored at x, by its horizontal justification.
Integer lineStart(const SString& label, Integer j, Integer x)
{
    const Integer anchor = x + label.ngx;
    const Integer width = label.linew[static_cast<std::size_t>(j)];
    if (label.justh > 0)
        return anchor;
    if (label.justh < 0)
        return anchor - width;
    return anchor - Round(static_cast<double>(width) / 2);
}

// The baseline of the first line of a label anchored at y, by its vertical justification.
Integer firstBaseline(const SString& label, Integer y)
{
    const Integer n = label.nLines;
    const Integer h = label.maxHeight;
    const Integer anchor = y + label.ngy;
    if (label.justv > 0)
        return anchor - (n - 1) * h; // the last baseline on the anchor
    if (label.justv < 0)
        return anchor + h - 2; // the top of the block just above the anchor
    return anchor - Round(static_cast<double>((n - 2) * h) / 2) - 2;
}

// The box of a drawing: 2 px left of the text and 3 px right of the widest line (1 px when the
// lines end at or around the anchor), from a line above the first baseline to 0.3 line below the
// last, under the descenders.
void placeBox(SString& label, Integer x, Integer firstBaseline)
{
    const double lines = static_cast<double>(label.nLines) + 0.3;
    label.ctop = firstBaseline - label.maxHeight;
    label.cbot = truncated(static_cast<double>(label.ctop) + static_cast<double>(label.maxHeight) * lines);

    const Integer w = label.SSWidth();
    const Integer anchor = x + label.ngx;
    if (label.justh > 0)
        label.cleft = anchor - 2;
    else if (label.justh < 0)
        label.cleft = anchor - w - 2;
    else
        label.cleft = anchor - Round(static_cast<double>(w) / 2) - 2;
    label.cright = label.cleft + w + (label.justh > 0 ? 5 : 3);
}

// Wipes the box of the label's last drawing with white.
void eraseBox(const SString& label, Graphics& gt)
{
    const ContextRestorer restorer(gt);
    label.Gph->SetColor(label.Gph->CWhite);
    gt.FillRect(label.cleft, label.ctop, label.cright - label.cleft, label.cbot - label.ctop);
}

// Measures the lines of a text into the label: their widths, their count and the line height.
class Measurer : public MarkupSink {
public:
    Measurer(SString& label, Graphics& gt) : m_label(label), m_gt(gt)
    {
        m_label.nLines = 1;
        m_label.maxHeight = 0;
    }

    void run(const std::string& text) override
    {
        m_width = truncated(static_cast<double>(m_width) + m_gt.StringWidth(text));
    }
    void faceSet() override { m_label.maxHeight = std::max(m_label.maxHeight, truncated(m_gt.TextHeight())); }
    void stepBack(Integer dx) override { m_width -= dx; }
    void lineBreak() override
    {
        endLine();
        if (m_label.nLines < maxLines)
            ++m_label.nLines;
        else
            m_overflow = true; // go on to the end, so the label keeps the line height measured
    }

    void endLine()
    {
        m_label.linew[static_cast<std::size_t>(m_label.nLines - 1)] = m_width;
        m_width = 0;
    }
    bool overflowed() const { return m_overflow; }

private:
    SString& m_label;
    Graphics& m_gt;
    Integer m_width = 0;
    bool m_overflow = false;
};

// Draws the runs of a text, line by line, from the measurements the label holds.
class Drawer : public MarkupSink {
public:
    Drawer(const SString& label, Graphics& gt, Integer x, Integer firstBaseline)
        : m_label(label),
          m_gt(gt),
          m_x(x),
          m_pen(lineStart(label, 0, x)),
          m_baseline(firstBaseline)
    {
    }

    void run(const std::string& text) override
    {
        // A text stored without being measured may have more lines than a label can place.
        if (m_line >= maxLines)
            return;
        m_gt.DrawString(text, m_pen, m_baseline);
        m_pen = truncated(static_cast<double>(m_pen) + m_gt.StringWidth(text));
    }
    void baselineRises(Integer rise) override { m_baseline -= rise; }
    void stepBack(Integer dx) override { m_pen -= dx; }
    void lineBreak() override
    {
        ++m_line;
        if (m_line < maxLines)
            m_pen = lineStart(m_label, m_line, m_x);
        m_baseline += m_label.maxHeight;
    }

private:
    const SString& m_label;
    Graphics& m_gt;
    Integer m_x;
    Integer m_pen;
    Integer m_baseline;
    Integer m_line = 0;
};
} // namespace

SString::SString() = default;

void SString::Draw(Integer x, Integer y)
{
    if (text.empty())
        return;
    Graphics* gt = contextOf(Gph, "SSTring.Draw: Graph reference is nil",
                             "SSTring.Draw: Graphics Target reference is nil");
    if (!gt)
        return;
    const ContextRestorer restorer(*gt);
    gt->ForeColor = bColor;
    lastx = x;
    lasty = y;

    const Integer baseline = firstBaseline(*this, y);
    placeBox(*this, x, baseline);
    Drawer drawer(*this, *gt, x, baseline);
    ScanMarkup(text, baseOf(*this), *gt, drawer);

    if (Selected) {
        gt->ForeColor = Gph->CBlack;
        gt->DrawRect(cleft, ctop, cright - cleft - 1, cbot - ctop - 1);
    }
}

void SString::SetText(const std::string& s)
{
    text = s;
    Selected = false;
    if (text.empty()) {
        linew[0] = 0;
        nLines = 1;
        maxHeight = 0;
        return;
    }
    Graphics* gt = contextOf(Gph, "SString.SetText: Reference to graph is nil",
                             "SString.SetText: Reference to graphics target is nil");
    if (!gt)
        return;
    const ContextRestorer restorer(*gt);
    ngx = 0;
    ngy = 0;

    Measurer measurer(*this, *gt);
    ScanMarkup(text, baseOf(*this), *gt, measurer);
    if (measurer.overflowed()) {
        text.clear();
        linew[0] = 0;
        nLines = 1;
        services().MsgBox("SString.SetText: Number of lines > 8");
    } else {
        measurer.endLine();
    }
}

void SString::SetJust(Integer h, Integer v)
{
    justh = sign(h);
    justv = sign(v);
}

void SString::SetFontInfo(const std::string& font, Integer size, bool bold, bool italic)
{
    bFont = font;
    bSize = size;
    bBold = bold;
    bItal = italic;
    if (!text.empty())
        SetText(std::string(text)); // a copy: SetText assigns to text
}

void SString::Draw(Integer x, Integer y, Integer h, Integer v)
{
    SetJust(h, v);
    Draw(x, y);
}

Integer SString::SSHeight() const { return maxHeight * nLines; }

Integer SString::SSWidth() const
{
    if (maxHeight <= 0)
        return 0;
    Integer widest = 0;
    for (Integer k = 0; k < std::min(nLines, maxLines); ++k)
        widest = std::max(widest, linew[static_cast<std::size_t>(k)]);
    return widest;
}

void SString::SetColor(Color c) { bColor = c; }

void SString::Nudge(Integer dx, Integer dy, bool force)
{
    if (!Selected && !force)
        return;
    if (dx == 0 && dy == 0) {
        ngx = 0;
        ngy = 0;
    } else {
        ngx += dx;
        ngy += dy;
    }
}

void SString::SetSelect(bool on) { Selected = on; }

bool SString::InitOK(Graph* g)
{
    cbot = cleft = cright = ctop = 0;
    justh = justv = 1;
    lastx = lasty = 0;
    linew.fill(0);
    maxHeight = 0;
    ngx = ngy = 0;
    nLines = 0;
    Selected = false;
    text.clear();
    Gph = nullptr;
    if (!g || !g->GT)
        return false;
    Gph = g;
    bFont = g->GT->TextFont;
    bSize = truncated(g->GT->TextSize);
    bBold = g->GT->Bold;
    bItal = g->GT->Italic;
    bColor = g->GT->ForeColor;
    return true;
}

void SString::ReDraw()
{
    Graphics* gt = contextOf(Gph, "SString.Redraw: Graph reference is nil",
                             "SString.Redraw: Target Graphics object is nil");
    if (!gt || cright - cleft < 1)
        return;
    eraseBox(*this, *gt);
    Draw(lastx, lasty);
}

bool SString::Contains(Integer x, Integer y) const
{
    return cleft <= x && x <= cright && ctop <= y && y <= cbot;
}

void SString::Cleared() { cbot = cleft = cright = ctop = 0; }
