// The real quillon program's answers that need no window: --help, --version and bad usage. It
// runs with the X11 platform and no display, so any attempt to open a window would fail the test.
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTest>

namespace {

// The exit code stays -1 unless the program ends normally, so a crash, a hang or a failed start
// matches none of the codes the tests expect.
struct Outcome {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// The program run through the shell, so that redirect can point its stdout elsewhere or close it.
// In the language lang names (English, the texts' own, unless told).
Outcome runQuillon(const QStringList& arguments, const QString& redirect = {}, const QString& lang = "C")
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QLatin1String(variable));
    environment.insert(QStringLiteral("LANG"), lang);
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess process;
    process.setProcessEnvironment(environment);
    if (redirect.isEmpty())
        process.start(QStringLiteral(QUILLON_PATH), arguments);
    else
        process.start(QStringLiteral("/bin/sh"),
                      QStringList{"-c", "exec \"$0\" \"$@\" " + redirect, QStringLiteral(QUILLON_PATH)}
                          + arguments);
    Outcome outcome;
    if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit)
        return outcome;
    outcome.exitCode = process.exitCode();
    outcome.out = process.readAllStandardOutput();
    outcome.err = process.readAllStandardError();
    return outcome;
}

// The words of text, lower case, that are not the names of options, placeholders, programs or
// Qt's options, which read the same in every language.
QSet<QString> wordsOf(const QString& text)
{
    static const QRegularExpression word(QStringLiteral("(?<![-\\w.])[A-Za-z]{4,}(?![\\w.])"));
    static const QSet<QString> names{"quillon", "trace", "platform", "style",  "reverse", "name", "file",
                                     "newton",  "tdiv",  "spin",     "omfrac", "speed",   "help", "version"};
    QSet<QString> words;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QString found = it.next().captured().toLower();
        if (!names.contains(found))
            words.insert(found);
    }
    return words;
}

} // namespace

class TestQuillonProgram : public QObject {
    Q_OBJECT

private slots:
    void helpAndVersion_data();
    void helpAndVersion();
    void badUsage_data();
    void badUsage();
    void unwritableOutput_data();
    void unwritableOutput();
    void inTheUsersLanguage_data();
    void inTheUsersLanguage();
};

// The two redirects fail in different ways: /dev/full can be opened but refuses the data written
// to it, while >&- starts the program with no stdout at all.
void TestQuillonProgram::unwritableOutput_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("redirect");
    QTest::newRow("help to a full disk") << "--help"
                                         << ">/dev/full";
    QTest::newRow("version to a full disk") << "--version"
                                            << ">/dev/full";
    QTest::newRow("help, stdout closed") << "--help"
                                         << ">&-";
    QTest::newRow("version, stdout closed") << "--version"
                                            << ">&-";
}

// Text that never reached its reader is a failure, said on stderr, not a silent success.
void TestQuillonProgram::unwritableOutput()
{
    QFETCH(QString, option);
    QFETCH(QString, redirect);
    // Only the /dev/full rows depend on the system; the closed-stdout rows run regardless.
    if (redirect.contains("/dev/full") && !QFile::exists("/dev/full"))
        QSKIP("this system has no /dev/full to fail the writes");
    const Outcome outcome = runQuillon({option}, redirect);
    // A failed write has a code of its own, apart from 0 for success and 2 for bad usage.
    QCOMPARE(outcome.exitCode, 4);
    QVERIFY2(outcome.err.contains("the output could not be written"), outcome.err.constData());
}

void TestQuillonProgram::helpAndVersion_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("shows");
    QTest::newRow("help") << "--help"
                          << "--r0 R";
    // The newline belongs to the expected text: without it a longer version that merely begins
    // with this one would pass too.
    QTest::newRow("version") << "--version"
                             << "quillon " QUILLON_VERSION "\n";
    QTest::newRow("licence") << "--version"
                             << "License GPL-3.0-or-later";
}

void TestQuillonProgram::helpAndVersion()
{
    QFETCH(QString, option);
    QFETCH(QString, shows);
    const Outcome outcome = runQuillon({option});
    QCOMPARE(outcome.exitCode, 0);
    QVERIFY2(QString::fromUtf8(outcome.out).contains(shows), outcome.out.constData());
    QVERIFY2(outcome.err.isEmpty(), outcome.err.constData());
}

void TestQuillonProgram::badUsage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("names");
    QTest::newRow("out of range") << QStringList{"--omfrac", "2", "--run"} << "--omfrac";
    QTest::newRow("unknown") << QStringList{"--orbits", "3"} << "--orbits";
    // The value 2 is a valid number for --r0, but the orbit would start inside r = 3, so the
    // message states the condition instead of the option.
    QTest::newRow("no circular orbit") << QStringList{"--r0", "2"} << "r > 3";
}

void TestQuillonProgram::badUsage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, names);
    const Outcome outcome = runQuillon(arguments);
    QCOMPARE(outcome.exitCode, 2);
    QVERIFY(outcome.out.isEmpty());
    QVERIFY2(outcome.err.startsWith("quillon: "), outcome.err.constData());
    QVERIFY2(QString::fromUtf8(outcome.err).contains(names), outcome.err.constData());
    // Exactly one newline means a single complete line, with no usage text after it.
    QCOMPARE(outcome.err.count('\n'), 1);
}

void TestQuillonProgram::inTheUsersLanguage_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("usage");
    QTest::addColumn<QString>("unknown");
    QTest::addColumn<QStringList>("shared"); // words the language writes as English does
    QTest::newRow("German") << "de_DE.UTF-8"
                            << "Aufruf: quillon"
                            << "unbekannte Option \"--orbits\" (siehe --help)"
                            << QStringList{"text", "starts"};
    QTest::newRow("Spanish") << "es_ES.UTF-8"
                             << "Uso: quillon"
                             << "opción desconocida \"--orbits\" (véase --help)"
                             << QStringList{"central", "general", "circular", "angular"};
}

// --help and bad usage in the language LANG names: no English word left, and the help's lines
// as short as the English ones, for a terminal of 80 columns.
void TestQuillonProgram::inTheUsersLanguage()
{
    QFETCH(QString, lang);
    QFETCH(QString, usage);
    QFETCH(QString, unknown);
    QFETCH(QStringList, shared);
    const QSet<QString> english = wordsOf(QString::fromUtf8(runQuillon({"--help"}).out));
    QVERIFY(english.contains("initial") && english.contains("usage"));
    const Outcome help = runQuillon({"--help"}, {}, lang);
    QCOMPARE(help.exitCode, 0);
    const QString text = QString::fromUtf8(help.out);
    QVERIFY2(text.startsWith(usage), help.out.constData());
    QSet<QString> left = wordsOf(text) & english;
    for (const QString& word : shared)
        left.remove(word);
    QVERIFY2(left.isEmpty(), qPrintable(QStringList(left.begin(), left.end()).join(' ')));
    for (const QString& line : text.split('\n'))
        QVERIFY2(line.size() <= 80, qPrintable(line));

    const Outcome bad = runQuillon({"--orbits", "3"}, {}, lang);
    QCOMPARE(bad.exitCode, 2);
    QVERIFY2(QString::fromUtf8(bad.err).contains(unknown), bad.err.constData());
}

QTEST_GUILESS_MAIN(TestQuillonProgram)
#include "tst_quillonprogram.moc"
