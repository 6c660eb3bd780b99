#include "window/MainWndo.h"

MainWndo::MainWndo(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Quillon"));
    resize(879, 694);
}
