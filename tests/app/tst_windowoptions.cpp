// quillon's command line: the start options it shares with quillon-trace, --run, --help and
// --version, and every kind of bad value with the message that names it.
#include "app/WindowOptions.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTest>

#include <string>

// Runs command lines through parseWindowOptions and checks what comes back: the outcome, start,
// run flag, speed and lesson of a good line, or the one-line message of a bad one. The table tests
// come in pairs: a _data function fills the rows, then the test of the same name runs once per row
// and fetches the columns by name. Their arguments are QStrings and reach the parser through
// parse(), while the lesson test calls it directly. Usage and version are checked as plain text.
// The declaration below lets a table column hold an OrbitStart.
Q_DECLARE_METATYPE(OrbitStart)

namespace {

using Outcome = WindowOptions::Outcome;

// Stands in for main's argument list. The strings behind the views die when this returns, so
// whatever the result keeps must be its own copy.
Result<WindowOptions> parse(const QStringList& arguments)
{
    std::vector<std::string> texts;
    for (const QString& argument : arguments)
        texts.push_back(argument.toStdString());
    // The views are taken only once texts is full. A push_back that reallocates moves the strings,
    // and a short string keeps its characters inside itself, so earlier views would dangle.
    return parseWindowOptions(std::vector<std::string_view>(texts.begin(), texts.end()));
}

} // namespace

// Qt Test finds the tests through the meta-object, so a new one runs only if it is declared as a
// private slot here.
class TestWindowOptions : public QObject {
    Q_OBJECT

private slots:
    void goodCommandLines_data();
    void goodCommandLines();
    void badCommandLines_data();
    void badCommandLines();
    void usageListsEveryOption();
    void messagesWhateverTheSpelling_data();
    void messagesWhateverTheSpelling();
    void lessonBesideOptions();
    void speedChoices_data();
    void speedChoices();
};

void TestWindowOptions::speedChoices_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("speed"); // 0: none given
    QTest::newRow("none") << QStringList{"--run"} << 0;
    QTest::newRow("1") << QStringList{"--speed", "1"} << 1;
    QTest::newRow("10 with --run") << QStringList{"--run", "--speed", "10"} << 10;
    QTest::newRow("100 spelled with =") << QStringList{"--speed=100"} << 100;
    // Shows that a speed is still read after a start; the start itself is not compared by this
    // test.
    QTest::newRow("1000 and a start")
        << QStringList{"--r0", "5.9", "--omfrac", "1", "--speed", "1000"} << 1000;
}

// The Run Speed menu's choices, as a lesson's "speed" takes them.
void TestWindowOptions::speedChoices()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, speed);
    const Result<WindowOptions> options = parse(arguments);
    QVERIFY2(options.ok(), options.message().c_str());
    QCOMPARE(int(options->outcome), int(Outcome::Open));
    // An absent speed becomes 0 for the comparison. No real choice is hidden by that, because
    // "--speed 0" is refused, as the "speed zero" row of the bad command lines checks.
    QCOMPARE(options->speed.value_or(0), speed);
}

// Each row holds one faulty command line in two spellings. Both must be refused, so a row with a
// good value would fail here.
void TestWindowOptions::messagesWhateverTheSpelling_data()
{
    QTest::addColumn<QStringList>("spelled");
    QTest::addColumn<QStringList>("asBefore");
    QTest::newRow("out of range") << QStringList{"--omfrac=2"} << QStringList{"--omfrac", "2"};
    QTest::newRow("not a number") << QStringList{"--r0=six"} << QStringList{"--r0", "six"};
    // "xcb" has to be taken as the value of -platform. Read as an argument of its own, it would be
    // reported before --tdiv was reached, and the two messages would differ.
    QTest::newRow("after Qt's options")
        << QStringList{"-platform", "xcb", "--tdiv", "0"} << QStringList{"--tdiv", "0"};
    QTest::newRow("unknown, with a value") << QStringList{"--pace=1"} << QStringList{"--pace", "1"};
    QTest::newRow("speed not a choice") << QStringList{"--speed=50"} << QStringList{"--speed", "50"};
}

// The range checks and their messages are the program's own, however the option is written.
void TestWindowOptions::messagesWhateverTheSpelling()
{
    QFETCH(QStringList, spelled);
    QFETCH(QStringList, asBefore);
    const Result<WindowOptions> options = parse(spelled);
    const Result<WindowOptions> before = parse(asBefore);
    QVERIFY(!options.ok() && !before.ok());
    // This only says that the messages agree. What they must contain is checked by
    // badCommandLines, for instance "--tdiv" for a divisor of zero.
    QCOMPARE(options.message(), before.message());
}

// Calls the parser directly because parse() goes through QString, which would re-encode the lone
// byte e7 as UTF-8. In those literals the hex escape ends at the "o", which is not a hex digit.
void TestWindowOptions::lessonBesideOptions()
{
    const WindowOptions options = parseWindowOptions({"--run", "class one.quillon", "--r0", "20"}).value();
    QCOMPARE(int(options.outcome), int(Outcome::Open));
    QCOMPARE(options.lesson, std::string("class one.quillon"));
    QVERIFY(options.run);
    QVERIFY(options.start && options.start->r0 == 20);
    QVERIFY(parseWindowOptions({}).value().lesson.empty());
    // A name that is not UTF-8 is the file's own, byte for byte, not its text.
    QCOMPARE(parseWindowOptions({"le\xe7on.quillon", "--run"}).value().lesson,
             std::string("le\xe7on.quillon"));
    // The desktop's file type takes the suffix in any case, and so does the window.
    QCOMPARE(parseWindowOptions({"CLASS.QUILLON"}).value().lesson, std::string("CLASS.QUILLON"));
    // The suffix counts only at the very end of the name; holding it in the middle is not enough.
    QVERIFY(!parseWindowOptions({"class.quillon.txt"}).ok());
}

void TestWindowOptions::goodCommandLines_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<bool>("hasStart");
    // Read only where hasStart is true; the other rows carry an empty OrbitStart() as filler.
    QTest::addColumn<OrbitStart>("start");
    QTest::addColumn<bool>("run");

    // The outcome travels as an int, a type the table knows without a declaration and QCOMPARE can
    // print when it fails.
    const int open = int(Outcome::Open);
    QTest::newRow("no options") << QStringList() << open << false << OrbitStart() << false;
    // The window's own start, spelled out, changes nothing: the start-up picture stays as it is.
    QTest::newRow("own start spelled out") << QStringList{"--r0", "15", "--tdiv", "100", "--omfrac", "0"}
                                           << open << false << OrbitStart() << false;
    // The positional values are r0, omFrac, spin, newton and tdiv, so 0.95 comes from --omfrac and
    // 0.5 from --spin.
    QTest::newRow("demonstration") << QStringList{"--r0", "6",      "--omfrac", "0.95", "--spin",
                                                  "0.5",  "--tdiv", "1000",     "--run"}
                                   << open << true << OrbitStart{6, 0.95, 0.5, false, 1000} << true;
    // Options not given keep the window's own start: r0 15 and tdiv 100 are expected here though
    // neither is on the command line.
    QTest::newRow("newton") << QStringList{"--newton", "--omfrac", "0.9"} << open << true
                            << OrbitStart{15, 0.9, 0, true, 100} << false;
    QTest::newRow("run alone") << QStringList{"--run"} << open << false << OrbitStart() << true;
    QTest::newRow("later value wins") << QStringList{"--r0", "6", "--r0", "50"} << open << true
                                      << OrbitStart{50, 0, 0, false, 100} << false;
    // The lower end of --omfrac belongs to its range: -1 itself must be accepted.
    QTest::newRow("retrograde edge") << QStringList{"--r0", "5", "--omfrac", "-1"} << open << true
                                     << OrbitStart{5, -1, 0, false, 100} << false;
    QTest::newRow("help") << QStringList{"--help"} << int(Outcome::Help) << false << OrbitStart() << false;
    // What follows --help is not read, so it can be asked for in any command line.
    QTest::newRow("help before a bad value") << QStringList{"--r0", "6", "--help", "--r0", "abc"}
                                             << int(Outcome::Help) << false << OrbitStart() << false;
    QTest::newRow("version") << QStringList{"--version"} << int(Outcome::Version) << false << OrbitStart()
                             << false;
    // A start by L where no circle exists, and by L and E.
    QTest::newRow("release by L") << QStringList{"--r0", "2.5", "--L", "0"} << open << true
                                  << OrbitStart{.r0 = 2.5, .L = 0.0} << false;
    // Both spellings of a value are mixed in one line, and fields not named in the expected start
    // keep their defaults.
    QTest::newRow("from afar by L and E")
        << QStringList{"--r0=40", "--L=4.5", "--E=1", "--spin", "0.5"} << open << true
        << OrbitStart{.r0 = 40, .spin = 0.5, .L = 4.5, .E = 1.0} << false;
    // As every Qt program reads them: short names, --name=value, Qt's own options.
    QTest::newRow("-h") << QStringList{"-h"} << int(Outcome::Help) << false << OrbitStart() << false;
    QTest::newRow("-?") << QStringList{"-?"} << int(Outcome::Help) << false << OrbitStart() << false;
    QTest::newRow("-v") << QStringList{"-v"} << int(Outcome::Version) << false << OrbitStart() << false;
    QTest::newRow("--name=value") << QStringList{"--r0=6", "--omfrac=-0.5", "--run"} << open << true
                                  << OrbitStart{6, -0.5, 0, false, 100} << true;
    // "-0.5" begins with a dash, yet it must be taken as the value that --omfrac is waiting for.
    QTest::newRow("a value that looks like an option") << QStringList{"--omfrac", "-0.5", "--r0", "6"} << open
                                                       << true << OrbitStart{6, -0.5, 0, false, 100} << false;
    // Three shapes of Qt option come before --r0: a value as the next argument, a value after "=",
    // and no value at all. Miscounting any of them would swallow --r0 or leave a stray word.
    QTest::newRow("Qt's options") << QStringList{"-platform", "offscreen", "-style=fusion",
                                                 "-reverse",  "--r0",      "6"}
                                  << open << true << OrbitStart{6, 0, 0, false, 100} << false;
    QTest::newRow("Qt's options alone: the window's own start")
        << QStringList{"-style", "fusion"} << open << false << OrbitStart() << false;
}

void TestWindowOptions::goodCommandLines()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, outcome);
    QFETCH(bool, hasStart);
    QFETCH(OrbitStart, start);
    QFETCH(bool, run);

    const Result<WindowOptions> read = parse(arguments);
    QVERIFY2(read.ok(), read.message().c_str());
    const WindowOptions& options = read.value();
    QCOMPARE(int(options.outcome), outcome);
    QCOMPARE(options.run, run);
    QCOMPARE(options.start.has_value(), hasStart);
    // The help and version rows end here too. Going on would dereference an empty optional.
    if (!hasStart)
        return;
    // Compared field by field, so that a failure shows which one is wrong.
    QCOMPARE(options.start->r0, start.r0);
    QCOMPARE(options.start->omFrac, start.omFrac);
    QCOMPARE(options.start->spin, start.spin);
    QCOMPARE(options.start->newton, start.newton);
    QCOMPARE(options.start->tdiv, start.tdiv);
    QCOMPARE(options.start->L, start.L);
    QCOMPARE(options.start->E, start.E);
}

void TestWindowOptions::badCommandLines_data()
{
    QTest::addColumn<QStringList>("arguments");
    // A fragment is enough, so a message can be reworded as long as it still names the option or
    // value at fault.
    QTest::addColumn<QString>("message"); // a part the one-line message must hold

    QTest::newRow("unknown option") << QStringList{"--pace", "1"} << "--pace";
    QTest::newRow("energy alone") << QStringList{"--E", "1"} << "--E needs --L";
    // A start by --L may lie where no circular orbit exists, as 2.5 does among the good lines, but
    // not at 1.5. Without --L the same radius is refused with the "r > 3" message instead, as the
    // last row shows.
    QTest::newRow("by L inside the horizon")
        << QStringList{"--r0", "1.5", "--L", "0"} << "inside the horizon";
    // 50 lies between the choices 10 and 100: the speed must be one of the choices, not merely
    // within their range.
    QTest::newRow("speed between the choices") << QStringList{"--speed", "50"} << "--speed";
    QTest::newRow("speed above the choices") << QStringList{"--speed", "10000"} << "--speed";
    QTest::newRow("speed zero") << QStringList{"--speed", "0"} << "--speed";
    QTest::newRow("speed a fraction") << QStringList{"--speed", "10.5"} << "--speed";
    QTest::newRow("the trace tool's own option") << QStringList{"--steps", "5"} << "--steps";
    QTest::newRow("not an option") << QStringList{"6"} << "\"6\"";
    QTest::newRow("two lessons") << QStringList{"a.quillon", "--run", "b.quillon"} << "only one FILE.quillon";
    QTest::newRow("missing value") << QStringList{"--omfrac"} << "--omfrac";
    QTest::newRow("not a number") << QStringList{"--r0", "six"} << "six";
    // A number at the front is not enough; the whole text must be read as one.
    QTest::newRow("trailing text") << QStringList{"--r0", "6x"} << "--r0";
    // NaN compares false with everything, so a range check written as "below or above the limits"
    // would let it through.
    QTest::newRow("nan") << QStringList{"--omfrac", "nan"} << "--omfrac";
    QTest::newRow("infinite") << QStringList{"--r0", "inf"} << "--r0";
    QTest::newRow("radius zero") << QStringList{"--r0", "0"} << "--r0";
    QTest::newRow("speed above 1") << QStringList{"--omfrac", "1.5"} << "--omfrac";
    QTest::newRow("negative spin") << QStringList{"--spin", "-0.1"} << "--spin";
    QTest::newRow("divisor zero") << QStringList{"--tdiv", "0"} << "--tdiv";
    QTest::newRow("divisor fraction") << QStringList{"--tdiv", "1.5"} << "--tdiv";
    QTest::newRow("divisor too large") << QStringList{"--tdiv", "10000001"} << "--tdiv";
    QTest::newRow("spin with newton") << QStringList{"--newton", "--spin", "0.5"} << "--newton";
    // --run takes no value, so "yes" is left as an argument of its own, and the message names that
    // word.
    QTest::newRow("a flag with a value") << QStringList{"--run", "yes"} << "yes";
    // The values are in range, but the window could only open on an orbit that cannot start.
    QTest::newRow("no circular orbit") << QStringList{"--r0", "2.9", "--omfrac", "1"} << "r > 3";
    QTest::newRow("no circular orbit, running") << QStringList{"--run", "--r0", "1.5"} << "r > 3";
}

void TestWindowOptions::badCommandLines()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    const Result<WindowOptions> options = parse(arguments);
    QVERIFY(!options.ok());
    const QString error = QString::fromStdString(options.message());
    QVERIFY2(error.contains(message), qPrintable(error));
    // Rules out a message that carries the usage text or a second line along with it.
    QVERIFY(!error.contains(QLatin1Char('\n')));
}

void TestWindowOptions::usageListsEveryOption()
{
    const QString usage = QString::fromStdString(windowUsage());
    // The list is kept by hand: a new option is checked only once it is added here.
    for (const char* option : {"--r0 R", "--omfrac F", "--spin A", "--newton", "--tdiv N", "--run",
                               "-v, --version", "-h, --help", "-platform"})
        QVERIFY2(usage.contains(QLatin1String(option)), option);
    // Within 80 columns, and every option's description in one column.
    QSet<qsizetype> columns;
    for (const QString& line : usage.split(QLatin1Char('\n'))) {
        QVERIFY2(line.size() <= 80, qPrintable(line));
        // The search starts at 2 to skip the indent, finds the gap of two spaces after the option,
        // then the first character past it. In "  --run  Start" the gap is at 7 and the
        // description at 9, so 9 goes into the set.
        if (line.startsWith(QLatin1String("  -")))
            columns.insert(line.indexOf(QRegularExpression(QStringLiteral("\\S")),
                                        line.indexOf(QLatin1String("  "), 2)));
    }
    // One entry means that all descriptions share a column. It also fails if no option line was
    // found, since the set would be empty.
    QCOMPARE(columns.size(), 1);
    const QString version = QString::fromStdString(windowVersion());
    // QUILLON_VERSION must be a string literal for this joining to compile. The line end is part
    // of the match, so "1.2" would not pass for a program that prints "1.20".
    QVERIFY2(version.startsWith(QStringLiteral("quillon " QUILLON_VERSION "\n")), qPrintable(version));
    QVERIFY2(version.contains(QStringLiteral("License GPL-3.0-or-later")), qPrintable(version));
}

// Makes a main with a QCoreApplication only, so the test needs no display.
QTEST_GUILESS_MAIN(TestWindowOptions)
#include "tst_windowoptions.moc"
