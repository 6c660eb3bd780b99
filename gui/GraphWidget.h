#pragma once

#include "plot/Graph.h"
#include "plot/GraphView.h"
#include "plot/ScrollBar.h"

#include <QString>
#include <QWidget>
#include <functional>

class QScrollBar;

// The desktop's plotting control: a Graph that is its own view, a widget that shows the graph's
// picture and hands its paint, mouse and key events to the graph's Event_ operations.
class GraphWidget : public QWidget, public GraphView, public Graph {
    Q_OBJECT

public:
    explicit GraphWidget(QWidget* parent = nullptr, GraphHost* host = nullptr);

    Integer ViewWidth() const override { return width(); }
    Integer ViewHeight() const override { return height(); }
    double DeviceRatio() const override { return devicePixelRatioF(); }
    void RequestPaint() override { QWidget::update(); }
    // The palette's dark shade, as other framed controls of the desktop's style show it; its
    // highlight while the plot has the keyboard focus.
    Color FrameColor() const override;
    PixelPainter Painter() const override;

    // What a screen reader is told the plot shows, made when it asks rather than at every change;
    // the widget's accessible description where there is none.
    std::function<QString()> describe;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Only the left button selects and clicks; the others belong to the desktop (context menus).
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // With the keyboard focus: + zooms in about the centre, - out, 0 returns from the zoom.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // A mouse position in the plot's pixels.
    QPoint plotPosition(const QMouseEvent& event) const;
};

// A QScrollBar as the scroll bar a Graph pans its picture with.
class GraphScrollBar : public ScrollBar {
public:
    explicit GraphScrollBar(QScrollBar& bar) : m_bar(bar) {}

    void SetSteps(Integer singleStep, Integer pageStep) override;
    void SetMaximum(Integer maximum) override;
    void SetEnabled(bool enabled) override;

private:
    QScrollBar& m_bar;
};
