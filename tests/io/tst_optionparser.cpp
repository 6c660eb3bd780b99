#include "io/OptionParser.h"
#include "io/StartOptions.h"

#include <QStringList>
#include <QTest>

#include <string>
#include <vector>

namespace {

// A program of its own built on the shared start options: a flag, a stop and a value option
// of its own, as the window adds --run, --help and --version.
struct Program {
    OrbitStart start;
    bool run = false;
    double speed = 1;
    OptionParser parser;

    // The parser keeps an action that captures this and is handed start and speed to fill, so a
    // Program has to stay where it was built; a copy's parser would still set the original's run.
    Program()
    {
        addStartOptions(parser, start);
        parser.addFlag("--run", "start running", [this] { run = true; });
        parser.addValue("--speed", "S", "a number from 1 to 1000", "steps per tick",
                        numberIn(speed, 1.0, 1000.0));
        parser.addStop("--help", "show this text");
        parser.addStop("--version", "show the version");
    }

    Result<OptionParser::Parsed> parse(const QStringList& arguments)
    {
        // The strings own the characters and the views only point into them, so texts must be
        // complete before views is built: a later push_back could reallocate and leave the views
        // dangling.
        std::vector<std::string> texts;
        for (const QString& argument : arguments)
            texts.push_back(argument.toStdString());
        const std::vector<std::string_view> views(texts.begin(), texts.end());
        return parser.parse(views);
    }
};

} // namespace

class TestOptionParser : public QObject {
    Q_OBJECT

private slots:
    void ownOptionsBesideStartOptions();
    void errors_data();
    void errors();
    void stopEndsReading_data();
    void stopEndsReading();
    void help();
};

void TestOptionParser::ownOptionsBesideStartOptions()
{
    Program program;
    const auto result = program.parse(
        {"--r0", "6", "--run", "--omfrac", "0.95", "--speed", "10", "--spin", "0.5", "--tdiv", "1000"});
    QVERIFY(result.ok());
    // An empty name means that no stop option was met and the whole list was read.
    QVERIFY(result->stopped.empty());
    QCOMPARE(program.start.r0, 6.0);
    QCOMPARE(program.start.omFrac, 0.95);
    QCOMPARE(program.start.spin, 0.5);
    QCOMPARE(program.start.tdiv, std::int64_t(1000));
    QVERIFY(!program.start.newton);
    QVERIFY(program.run);
    QCOMPARE(program.speed, 10.0);
    // Names only, in the order of the command line, with the values left out and both sets of
    // options mixed.
    const std::vector<std::string> given{"--r0", "--run", "--omfrac", "--speed", "--spin", "--tdiv"};
    QVERIFY(result->given == given);
}

void TestOptionParser::errors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");

    QTest::newRow("unknown") << QStringList{"--fast"} << "unknown option \"--fast\"";
    // A flag takes no value, so "yes" is read as the next option and refused as such.
    QTest::newRow("value of a flag") << QStringList{"--run", "yes"} << "unknown option \"yes\"";
    QTest::newRow("missing value") << QStringList{"--speed"}
                                   << "--speed needs a value: a number from 1 to 1000";
    QTest::newRow("own value out of range")
        << QStringList{"--speed", "0"} << "--speed wants a number from 1 to 1000, not \"0\"";
    QTest::newRow("start value out of range")
        << QStringList{"--r0", "1e76"} << "--r0 wants a number from 1e-75 to 1e75, not \"1e76\"";
    QTest::newRow("leading plus") << QStringList{"--omfrac", "+0.5"}
                                  << "--omfrac wants a number from -1 to 1, not \"+0.5\"";
    QTest::newRow("tdiv not whole") << QStringList{"--tdiv", "10.5"}
                                    << "--tdiv wants a whole number from 1 to 10000000, not \"10.5\"";
    // Each value is valid by itself; only the combination is refused, and --newton comes after
    // --spin, so the clash shows only once both are read.
    QTest::newRow("spin with newton")
        << QStringList{"--spin", "0.1", "--newton"} << "--spin must be 0 with --newton";
    // The first bad argument ends the reading; later ones are not looked at.
    QTest::newRow("first error wins")
        << QStringList{"--r0", "x", "--fast"} << "--r0 wants a number from 1e-75 to 1e75, not \"x\"";
}

void TestOptionParser::errors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    Program program;
    const auto result = program.parse(arguments);
    QVERIFY(!result.ok());
    QCOMPARE(QString::fromStdString(result.message()), error);
}

void TestOptionParser::stopEndsReading_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("stopped");
    QTest::addColumn<bool>("run");

    QTest::newRow("help alone") << QStringList{"--help"} << "--help" << false;
    // What stands before the stop has already taken effect, so run is true here; in the next row
    // --run follows --help and run stays false.
    QTest::newRow("after a flag") << QStringList{"--run", "--version"} << "--version" << true;
    QTest::newRow("before bad values") << QStringList{"--help", "--r0", "x", "--run"} << "--help" << false;
    // The checks do not run either: --help with --newton --spin is still help.
    QTest::newRow("before the checks")
        << QStringList{"--spin", "0.5", "--newton", "--help"} << "--help" << false;
}

void TestOptionParser::stopEndsReading()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, stopped);
    QFETCH(bool, run);
    Program program;
    const auto result = program.parse(arguments);
    QVERIFY2(result.ok(), result.message().c_str());
    QCOMPARE(QString::fromStdString(result->stopped), stopped);
    QCOMPARE(program.run, run);
}

void TestOptionParser::help()
{
    OptionParser parser;
    bool flag = false;
    double value = 0;
    parser.addFlag("--x", "a flag", [&flag] { flag = true; });
    // This is the longest entry: 2 spaces of indent, 19 characters of name and value, and 2 spaces
    // of gap put every description at column 23, counted from 0. The newline in the description
    // checks that its second line starts there too.
    parser.addValue("--longer-name", "VALUE", "anything", "first line\nsecond line",
                    numberIn(value, 0.0, 1.0));
    parser.addStop("--help", "show this text");
    // One column of descriptions, two spaces clear of the longest option, continued lines under it.
    QCOMPARE(QString::fromStdString(parser.help()), "  --x                  a flag\n"
                                                    "  --longer-name VALUE  first line\n"
                                                    "                       second line\n"
                                                    "  --help               show this text\n");
}

QTEST_APPLESS_MAIN(TestOptionParser)
#include "tst_optionparser.moc"
