/*
 * Keeps one text scale per main window and passes each change on to the windows that follow it.
 * Two helpers turn a scale into a window font or limit it to what a plot has room for.
 */
#include "window/PresentationScale.h"

#include "plot/Graph.h"
#include "window/ViewCommands.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QWidget>
#include <iterator>

PresentationScale::PresentationScale(QWidget& main) : QObject(&main)
{
    setObjectName(QStringLiteral("PresentationScale"));
}

PresentationScale& PresentationScale::of(QWidget& main)
{
    // Found by the object name that the constructor sets; without that name each call would make
    // another object with a scale of its own.
    if (auto* existing = main.findChild<PresentationScale*>(QStringLiteral("PresentationScale"),
                                                            Qt::FindDirectChildrenOnly))
        return *existing;
    return *new PresentationScale(main);
}

void PresentationScale::setScale(double scale)
{
    if (scale == m_scale)
        return;
    m_scale = scale;
    emit changed(scale);
}

void PresentationScale::follow(QWidget& window, const std::function<void(double)>& apply)
{
    // The signal tells only of later changes, so the present scale is applied here. Each call adds
    // a connection: a window that follows twice gets apply twice per change.
    apply(m_scale);
    connect(this, &PresentationScale::changed, &window, apply);
}

void PresentationScale::scaleFont(QWidget& window, double scale)
{
    if (scale == 1) {
        window.setFont(QFont()); // the application's again, as it follows the desktop's
        return;
    }
    // Starting from the application's font keeps scales from multiplying: 16 pixels become 24 at
    // 1.5 and then 32 at 2, not 48. QFontInfo gives pixels even where the font is set in points.
    QFont font = QApplication::font();
    const int pixels = QFontInfo(font).pixelSize();
    font.setPixelSize(qRound(pixels * scale));
    window.setFont(font);
}

double PresentationScale::fittingPlotScale(const Graph& graph, double scale)
{
    // 1 is returned even when no step fits. The last match wins, so the result is the largest only
    // while plotTextScales is in increasing order.
    double fitting = 1;
    for (const double step : ViewCommands::plotTextScales)
        if (step <= scale && graph.frameFitsAtScale(step))
            fitting = step;
    return fitting;
}
