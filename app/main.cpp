#include "window/MainWndo.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    MainWndo window;
    window.show();
    return app.exec();
}
