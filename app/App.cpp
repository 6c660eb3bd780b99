#include "app/App.h"

#include "app/SettingsFiles.h"
#include "app/Translations.h"
#include "graphics/Services.h"
#include "gui/DesktopServices.h"
#include "gui/Fonts.h"
#include "gui/QtTypes.h"

#include <QIcon>
#include <QLocale>
#include <QSettings>
#include <exception>
#include <iostream>
#include <new>

namespace {
// The window was laid out for a narrow sans-serif system face at 12 pixels; the desktop's own
// default is often wider and would push texts over their neighbours.
constexpr double systemTextPixels = 12;
// Enough for a message box with its window, layout and text.
constexpr std::size_t reserveBytes = 16 << 20;
} // namespace

App::App(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Quillon"));
    setApplicationVersion(QStringLiteral(QUILLON_VERSION));
    // Lets the desktop match the window to its menu entry (and its icon).
    setDesktopFileName(QStringLiteral(QUILLON_APP_ID));
    // The installed icon (share/icons/hicolor), for desktops that do not take it from the menu
    // entry: the windows' title bars and the task switcher.
    setWindowIcon(QIcon::fromTheme(QStringLiteral("quillon")));
    // Names the settings file: ~/.config/Quillon/Quillon.conf on Linux.
    setOrganizationName(QStringLiteral("Quillon"));
    avoidUnfitSettings();
    setFont(systemFont());
    installTranslations(QLocale());
    InstallServices(std::make_unique<DesktopServices>());
    m_outOfMemory = toUtf8(tr("There is not enough memory for this command. Reset, or clear the kept orbits, "
                              "and try again."));
    m_reserve.reset(new (std::nothrow) char[reserveBytes]);
}

// Before anything reads a setting: QSettings would open the files it finds, and block or read on.
void App::avoidUnfitSettings()
{
    for (const QString& file : SettingsFiles::candidates()) {
        const QString reason = SettingsFiles::unfit(file);
        if (reason.isEmpty())
            continue;
        m_settingsInstead = std::make_unique<QTemporaryDir>();
        for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(QSettings::NativeFormat, scope, m_settingsInstead->path());
        std::cerr << "quillon: " << reason.toStdString()
                  << "; this run starts from the default settings and keeps none\n";
        return;
    }
}

QFont App::systemFont() { return ResolveFont(QStringLiteral("Helvetica"), systemTextPixels, false, false); }

bool App::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
        tellOutOfMemory();
    } catch (const std::exception& failure) {
        try {
            services().MsgBox(toUtf8(
                tr("This command could not be completed: %1.").arg(QString::fromLocal8Bit(failure.what()))));
        } catch (const std::bad_alloc&) {
            tellOutOfMemory();
        }
    }
    return false;
}

void App::tellOutOfMemory()
{
    m_reserve.reset();
    try {
        services().MsgBox(m_outOfMemory);
    } catch (const std::bad_alloc&) {
        services().Beep(); // not even the reserve sufficed: the command ends without its box
    }
    m_reserve.reset(new (std::nothrow) char[reserveBytes]);
}
