// The Help menu: the handbook window (F1) with every picture it shows, the About box, About Qt.
#include "MenuBarFixture.h"
#include "WindowTest.h"

#include "window/HandbookWindow.h"
#include "window/WindowPlacement.h"

#include <QFile>
#include <QImage>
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

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
