#include "BenchApplication.h"

#include <QApplication>

QApplication& benchApplication()
{
    static int argc = 1;
    static char name[] = "quillon-bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: at exit, after windows were shown, its destruction would crash in Qt's
    // own teardown of the input devices; the process ends just as well without it.
    static auto* app = new QApplication(argc, argv);
    return *app;
}
