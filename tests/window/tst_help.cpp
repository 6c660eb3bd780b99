// The Help menu: the handbook window (F1) with every picture it shows, the About box, About Qt.
#include "MenuBarFixture.h"
#include "WindowTest.h"

#include "app/Translations.h"
#include "window/HandbookWindow.h"
#include "window/WindowPlacement.h"

#include <QFile>
#include <QImage>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSettings>
#include <QTextBrowser>
#include <QTimer>

class TestHelp : public WindowTest<MenuBarFixture> {
    Q_OBJECT

private slots:
    void helpMenu();
    void f1OpensTheHandbook();
    void handbookShowsEveryPicture();
    void aboutTellsVersionLicenceAndReferences();
    void aboutQtOpensAndCloses();
    void handbookInTheWindowsLanguage_data();
    void handbookInTheWindowsLanguage();

private:
    QMenu* help() const
    {
        return w().menuBar()->findChild<QMenu*>(QStringLiteral("HelpMenu"), Qt::FindDirectChildrenOnly);
    }
    QAction* item(const char* name) const { return help()->findChild<QAction*>(QLatin1String(name)); }
    HandbookWindow* handbook() const { return w().findChild<HandbookWindow*>(); }
};

void TestHelp::helpMenu()
{
    QStringList names;
    for (const QAction* action : help()->actions())
        names << action->objectName();
    QCOMPARE(names, (QStringList{"HelpHandbook", "", "HelpAbout", "HelpAboutQt"}));
    QCOMPARE(item("HelpHandbook")->text().remove('&'), QStringLiteral("Quillon Handbook"));
    QCOMPARE(item("HelpHandbook")->shortcut(), QKeySequence(Qt::Key_F1));
    QCOMPARE(item("HelpAbout")->text().remove('&'), QStringLiteral("About Quillon"));
    QCOMPARE(item("HelpAboutQt")->text().remove('&'), QStringLiteral("About Qt"));
}

// F1 from a control of the main window opens one handbook, however often it is pressed.
void TestHelp::f1OpensTheHandbook()
{
    w().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w()));
    w().PBGo()->setFocus();
    QVERIFY(!handbook());
    fixture().pressKey(Qt::Key_F1);
    QVERIFY(handbook());
    QVERIFY(QTest::qWaitForWindowExposed(handbook()));
    QCOMPARE(handbook()->windowTitle(), QStringLiteral("Quillon Handbook"));
    const QString text = handbook()->browser().toPlainText();
    QVERIFY2(text.contains(QStringLiteral("Teaching with Quillon")), qPrintable(text.left(200)));
    // Rendered, not shown as its source: no Markdown heading marks are left.
    QVERIFY(!text.contains(QStringLiteral("## ")));

    handbook()->close();
    item("HelpHandbook")->trigger();
    QVERIFY(handbook()->isVisible());
    QCOMPARE(w().findChildren<HandbookWindow*>().size(), 1);
}

// A picture named in the handbook but missing from the program would show as an empty box.
void TestHelp::handbookShowsEveryPicture()
{
    QFile source(QStringLiteral(":/docs/handbook.md"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QString markdown = QString::fromUtf8(source.readAll());
    const QRegularExpression picture(QStringLiteral("!\\[[^\\]]*\\]\\(([^)]+)\\)"));
    int pictures = 0;
    for (auto match = picture.globalMatch(markdown); match.hasNext(); ++pictures) {
        const QString name = match.next().captured(1);
        QVERIFY2(!QImage(QStringLiteral(":/docs/") + name).isNull(), qPrintable(name));
    }
    QVERIFY(pictures >= 4);
}

void TestHelp::aboutTellsVersionLicenceAndReferences()
{
    item("HelpAbout")->trigger();
    auto* box = w().findChild<QMessageBox*>(QStringLiteral("AboutQuillon"));
    QVERIFY(box);
    QVERIFY(QTest::qWaitForWindowExposed(box));
    QCOMPARE(box->windowTitle(), QStringLiteral("About Quillon"));
    for (const char* says : {QUILLON_VERSION, "GPL-3.0-or-later", "Bardeen", "Darwin"})
        QVERIFY2(box->text().contains(QLatin1String(says)), says);
    box->close();
    QTRY_VERIFY(!w().findChild<QMessageBox*>(QStringLiteral("AboutQuillon")));
}

// Qt's own box runs its own event loop; it closes as the user would close it.
void TestHelp::aboutQtOpensAndCloses()
{
    QString title;
    QTimer::singleShot(0, &w(), [&title] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        title = QApplication::activeModalWidget()->windowTitle();
        QApplication::activeModalWidget()->close();
    });
    item("HelpAboutQt")->trigger();
    QVERIFY2(title.contains(QStringLiteral("Qt")), qPrintable(title));
}

void TestHelp::handbookInTheWindowsLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("heading");
    QTest::newRow("English") << "en_GB"
                             << "Teaching with Quillon";
    QTest::newRow("German") << "de_DE"
                            << "Unterrichten mit Quillon";
    QTest::newRow("Spanish") << "es_ES"
                             << "Enseñar con Quillon";
}

// The handbook speaks the menus' language, and the mnemonics it names for them are the ones its
// menus have in that language (German's Alt+D Datei, not English's Alt+F).
void TestHelp::handbookInTheWindowsLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, heading);
    closeFixture();
    installTranslations(QLocale(locale));
    QVERIFY(openFixture());
    item("HelpHandbook")->trigger();
    QVERIFY(handbook());
    const QString text = handbook()->browser().toPlainText();
    installTranslations(QLocale::c());
    QVERIFY2(text.contains(heading), qPrintable(text.left(300)));
    QVERIFY(!handbook()->browser().document()->isEmpty());

    QMap<QString, QChar> mnemonics; // each menu's title as shown, and its underlined letter
    for (const QAction* menu : w().menuBar()->actions()) {
        const QString title = menu->text();
        const qsizetype mark = title.indexOf(QLatin1Char('&'));
        if (mark >= 0 && mark + 1 < title.size())
            mnemonics[QString(title).remove(QLatin1Char('&'))] = title.at(mark + 1).toUpper();
    }
    QCOMPARE(mnemonics.size(), 5);
    static const QRegularExpression named(QStringLiteral("Alt\\+(\\w) (\\w+)"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    QStringList found;
    for (auto match = named.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        if (!mnemonics.contains(m.captured(2)))
            continue;
        found << m.captured(2);
        QCOMPARE(m.captured(1).at(0).toUpper(), mnemonics[m.captured(2)]);
    }
    found.sort();
    QStringList titles = mnemonics.keys();
    titles.sort();
    QCOMPARE(found, titles); // every menu named once, each with its own letter
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
