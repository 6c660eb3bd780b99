#pragma once

#include "plot/Graph.h"
#include "plot/GraphHost.h"
#include "plot/GraphView.h"

#include <functional>

// A plot that is never shown, of a size of its own, at one device pixel a logical pixel: the
// window's plot drawn again at another size (an animation's chosen frame). It opens as a window's
// plot opens, set up by configure, and closes again while its host still lives.
class OffscreenPlot : public GraphHost, public GraphView {
public:
    using Draw = std::function<void(Graph&)>;

    OffscreenPlot(Integer width, Integer height, Draw configure);
    ~OffscreenPlot() override;
    OffscreenPlot(const OffscreenPlot&) = delete;
    OffscreenPlot& operator=(const OffscreenPlot&) = delete;

    // Opens and lays out the plot at plotScale (Graph::setPlotScale); false when the frame and
    // its axes find no room.
    bool open(double plotScale = 1);
    Graph& graph() { return m_graph; }
    // The whole plot with content inside its frame, into g in the plot's pixels.
    void drawInto(Graphics& g, Draw content);

private:
    void Open(Graph& graph) override;
    void DrawContent(Graph& graph) override;

    Integer ViewWidth() const override { return m_width; }
    Integer ViewHeight() const override { return m_height; }
    double DeviceRatio() const override { return 1; }
    void RequestPaint() override {}
    Color FrameColor() const override { return {}; }
    PixelPainter Painter() const override;

    Integer m_width;
    Integer m_height;
    Draw m_configure;
    Draw m_content;
    Graph m_graph;
};
