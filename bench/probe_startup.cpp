// Measures the application's start-up: from the exec of the program to the end of the first
// paint of its plot, offscreen. Run without arguments, it notes the time and executes itself
// again with that time as its one argument, so the figure includes loading the libraries; the
// second run builds the application exactly as main() does, prints the milliseconds and quits.
// scripts/startup-time.sh runs it several times and reports the median.
#include "app/App.h"
#include "app/Menu.h"
#include "gui/GraphWidget.h"
#include "plot/Graph.h"
#include "window/MainWndo.h"

#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <unistd.h>

namespace {

constexpr int giveUpMs = 10000; // a window that never paints must not hang the script

// CLOCK_MONOTONIC counts system-wide, so it compares across the exec.
long long nowNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

// By its own name rather than /proc/self/exe, which under valgrind is valgrind's tool.
[[noreturn]] void execSelfWithLaunchTime(char* program)
{
    std::string launch = std::to_string(nowNs());
    char* argv[] = {program, launch.data(), nullptr};
    execvp(program, argv);
    std::perror("execvp");
    std::exit(2);
}

// Lets the plot finish its first paint, then reports the time since launch and ends the run.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(long long launchNs) : m_launchNs(launchNs) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        watched->removeEventFilter(this);
        QCoreApplication::sendEvent(watched, event);
        std::printf("%.1f\n", double(nowNs() - m_launchNs) / 1e6);
        std::fflush(stdout);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return true;
    }

private:
    long long m_launchNs;
};

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2)
        execSelfWithLaunchTime(argv[0]);
    const long long launchNs = std::atoll(argv[1]);

    qputenv("QT_QPA_PLATFORM", "offscreen");
    int appArgc = 1;
    App app(appArgc, argv);
    FirstPaint firstPaint(launchNs);
    auto menu = std::make_unique<Menu>();
    menu->open();
    MainWndo window;
    window.open(std::move(menu));
    window.MainGraph()->installEventFilter(&firstPaint);
    window.show();
    QTimer::singleShot(giveUpMs, &app, [] { QCoreApplication::exit(1); });
    return App::exec();
}
