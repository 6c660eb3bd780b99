#include "app/WindowOptions.h"

#include "ProjectInfo.h"

#include "gui/CommandLine.h"
#include "io/OptionParser.h"
#include "io/StartOptions.h"
#include "session/RunOptions.h"

#include <QCoreApplication>

namespace {

// Explicit translate() calls: lupdate would give a tr() here the context of the class or the
// return type round it.
std::string utf8(const QString& text) { return text.toStdString(); }

// The parser stores into the fields beside it, so the three live and go together.
class CommandLine {
public:
    CommandLine()
    {
        addStartOptions(parser, start);
        addRunOptions(parser, runOptions);
        parser.addOperand(
            "FILE.quillon",
            utf8(QCoreApplication::translate("WindowOptions", "a lesson file ending in .quillon")),
            utf8(QCoreApplication::translate(
                "WindowOptions", "open the lesson in FILE.quillon: its starts appear in Orbit > Lesson")),
            [this](std::string_view path) {
                lesson = path;
                // In any case, as the desktop's file type takes it: "X.QUILLON" is a lesson too.
                return QString::fromUtf8(path.data(), qsizetype(path.size()))
                    .endsWith(QLatin1String(".quillon"), Qt::CaseInsensitive);
            });
        parser.addStop("--version",
                       utf8(QCoreApplication::translate("WindowOptions", "print the version and exit")),
                       "-v");
        parser.addStop("--help", utf8(QCoreApplication::translate("WindowOptions", "show this text")), "-h");
    }
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    OrbitStart start;
    RunOptions runOptions;
    std::string lesson;
    // Declared last, the parser is destroyed first, before the fields its handlers write to.
    OptionParser parser;
};

bool isWindowsOwnStart(const OrbitStart& start)
{
    // Every field that a start option can change has to be compared here; one left out would be
    // dropped when it alone differs. A default typed out, such as --r0 15, still counts as the
    // window's own start.
    const OrbitStart own;
    return start.r0 == own.r0 && start.omFrac == own.omFrac && start.spin == own.spin
           && start.newton == own.newton && start.tdiv == own.tdiv;
}

} // namespace

Result<WindowOptions> parseWindowOptions(const std::vector<std::string_view>& arguments)
{
    CommandLine line;
    const QtCommandLine read = readCommandLine(line.parser.syntax(), arguments, QtOptions::Accepted);
    WindowOptions options;
    if (read.asks == QtCommandLine::Asks::Help) {
        options.outcome = WindowOptions::Outcome::Help;
        return options;
    }
    if (read.asks == QtCommandLine::Asks::Version) {
        options.outcome = WindowOptions::Outcome::Version;
        return options;
    }
    if (const Result<OptionParser::Parsed> parsed = line.parser.parse(read.views()); !parsed.ok())
        return Failure{parsed.message()};
    if (const StartCheck check = checkStart(line.start); !check.ok())
        return Failure{check.message};
    // Without start options the window opens on its own start, exactly as it always has.
    if (!isWindowsOwnStart(line.start))
        options.start = line.start;
    options.run = line.runOptions.run;
    options.speed = line.runOptions.speed;
    options.lesson = line.lesson;
    return options;
}

std::string windowUsage()
{
    // In the user's language where main() installed it; the lines of each paragraph are the
    // translation's, at most 80 columns.
    return utf8(QCoreApplication::translate(
               "WindowOptions",
               "Usage: quillon [options] [FILE.quillon]\n"
               "Opens the orbit window. Without options it starts as always: r0 15, falling from\n"
               "rest under general relativity, 100 steps per period. The start options are those\n"
               "of quillon-trace.\n"))
           + "\n" + CommandLine().parser.help() + "\n"
           + utf8(QCoreApplication::translate(
               "WindowOptions",
               "Qt's own options are taken too: -platform NAME, -style NAME, -reverse and the\n"
               "others every Qt program reads. --r0=6 is the same as --r0 6, and so on.\n"))
           + "\n"
           + utf8(QCoreApplication::translate(
               "WindowOptions",
               "Exit status: 0 the window was closed, 2 bad usage (no window opens), 4 the help\n"
               "or version text could not be written.\n"));
}

std::string windowVersion()
{
    // The version macro has to be a string literal, since it is joined to its neighbours at
    // compile time.
    return std::string("quillon " QUILLON_VERSION "\n") + ProjectInfo::versionNotice;
}
