// Opens the real window, runs a precessing orbit through its controls and, once the picture is
// on the screen, prints the window's geometry (WxH+X+Y) for scripts/screenshot.sh to capture.
// It then stays open until the script ends it.
#include "app/App.h"
#include "app/Menu.h"
#include "window/MainWndo.h"

#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <cstdio>

namespace {

constexpr int settleMs = 700;   // time for the window system to map and paint the window
constexpr int giveUpMs = 60000; // never outlive a script that died

void runPrecessingOrbit(MainWndo& window)
{
    // r = 15 (the default) at 0.9 of the circular speed: about three turns in 300 steps, the
    // perihelion moving on by a visible angle each turn.
    window.SLOmVal()->setValue(190);
    QEvent leaving(QEvent::Leave);
    QCoreApplication::sendEvent(window.SLOmVal(), &leaving);
    for (int batch = 0; batch < 3; ++batch)
        window.PB100()->click();
}

} // namespace

int main(int argc, char* argv[])
{
    App app(argc, argv);
    auto menu = std::make_unique<Menu>();
    menu->open();
    MainWndo window;
    window.open(std::move(menu));
    window.move(0, 0);
    window.show();

    QTimer::singleShot(settleMs, &window, [&window] {
        runPrecessingOrbit(window);
        QTimer::singleShot(settleMs, &window, [&window] {
            const QRect frame = window.frameGeometry();
            std::printf("%dx%d+%d+%d\n", frame.width(), frame.height(), frame.x(), frame.y());
            std::fflush(stdout);
        });
    });
    QTimer::singleShot(giveUpMs, &app, &QCoreApplication::quit);
    return App::exec();
}
