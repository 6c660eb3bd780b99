#pragma once

#include <QApplication>

// The application object. It adds to the framework's its names and version, and a last boundary
// for failures: an exception that a command lets escape (memory running out for a huge picture)
// ends that command with a message, and the program goes on instead of aborting.
class App : public QApplication {
    Q_OBJECT

public:
    App(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // The face the window's layout was drawn for, at its size: its system font.
    static QFont systemFont();
};
