// Settings files that a reading would never end on are judged before anything reads them: a
// FIFO, a link to /dev/zero, a folder, a file past the size cap. The program then opens its
// window from the default settings instead of waiting for ever.
#include "app/SettingsFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

class TestSettingsFiles : public QObject {
    Q_OBJECT

private slots:
    void judged_data();
    void judged();
    void candidatesAreWhereQSettingsLooks();
    void windowOpensPastAFifo();
};

void TestSettingsFiles::judged_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason"); // empty: fit to read
    QTest::newRow("none") << "none"
                          << "";
    QTest::newRow("a small file") << "file"
                                  << "";
    QTest::newRow("a link to a small file") << "link to file"
                                            << "";
    QTest::newRow("at the cap") << "1 MB"
                                << "";
    QTest::newRow("past the cap") << "1 MB and a byte"
                                  << "is larger than 1 MB";
    QTest::newRow("a FIFO") << "fifo"
                            << "is not a regular file";
    QTest::newRow("a link to /dev/zero") << "link to /dev/zero"
                                         << "is not a regular file";
    QTest::newRow("a folder") << "folder"
                              << "is not a regular file";
    QTest::newRow("a dangling link") << "dangling link"
                                     << "is not a regular file";
}

void TestSettingsFiles::judged()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Quillon.conf"));
    const QString beside = folder.filePath(QStringLiteral("other.conf"));
    const auto write = [](const QString& name, qint64 size) {
        QFile file(name);
        return file.open(QIODevice::WriteOnly) && file.resize(size);
    };
    if (kind == "file")
        QVERIFY(write(path, 40));
    else if (kind == "link to file")
        QVERIFY(write(beside, 40) && QFile::link(beside, path));
    else if (kind == "1 MB")
        QVERIFY(write(path, SettingsFiles::maxBytes));
    else if (kind == "1 MB and a byte")
        QVERIFY(write(path, SettingsFiles::maxBytes + 1));
    else if (kind == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == "link to /dev/zero")
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    else if (kind == "folder")
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Quillon.conf")));
    else if (kind == "dangling link")
        QVERIFY(QFile::link(folder.filePath(QStringLiteral("gone.conf")), path));
    const QString said = SettingsFiles::unfit(path);
    if (reason.isEmpty())
        QVERIFY2(said.isEmpty(), qPrintable(said));
    else
        QVERIFY2(said.contains(path) && said.endsWith(reason), qPrintable(said));
}

// The application's own file and its organisation's, in the user's folder first.
void TestSettingsFiles::candidatesAreWhereQSettingsLooks()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Quillon"));
    QCoreApplication::setApplicationName(QStringLiteral("Quillon"));
    const QStringList files = SettingsFiles::candidates();
    QVERIFY(files.size() >= 2);
    QCOMPARE(files.front(), QSettings().fileName());
    QVERIFY(files.at(1).endsWith(QStringLiteral("/Quillon.conf"))
            && !files.at(1).endsWith("/Quillon/Quillon.conf"));
}

// The real program with a FIFO for its settings file says why it leaves the settings alone, where
// it blocked in the reading before any window opened and said nothing.
void TestSettingsFiles::windowOpensPastAFifo()
{
    QTemporaryDir home;
    QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Quillon")));
    const QString fifo = home.filePath(QStringLiteral("Quillon/Quillon.conf"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QProcess quillon;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    quillon.setProcessEnvironment(environment);
    quillon.setReadChannel(QProcess::StandardError);
    quillon.start(QStringLiteral(QUILLON_PATH), {});
    QByteArray said;
    while (!said.contains("keeps none\n") && quillon.waitForReadyRead(60'000))
        said += quillon.readAllStandardError();
    quillon.kill();
    quillon.waitForFinished();
    QVERIFY2(said.contains("the settings file " + QFile::encodeName(fifo) + " is not a regular file"),
             said.constData());
}

QTEST_GUILESS_MAIN(TestSettingsFiles)
#include "tst_settingsfiles.moc"
