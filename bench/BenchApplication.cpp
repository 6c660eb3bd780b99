#include "BenchApplication.h"

#include <QApplication>

QApplication& benchApplication()
{
    static int argc = 1;
    static char name[] = "quillon-bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}
