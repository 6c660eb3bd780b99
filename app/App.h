#pragma once

#include <QApplication>

// The application object. It adds nothing to the framework's but its names and version.
class App : public QApplication {
    Q_OBJECT

public:
    App(int& argc, char** argv);
};
