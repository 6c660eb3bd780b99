// Each program's manual page and its --help must name the same options, operands and exit
// statuses, so that one added to one is not forgotten in the other.

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTest>

namespace {

QString helpOf(const QString& program)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QLatin1String(variable));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C")); // the English pages' own words
    process.setProcessEnvironment(environment);
    process.start(program, {QStringLiteral("--help")});
    if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The long options a text names; dash is how it writes "-": plain in --help, "\-" in roff.
QSet<QString> optionsIn(const QString& text, const QString& dash)
{
    const QString d = QRegularExpression::escape(dash);
    const QRegularExpression option(d + d + QStringLiteral("([a-z0-9][a-z0-9]*(?:") + d
                                    + QStringLiteral("[a-z0-9]+)*)"));
    QSet<QString> names;
    for (auto match = option.globalMatch(text); match.hasNext();)
        names.insert(QStringLiteral("--") + match.next().captured(1).replace(dash, QStringLiteral("-")));
    return names;
}

// The exit statuses --help lists after "Exit status:" ("0 the window was closed, 2 bad usage").
QSet<QString> statusesInHelp(const QString& help)
{
    const qsizetype from = help.indexOf(QStringLiteral("Exit status:"));
    QSet<QString> statuses;
    if (from < 0)
        return statuses;
    static const QRegularExpression status(QStringLiteral("(?:^|[:,] )(\\d+) "));
    for (auto match = status.globalMatch(help.mid(from).simplified()); match.hasNext();)
        statuses.insert(match.next().captured(1));
    return statuses;
}

// The exit statuses the page's EXIT STATUS section names, each a ".B n" paragraph.
QSet<QString> statusesInPage(const QString& page)
{
    const qsizetype from = page.indexOf(QStringLiteral(".SH EXIT STATUS"));
    const qsizetype to = page.indexOf(QStringLiteral(".SH"), from + 1);
    QSet<QString> statuses;
    if (from < 0)
        return statuses;
    static const QRegularExpression status(QStringLiteral("^\\.B (\\d+)$"),
                                           QRegularExpression::MultilineOption);
    for (auto match = status.globalMatch(page.mid(from, to < 0 ? -1 : to - from)); match.hasNext();)
        statuses.insert(match.next().captured(1));
    return statuses;
}

QString listed(QSet<QString> names)
{
    QStringList sorted(names.begin(), names.end());
    sorted.sort();
    return sorted.join(QLatin1Char(' '));
}

} // namespace

class TestManPages : public QObject {
    Q_OBJECT

private slots:
    void optionsInStep_data();
    void optionsInStep();
    void optionsAreFoundInBothSpellings();
};

void TestManPages::optionsInStep_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("manPage");
    QTest::newRow("quillon") << QStringLiteral(QUILLON_PATH) << QStringLiteral(QUILLON_MAN);
    QTest::newRow("quillon-trace") << QStringLiteral(QUILLON_TRACE_PATH) << QStringLiteral(QUILLON_TRACE_MAN);
}

void TestManPages::optionsInStep()
{
    QFETCH(QString, program);
    QFETCH(QString, manPage);
    const QString help = helpOf(program);
    QVERIFY2(!help.isEmpty(), "--help printed nothing or failed");
    const QString page = readText(manPage);
    QVERIFY2(!page.isEmpty(), qPrintable(manPage));

    const QSet<QString> inHelp = optionsIn(help, QStringLiteral("-"));
    const QSet<QString> inPage = optionsIn(page, QStringLiteral("\\-"));
    QVERIFY(inHelp.contains(QStringLiteral("--help")));
    QVERIFY2((inHelp - inPage).isEmpty(), qPrintable("not in the manual page: " + listed(inHelp - inPage)));
    QVERIFY2((inPage - inHelp).isEmpty(), qPrintable("not in --help: " + listed(inPage - inHelp)));

    const QSet<QString> helpStatuses = statusesInHelp(help);
    QVERIFY2(helpStatuses.contains(QStringLiteral("0")) && helpStatuses.contains(QStringLiteral("2")),
             qPrintable(listed(helpStatuses)));
    QCOMPARE(listed(statusesInPage(page)), listed(helpStatuses));
    // An operand the help names ("FILE.quillon") is in the page's synopsis.
    static const QRegularExpression operand(QStringLiteral("^Usage: \\S+ \\[options\\] \\[?(\\w+)\\.(\\w+)"));
    if (const QRegularExpressionMatch used = operand.match(help); used.hasMatch())
        QVERIFY2(page.contains(QStringLiteral("\\fI%1\\fB.%2").arg(used.captured(1), used.captured(2))),
                 qPrintable(used.captured(0)));
}

// The reader above must see an option however the text around it is set, or the check would pass
// on a page it cannot read.
void TestManPages::optionsAreFoundInBothSpellings()
{
    const QString help =
        QStringLiteral("  --r0 R   radius\n  --show-horizon  draw it\n--newton,--help; 100*tdiv - -x");
    QCOMPARE(listed(optionsIn(help, QStringLiteral("-"))),
             QStringLiteral("--help --newton --r0 --show-horizon"));
    const QString page =
        QStringLiteral(".BI \\-\\-r0 \" R\"\n.B \\-\\-show\\-horizon\nsee \\fB\\-\\-newton\\fR, \\-1 to 1");
    QCOMPARE(listed(optionsIn(page, QStringLiteral("\\-"))), QStringLiteral("--newton --r0 --show-horizon"));
}

QTEST_GUILESS_MAIN(TestManPages)
#include "tst_manpages.moc"
