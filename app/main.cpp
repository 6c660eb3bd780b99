#include "app/App.h"
#include "app/Menu.h"
#include "app/Translations.h"
#include "app/WindowOptions.h"
#include "graphics/Text.h"
#include "gui/DesktopServices.h"
#include "io/Lesson.h"
#include "window/LessonCommands.h"
#include "window/MainWndo.h"
#include "window/WindowPlacement.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTimer>

#include <csignal>
#include <iostream>
#include <optional>
#include <string_view>
#include <vector>

namespace {
constexpr int badUsageStatus = 2;
constexpr int writeFailedStatus = 4; // as the trace tool's

// Help or version text that did not reach its reader (a full disk, a closed stdout) is a failure,
// not a success with nothing shown.
int printed(std::string_view text)
{
    std::cout << text << std::flush;
    if (std::cout)
        return 0;
    std::cerr << "quillon: the output could not be written\n";
    return writeFailedStatus;
}
} // namespace

int main(int argc, char* argv[])
{
    // Past the file-size limit (ulimit -f) a save fails with "File too large", told in a box,
    // instead of the signal ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    // Read before the window's application object exists, under a core one that needs no
    // display: --help, --version and bad usage then need none either, nothing opens for a
    // command line that cannot be carried out, and each is told in the user's language.
    std::optional<WindowOptions> options;
    {
        int programOnly = 1; // Qt's own options are the window's application's to read
        const QCoreApplication reading(programOnly, argv);
        installTextTranslations(QLocale());
        const Translator before = SetTranslator(TranslateWithQt);
        const auto answer = [&]() -> std::optional<int> {
            const Result<WindowOptions> read =
                parseWindowOptions(std::vector<std::string_view>(argv + 1, argv + argc));
            if (!read.ok()) {
                std::cerr << "quillon: " << read.message() << ' '
                          << QCoreApplication::translate("main", "(see --help)").toStdString() << '\n';
                return badUsageStatus;
            }
            options = read.value();
            switch (options->outcome) {
            case WindowOptions::Outcome::Help: return printed(windowUsage());
            case WindowOptions::Outcome::Version: return printed(windowVersion());
            case WindowOptions::Outcome::Open: break;
            }
            return std::nullopt;
        }();
        SetTranslator(before);
        if (answer)
            return *answer;
    }

    App app(argc, argv);
    auto menu = std::make_unique<Menu>();
    Menu& bar = *menu;
    menu->open();
    MainWndo window;
    window.open(std::move(menu));
    bar.attach(window);
    WindowPlacement::keep(window, QStringLiteral("Main"));
    if (options->start)
        window.launchAt(*options->start);
    if (options->speed)
        window.setRunSpeed(*options->speed);
    window.show();
    // A lesson named on the command line (a double click in the file manager) opens as File >
    // Open Lesson opens one: a fault in it is told in a box over the window, not on a terminal
    // nobody sees; only a bad option ends before the window.
    if (!options->lesson.empty())
        QTimer::singleShot(0, &bar,
                           [&bar, path = QFile::decodeName(QByteArray::fromStdString(options->lesson))] {
                               bar.findChild<LessonCommands*>()->openLessonFile(path);
                           });
    if (options->run)
        window.PBGo_Action();
    return App::exec();
}
