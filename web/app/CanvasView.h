#pragma once

#include "plot/Graph.h"
#include "plot/GraphView.h"

#include <cstdint>
#include <utility>
#include <vector>

// A canvas of the page as a graph's view: its size in CSS pixels and the screen's density, the
// repaint the graph asked for, and the graph's picture in the byte order of the canvas's image
// data (R, G, B, A bytes; the pictures' pixels are 0xffRRGGBB words, swapped here). The graph is
// the project's, drawn by the project's rasteriser; the page copies the pixels onto its canvas.
class CanvasView : public GraphView {
public:
    void setSize(Integer width, Integer height, double ratio);

    Integer ViewWidth() const override { return m_width; }
    Integer ViewHeight() const override { return m_height; }
    double DeviceRatio() const override { return m_ratio; }
    void RequestPaint() override { m_paintPending = true; }
    // The desktop style's dark shade round framed controls.
    Color FrameColor() const override;
    PixelPainter Painter() const override;

    // Whether the graph asked for a repaint since the last paint.
    bool paintPending() const { return m_paintPending; }
    // The view's device pixels, as graph paints them.
    const std::vector<std::uint32_t>& paint(Graph& graph);
    Integer deviceWidth() const;
    Integer deviceHeight() const;

private:
    Integer m_width = 0;
    Integer m_height = 0;
    double m_ratio = 1;
    bool m_paintPending = false;
    std::vector<std::uint32_t> m_screen;
};

// The whole of graph at its size, as Save Plot Image writes it, in the canvas's byte order.
std::vector<std::uint32_t> wholePicture(Graph& graph);

// A plot of the page beside the main one: the core's host of a graph (LightRays, PotentialPlot),
// the graph it hosts and the canvas it is drawn on, made together and taken apart in order.
template <typename Host>
struct CanvasPlot {
    template <typename... Args>
    explicit CanvasPlot(Args&&... args) : host(std::forward<Args>(args)...)
    {
        if constexpr (attaches)
            host.attach(&graph);
    }
    ~CanvasPlot()
    {
        if constexpr (attaches)
            host.attach(nullptr);
        if (graph.isOpen())
            graph.Event_Close(); // while its host is still whole
    }
    CanvasPlot(const CanvasPlot&) = delete;
    CanvasPlot& operator=(const CanvasPlot&) = delete;

    // Opens the graph at the canvas's size (CSS pixels) and the screen's density.
    void open(Integer width, Integer height, double ratio)
    {
        view.setSize(width, height, ratio);
        graph.Event_Open();
    }
    void resized(Integer width, Integer height, double ratio)
    {
        view.setSize(width, height, ratio);
        graph.HandleResize();
    }

    Host host;
    CanvasView view;
    Graph graph{&view, &host};

private:
    // A host that redraws on its own keeps the graph it hosts; one that is handed it at each
    // change (ClockPlot) keeps none.
    static constexpr bool attaches = requires(Host & h, Graph* g) { h.attach(g); };
};
