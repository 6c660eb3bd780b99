#include "gui/CommandLine.h"

#include <QCommandLineParser>
#include <QStringList>
#include <algorithm>

namespace {

struct Known {
    QString name; // without its dashes
    bool takesValue;
};

// The options every Qt program takes, that QGuiApplication and QApplication read themselves.
const Known qtOwnOptions[] = {
    {QStringLiteral("platform"), true},      {QStringLiteral("platformpluginpath"), true},
    {QStringLiteral("platformtheme"), true}, {QStringLiteral("plugin"), true},
    {QStringLiteral("qmljsdebugger"), true}, {QStringLiteral("qwindowgeometry"), true},
    {QStringLiteral("qwindowicon"), true},   {QStringLiteral("qwindowtitle"), true},
    {QStringLiteral("session"), true},       {QStringLiteral("display"), true},
    {QStringLiteral("geometry"), true},      {QStringLiteral("style"), true},
    {QStringLiteral("stylesheet"), true},    {QStringLiteral("reverse"), false},
    {QStringLiteral("widgetcount"), false},
};

QString dashless(QString argument)
{
    while (argument.startsWith(QLatin1Char('-')))
        argument.remove(0, 1);
    return argument.section(QLatin1Char('='), 0, 0);
}

const Known* find(const std::vector<Known>& known, const QString& argument)
{
    if (!argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-"))
        return nullptr;
    const QString name = dashless(argument);
    const auto found =
        std::find_if(known.begin(), known.end(), [&name](const Known& k) { return k.name == name; });
    return found == known.end() ? nullptr : &*found;
}

// An argument's bytes before its first '=' and after it: what it was given as, not its text,
// so that a file name that is not UTF-8 reaches the file system as it was written.
std::string beforeEquals(std::string_view argument)
{
    return std::string(argument.substr(0, argument.find('=')));
}
std::string afterEquals(std::string_view argument)
{
    return std::string(argument.substr(argument.find('=') + 1));
}

// The arguments as the program's parser reads them: its options as "--name" with their values
// apart, Qt's own left out, everything else as it was given. Qt's parser sees their texts;
// bytes are the arguments themselves.
std::vector<std::string> normalised(const QStringList& arguments, const std::vector<std::string_view>& bytes,
                                    const std::vector<Known>& own, const std::vector<Known>& qt)
{
    std::vector<std::string> result;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const std::string_view given = bytes[std::size_t(i)];
        const bool inlineValue = argument.contains(QLatin1Char('='));
        if (const Known* option = find(qt, argument)) {
            if (option->takesValue && !inlineValue)
                ++i; // its value goes with it
            continue;
        }
        const Known* option = find(own, argument);
        if (!option && argument.startsWith(QLatin1String("--")) && inlineValue) {
            // An unknown option is named as such, without the value written onto it.
            result.push_back(beforeEquals(given));
            result.push_back(afterEquals(given));
            continue;
        }
        if (!option) {
            result.emplace_back(given);
            continue;
        }
        result.push_back("--" + option->name.toStdString());
        if (inlineValue)
            result.push_back(afterEquals(given));
        else if (option->takesValue && i + 1 < arguments.size())
            result.emplace_back(bytes[std::size_t(++i)]);
    }
    return result;
}

} // namespace

QtCommandLine readCommandLine(const std::vector<std::pair<std::string, bool>>& options,
                              const std::vector<std::string_view>& arguments, QtOptions qt)
{
    std::vector<Known> own;
    own.reserve(options.size());
    for (const auto& [name, takesValue] : options)
        own.push_back({dashless(QString::fromStdString(name)), takesValue});
    std::vector<Known> qtOwn;
    if (qt == QtOptions::Accepted)
        qtOwn.assign(std::begin(qtOwnOptions), std::end(qtOwnOptions));

    QCommandLineParser parser;
    // "-platform xcb" is one option, as every Qt program reads it, not seven letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(
        QStringList{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    for (const std::vector<Known>* list : {&own, &qtOwn})
        for (const Known& option : *list)
            parser.addOption(option.takesValue ? QCommandLineOption(option.name, {}, QStringLiteral("value"))
                                               : QCommandLineOption(option.name));

    QStringList given{QStringLiteral("program")};
    for (std::string_view argument : arguments)
        given << QString::fromUtf8(argument.data(), qsizetype(argument.size()));
    // An unknown option or a missing value is the program's parser's to name, in its words.
    parser.parse(given);
    QtCommandLine line;
    if (parser.isSet(help))
        line.asks = QtCommandLine::Asks::Help;
    else if (parser.isSet(version))
        line.asks = QtCommandLine::Asks::Version;
    given.removeFirst();
    line.arguments = normalised(given, arguments, own, qtOwn);
    return line;
}
