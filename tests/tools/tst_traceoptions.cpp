#include "tools/TraceOptions.h"

#include <QStringList>
#include <QTest>

#include <string>
#include <vector>

namespace {

// Keeps the UTF-8 texts alive for the views the parser takes.
ParsedArguments parse(const QStringList& arguments)
{
    std::vector<std::string> texts;
    for (const QString& argument : arguments)
        texts.push_back(argument.toStdString());
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    return parseTraceArguments(views);
}

} // namespace

class TestTraceOptions : public QObject {
    Q_OBJECT

private slots:
    void accepted_data();
    void accepted();
    void rejected_data();
    void rejected();
    void helpWins();
};

void TestTraceOptions::accepted_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<double>("r0");
    QTest::addColumn<double>("omFrac");
    QTest::addColumn<double>("spin");
    QTest::addColumn<bool>("newton");
    QTest::addColumn<qint64>("tdiv");
    QTest::addColumn<qint64>("steps");
    QTest::addColumn<qint64>("orbits");  // -1: none

    QTest::newRow("defaults") << QStringList() << 15.0 << 0.0 << 0.0 << false << 100ll << 100ll << -1ll;
    QTest::newRow("every value") << QStringList{"--r0", "5", "--omfrac", "-0.25", "--spin", "0.9", "--tdiv", "1000", "--steps", "7"}
                                 << 5.0 << -0.25 << 0.9 << false << 1000ll << 7ll << -1ll;
    QTest::newRow("upper ends") << QStringList{"--omfrac", "1", "--spin", "1", "--tdiv", "10000000", "--steps", "100000000"}
                                << 15.0 << 1.0 << 1.0 << false << 10000000ll << 100000000ll << -1ll;
    QTest::newRow("lower ends") << QStringList{"--omfrac", "-1", "--spin", "0", "--tdiv", "1", "--steps", "0"}
                                << 15.0 << -1.0 << 0.0 << false << 1ll << 0ll << -1ll;
    QTest::newRow("smallest radius") << QStringList{"--r0", "1e-75"} << 1e-75 << 0.0 << 0.0 << false << 100ll << 100ll << -1ll;
    QTest::newRow("largest radius") << QStringList{"--r0", "1e75"} << 1e75 << 0.0 << 0.0 << false << 100ll << 100ll << -1ll;
    QTest::newRow("orbits") << QStringList{"--orbits", "1000"} << 15.0 << 0.0 << 0.0 << false << 100ll << 100ll << 1000ll;
    QTest::newRow("newton without spin") << QStringList{"--newton", "--spin", "0"} << 15.0 << 0.0 << 0.0 << true << 100ll << 100ll << -1ll;
    QTest::newRow("later value wins") << QStringList{"--r0", "5", "--r0", "1.5e1"} << 15.0 << 0.0 << 0.0 << false << 100ll << 100ll << -1ll;
}

void TestTraceOptions::accepted()
{
    QFETCH(QStringList, arguments);
    const ParsedArguments parsed = parse(arguments);
    QCOMPARE(parsed.outcome, ParsedArguments::Outcome::Run);
    QVERIFY(parsed.error.empty());
    const TraceOptions& options = parsed.options;
    QTEST(options.start.r0, "r0");
    QTEST(options.start.omFrac, "omFrac");
    QTEST(options.start.spin, "spin");
    QTEST(options.start.newton, "newton");
    QTEST(qint64(options.start.tdiv), "tdiv");
    QTEST(qint64(options.steps), "steps");
    QTEST(qint64(options.orbits.value_or(-1)), "orbits");
}

void TestTraceOptions::rejected_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");  // what the message must name

    QTest::newRow("unknown option") << QStringList{"--radius", "5"} << "--radius";
    QTest::newRow("bare value") << QStringList{"15"} << "15";
    QTest::newRow("missing value") << QStringList{"--steps"} << "--steps";
    QTest::newRow("empty value") << QStringList{"--r0", ""} << "--r0";
    QTest::newRow("trailing text") << QStringList{"--r0", "5x"} << "--r0";
    QTest::newRow("negative infinity") << QStringList{"--r0", "-inf"} << "--r0";
    QTest::newRow("overflowing") << QStringList{"--r0", "1e400"} << "--r0";
    // r0³ would overflow, or underflow into digits lost, inside the start.
    QTest::newRow("cube overflows") << QStringList{"--r0", "1e200"} << "from 1e-75 to 1e75";
    QTest::newRow("cube underflows") << QStringList{"--r0", "1e-200"} << "from 1e-75 to 1e75";
    QTest::newRow("omfrac above 1") << QStringList{"--omfrac", "1.0000001"} << "--omfrac";
    QTest::newRow("omfrac nan") << QStringList{"--omfrac", "nan"} << "--omfrac";
    QTest::newRow("negative spin") << QStringList{"--spin", "-0.01"} << "--spin";
    QTest::newRow("tdiv above bound") << QStringList{"--tdiv", "10000001"} << "--tdiv";
    QTest::newRow("tdiv in exponent form") << QStringList{"--tdiv", "1e3"} << "--tdiv";
    QTest::newRow("negative steps") << QStringList{"--steps", "-1"} << "--steps";
    QTest::newRow("orbits above bound") << QStringList{"--orbits", "1001"} << "--orbits";
    QTest::newRow("spin with newton") << QStringList{"--spin", "0.5", "--newton"} << "--newton";
    QTest::newRow("steps and orbits") << QStringList{"--orbits", "1", "--steps", "5"} << "--orbits";
}

void TestTraceOptions::rejected()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    const ParsedArguments parsed = parse(arguments);
    QCOMPARE(parsed.outcome, ParsedArguments::Outcome::BadUsage);
    const QString error = QString::fromStdString(parsed.error);
    QVERIFY2(error.contains(named), qPrintable(error));
    QVERIFY(!error.contains('\n'));
}

void TestTraceOptions::helpWins()
{
    QCOMPARE(parse({"--r0", "5", "--help"}).outcome, ParsedArguments::Outcome::Help);
    QVERIFY(QString::fromStdString(traceUsage()).startsWith("Usage: quillon-trace"));
}

QTEST_APPLESS_MAIN(TestTraceOptions)
#include "tst_traceoptions.moc"
