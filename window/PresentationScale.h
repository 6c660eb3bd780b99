#pragma once

#include <QObject>

#include <functional>

class Graph;
class QWidget;

// The presentation text size beyond the main plot: View > Larger Plot Text's scale (1, 1.5, 2 or
// 3) reaches every window that shows text to a class, so that one key makes all of it readable
// from the back of the room. The tool windows (Orbit Data with its plots, Light Rays, the
// handbook) scale their texts by it and their plots as far as each plot's size allows; the main
// window's controls keep the layout's sizes, and its plot has the scale already.
//
// One per main window, its child, made on first use.
class PresentationScale : public QObject {
    Q_OBJECT

public:
    static PresentationScale& of(QWidget& main);

    double scale() const { return m_scale; }
    void setScale(double scale);

    // Calls apply with the scale now and whenever it changes, while window lives.
    void follow(QWidget& window, const std::function<void(double)>& apply);

    // window's font at scale times the application's (the application's own at 1).
    static void scaleFont(QWidget& window, double scale);
    // The largest of the plot text steps up to scale at which graph still lays out its frame.
    static double fittingPlotScale(const Graph& graph, double scale);

signals:
    void changed(double scale);

private:
    explicit PresentationScale(QWidget& main);

    double m_scale = 1;
};
