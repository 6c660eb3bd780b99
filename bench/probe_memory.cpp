// Measures what the trajectory costs: the process's peak resident memory (VmHWM) with the window
// just opened, and again after a million points of a precessing orbit were computed, drawn and
// redrawn once after a resize; prints both and the difference per point.
#include "app/App.h"
#include "app/Menu.h"
#include "gui/GraphWidget.h"
#include "plot/Graph.h"
#include "sim/Math.h"
#include "window/MainWndo.h"

#include <QFile>
#include <QSlider>
#include <cstdio>

namespace {

constexpr int presses = 2000; // of "500 Steps"
constexpr double points = presses * 500.0;

// The process's peak resident memory, in kB.
long long peakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}

void runMillionPoints(MainWndo& window)
{
    window.SLOmVal()->setValue(190); // 0.9 of the circular speed at r = 15
    QEvent leaving(QEvent::Leave);
    QCoreApplication::sendEvent(window.SLOmVal(), &leaving);
    window.PBReset_Action();
    for (int i = 0; i < presses; ++i) {
        window.PB500_Action();
        QCoreApplication::processEvents();
    }
    window.MainGraph()->HandleResize();
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    auto menu = std::make_unique<Menu>();
    menu->open();
    MainWndo window;
    window.open(std::move(menu));
    window.show();
    QCoreApplication::processEvents();
    const long long emptyKb = peakResidentKb();

    runMillionPoints(window);
    if (window.sim().bad || window.thePoints.size() != std::size_t(points)) {
        std::fprintf(stderr, "the orbit failed before a million points\n");
        return 1;
    }
    const long long fullKb = peakResidentKb();
    std::printf("peak resident memory: empty window %lld kB, with 1000000 points %lld kB, "
                "%.1f bytes per point\n",
                emptyKb, fullKb, double(fullKb - emptyKb) * 1024 / points);
    return 0;
}
