#include "plot/Axis.h"

#include "graphics/Graphics.h"
#include "graphics/NumberFormat.h"
#include "plot/AxisScale.h"
#include "plot/Graph.h"
#include "plot/GraphHost.h"
#include "plot/SString.h"

#include <cstdlib>
#include <utility>

namespace {

// Where a text goes relative to a tick: along the axis from the tick's pixel, across it from the
// frame edge, plus the given fractions of the tick label's width w (truncated), which centre or
// right-align the text.
struct Placement {
    Integer along;
    Integer across;
    double widthAlong;
    double widthAcross;
};

// The geometry of one edge, in (along, across) terms: X axes put along on x, Y axes on y.
struct AxisEdge {
    bool vertical;
    Integer outward; // across the axis, the direction away from the frame; ticks point there
    Placement label; // left end and baseline of a tick label
    Placement power; // anchor of the power-of-ten label
};

// Labels sit below a bottom axis, above a top one, left of a left one and right of a right one;
// the power label stands under (or over) the last tick label of an X axis, and 10 pixels under
// the topmost tick label of a Y axis.
constexpr AxisEdge Bottom{false, 1, {0, 15, -0.5, 0}, {0, 25, 0.5, 0}};
constexpr AxisEdge Top{false, -1, {0, -7, -0.5, 0}, {0, -16, 0.5, 0}};
constexpr AxisEdge Left{true, -1, {3, -7, 0, -1}, {13, -7, 0, 0}};
constexpr AxisEdge Right{true, 1, {3, 8, 0, 0}, {13, 8, 0, 0}};

constexpr Integer MajorTickLength = 5;
constexpr Integer MinorTickLength = 3;
constexpr Integer TickLabelSize = 9;

} // namespace

// Draws the ticks, labels, grid and line at zero of one axis on the edge it lies on.
class EdgeDrawing {
public:
    EdgeDrawing(Axis& axis, const AxisEdge& edge)
        : m_axis(axis),
          m_edge(edge),
          m_graph(*axis.Gph),
          m_gt(*axis.Gph->GT)
    {
    }

    void draw()
    {
        const double minor = m_axis.zTickSize(m_axis.TickN);
        const double major = m_axis.zTickSize(m_axis.TickN + 2);
        // The graph may have changed the range since Enable; ticks that can no longer be counted
        // exactly are left out rather than guessed.
        const auto ticks = tickIndices(m_axis.VMin, m_axis.VMax, minor, major, m_axis.TFactor);
        if (ticks && !m_axis.NoTix)
            ticksAndLabels(*ticks, minor, major);
        if (ticks && m_axis.ShoGrid)
            grid(*ticks, minor);
        if (m_axis.ShoLAZ && m_axis.VMin < 0 && 0 < m_axis.VMax)
            lineAtZero();
    }

private:
    void ticksAndLabels(const TickIndices& ticks, double minor, double major)
    {
        const ContextRestorer restorer(m_gt);
        m_graph.SetFontInfo(std::string(), TickLabelSize);
        const std::string pattern = m_axis.zTickFormat(major);
        Integer nextMajor = ticks.firstMajor;
        for (Integer i = ticks.first; i <= ticks.last; ++i) {
            const double steps = static_cast<double>(i) * minor; // the value in units of TFactor
            const Integer p = m_axis.Coord(steps * m_axis.TFactor);
            if (i == nextMajor) {
                tick(p, MajorTickLength);
                const std::string text = Format(steps, pattern);
                const double w = m_gt.StringWidth(text);
                const auto [x, y] = place(m_edge.label, p, w);
                m_gt.DrawString(text, x, y);
                nextMajor += ticks.ratio;
                if (nextMajor > ticks.last && m_axis.TPower != 0)
                    powerLabel(p, w);
            } else if (!m_axis.NoMinTix) {
                tick(p, MinorTickLength);
            }
        }
    }

    // Beside the last tick label, whose width w places it.
    void powerLabel(Integer p, double w)
    {
        if (!m_axis.PLabel) // released by Close
            return;
        m_axis.PLabel->SetText("x10^" + Str(static_cast<double>(m_axis.TPower)) + '^');
        const auto [x, y] = place(m_edge.power, p, w);
        m_axis.PLabel->Draw(x, y);
    }

    void grid(const TickIndices& ticks, double minor)
    {
        const ContextRestorer restorer(m_gt);
        m_graph.SetColor(m_axis.GridColor);
        for (Integer i = ticks.firstMajor; i <= ticks.last; i += ticks.ratio) {
            const Integer p = m_axis.Coord(static_cast<double>(i) * minor * m_axis.TFactor);
            // The frame is drawn on its edges; a grid line there would only cover it.
            if (p != m_axis.CofMin && p != m_axis.farEnd())
                line(p, m_axis.CofAxis - m_edge.outward, p, m_axis.CofOpp + m_edge.outward);
        }
    }

    void lineAtZero()
    {
        const ContextRestorer restorer(m_gt);
        m_graph.SetColor(m_graph.CBlack);
        const Integer z = m_axis.Coord(0);
        line(z, m_axis.CofAxis, z, m_axis.CofOpp);
    }

    void tick(Integer p, Integer length)
    {
        line(p, m_axis.CofAxis, p, m_axis.CofAxis + m_edge.outward * length);
    }

    void line(Integer along1, Integer across1, Integer along2, Integer across2)
    {
        if (m_edge.vertical)
            m_gt.DrawLine(across1, along1, across2, along2);
        else
            m_gt.DrawLine(along1, across1, along2, across2);
    }

    // The (x, y) of a text placed relative to the tick at p; summed in floating point because on
    // a range the graph has changed since Enable, p may lie anywhere in the Integer range.
    std::pair<Integer, Integer> place(const Placement& at, Integer p, double w) const
    {
        const Integer along =
            Round(static_cast<double>(p) + static_cast<double>(at.along) + std::trunc(w * at.widthAlong));
        const Integer across = Round(static_cast<double>(m_axis.CofAxis) + static_cast<double>(at.across)
                                     + std::trunc(w * at.widthAcross));
        return m_edge.vertical ? std::pair{across, along} : std::pair{along, across};
    }

    Axis& m_axis;
    const AxisEdge& m_edge;
    Graph& m_graph;
    Graphics& m_gt;
};

void Axis::Draw()
{
    if (!Enabled) {
        Gph->UErr = true;
        return;
    }
    if (!Active)
        return;
    const ContextRestorer restorer(*Gph->GT);
    Gph->SetColor(AxisColor);
    if (std::abs(XYType) == AxisType::XBottom)
        zDrawNX();
    else
        zDrawNY();
}

void Axis::zDrawNX() { EdgeDrawing(*this, XYType == AxisType::XTop ? Top : Bottom).draw(); }

void Axis::zDrawNY() { EdgeDrawing(*this, XYType == AxisType::YRight ? Right : Left).draw(); }
