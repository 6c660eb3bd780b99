#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <memory>
#include <string>

// The application object. It adds to the framework's its names and version, and a last boundary
// for failures: an exception that a command lets escape (memory running out for a huge picture)
// ends that command with a message, and the program goes on instead of aborting. Settings it
// cannot read safely (SettingsFiles.h) it leaves alone: the run starts from the defaults, and
// what it would remember goes into a folder of its own that ends with it.
class App : public QApplication {
    Q_OBJECT

public:
    App(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // The face the window's layout was drawn for, at its size: its system font.
    static QFont systemFont();

private:
    // Before any setting is read: where a settings file is unfit, the run's settings go into a
    // folder of its own (m_settingsInstead).
    void avoidUnfitSettings();
    // Says that memory ran out, when it has: with the reserve let go first, so that the box and
    // its text can be made, and taken again afterwards.
    void tellOutOfMemory();

    // Memory held back for that box, which a command that ran out of memory has none left for.
    std::unique_ptr<char[]> m_reserve;
    std::string m_outOfMemory;                        // the box's text, made while there was memory
    std::unique_ptr<QTemporaryDir> m_settingsInstead; // while the settings files are unfit
};
