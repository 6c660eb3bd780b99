#pragma once

#include "gui/GraphWidget.h"
#include "plot/Axis.h"
#include "plot/Graph.h"
#include "plot/GraphHost.h"
#include "plot/SString.h"

#include <QEvent>
#include <QScrollBar>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

// A host that records every event a Graph raises, as text, and does what the test asks of it.
class GraphTestHost : public GraphHost {
public:
    QStringList events;
    std::function<void(Graph&)> onOpen;        // configures the plot, as a window does
    std::function<void(Graph&)> onDrawContent; // draws the data again
    bool zoomOnDrag = false;                   // DragSelect -> DoZoomToSel, as the main window does
    bool selectOnClick = false;                // Click -> HandleClick, as the main window does
    QScrollBar* hBar = nullptr;
    QScrollBar* vBar = nullptr;

    void Open(Graph& g) override
    {
        events << QStringLiteral("Open");
        if (onOpen)
            onOpen(g);
    }
    void Close(Graph&) override { events << QStringLiteral("Close"); }
    void DragSelect(Graph& g, Integer x1, Integer y1, Integer x2, Integer y2) override
    {
        events << QStringLiteral("DragSelect(%1,%2,%3,%4)").arg(x1).arg(y1).arg(x2).arg(y2);
        if (zoomOnDrag)
            g.DoZoomToSel(x1, y1, x2, y2);
    }
    void DoublClick(Graph&, Integer what, Integer axis, Integer x, Integer y) override
    {
        events << QStringLiteral("DoublClick(%1,%2,%3,%4)").arg(what).arg(axis).arg(x).arg(y);
    }
    void Click(Graph& g, Integer what, Integer axis, Integer x, Integer y) override
    {
        events << QStringLiteral("Click(%1,%2,%3,%4)").arg(what).arg(axis).arg(x).arg(y);
        if (selectOnClick)
            g.HandleClick(what, axis);
    }
    void DrawContent(Graph& g) override
    {
        events << (g.Printing ? QStringLiteral("DrawContent(printing)") : QStringLiteral("DrawContent"));
        if (onDrawContent)
            onDrawContent(g);
    }
    ScrollBar* ScBarHQuery(Graph&) override
    {
        events << QStringLiteral("ScBarHQuery");
        return adapted(hBar, m_h);
    }
    ScrollBar* ScBarVQuery(Graph&) override
    {
        events << QStringLiteral("ScBarVQuery");
        return adapted(vBar, m_v);
    }

    // The events of one kind, by their name before the parenthesis.
    QStringList eventsNamed(const QString& name) const
    {
        QStringList found;
        for (const QString& e : events)
            if (e == name || e.startsWith(name + QLatin1Char('(')))
                found << e;
        return found;
    }

private:
    // The test's QScrollBar as the graph sees it, or none.
    static ScrollBar* adapted(QScrollBar* bar, std::unique_ptr<GraphScrollBar>& adapter)
    {
        if (!bar)
            return nullptr;
        adapter = std::make_unique<GraphScrollBar>(*bar);
        return adapter.get();
    }
    std::unique_ptr<GraphScrollBar> m_h;
    std::unique_ptr<GraphScrollBar> m_v;
};

// A graph of the given size, opened on host.
inline std::unique_ptr<GraphWidget> openGraph(GraphTestHost& host, int width, int height)
{
    auto graph = std::make_unique<GraphWidget>(nullptr, &host);
    graph->resize(width, height);
    graph->Event_Open();
    return graph;
}

// The main window's orbit plot: both visible axes from -16 to 16 with grid, line at zero and
// 5-pixel minor ticks, equal scales.
inline void configureOrbitPlot(Graph& g)
{
    for (Axis* axis : {g.XB.get(), g.YL.get()}) {
        axis->SetShoGrid(true);
        axis->SetShoLAZ(true);
        axis->SetMinTPix(5);
        axis->SetRange(-16, 16);
    }
    g.XB->SetLabel("units of GM");
    g.YL->SetLabel("units|of|GM)");
    g.SetSquare(true);
}

// Counts the paint events a widget receives: a repaint request shows up as one.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// A host that supplies both scroll bars, so the picture keeps its size and the bars pan it.
struct HostWithScrollBars : GraphTestHost {
    QScrollBar h{Qt::Horizontal};
    QScrollBar v{Qt::Vertical};
    HostWithScrollBars()
    {
        hBar = &h;
        vBar = &v;
    }
};
