#include "app/App.h"

#include "gui/Fonts.h"

namespace {
// The window was laid out for a narrow sans-serif system face at 12 pixels; the desktop's own
// default is often wider and would push texts over their neighbours.
constexpr double systemTextPixels = 12;
} // namespace

App::App(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Quillon"));
    setApplicationVersion(QStringLiteral(QUILLON_VERSION));
    // Lets the desktop match the window to its menu entry (and its icon).
    setDesktopFileName(QStringLiteral(QUILLON_APP_ID));
    // Names the settings file: ~/.config/Quillon/Quillon.conf on Linux.
    setOrganizationName(QStringLiteral("Quillon"));
    setFont(ResolveFont(QStringLiteral("Helvetica"), systemTextPixels, false, false));
}
