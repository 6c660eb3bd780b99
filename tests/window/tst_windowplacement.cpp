// Windows reopen where they were left, and never off the screen: the rule that keeps a frame
// on the screen, a tool window's place across runs, the main window's size, and Orbit Data
// opened beside a main window at the screen's edge.
#include "MenuBarFixture.h"
#include "WindowTest.h"

#include "window/OrbitDataWindow.h"
#include "window/ViewCommands.h"
#include "window/WindowPlacement.h"

#include <QResizeEvent>
#include <QScreen>
#include <QSettings>

class TestWindowPlacement : public WindowTest<MenuBarFixture> {
    Q_OBJECT

private slots:
    void onScreen_data();
    void onScreen();
    void toolWindowReopensWhereItWasLeft();
    void mainWindowReopensAtItsSize();
    void orbitDataBesideTheMainWindowStaysOnScreen();
    void rememberedBelowTheMinimum_data();
    void rememberedBelowTheMinimum();
    void noLargerThanCanBePainted();
};

void TestWindowPlacement::onScreen_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("kept");
    const QRect laptop(0, 0, 1366, 768);
    QTest::newRow("inside: no change") << QRect(100, 100, 400, 300) << laptop << QRect(100, 100, 400, 300);
    QTest::newRow("exactly the screen") << laptop << laptop << laptop;
    // Orbit Data beside a main window at the left edge, 227 pixels beyond the bottom.
    QTest::newRow("beyond the bottom") << QRect(887, 0, 460, 995) << laptop << QRect(887, 0, 460, 768);
    QTest::newRow("beyond the right") << QRect(1200, 50, 400, 300) << laptop << QRect(966, 50, 400, 300);
    QTest::newRow("above and left") << QRect(-50, -20, 400, 300) << laptop << QRect(0, 0, 400, 300);
    QTest::newRow("larger than the screen") << QRect(-10, -10, 2000, 1000) << laptop << laptop;
    QTest::newRow("second screen, offset")
        << QRect(1300, 900, 400, 300) << QRect(1366, 0, 1920, 1050) << QRect(1366, 750, 400, 300);
    QTest::newRow("one pixel beyond") << QRect(967, 0, 400, 300) << laptop << QRect(966, 0, 400, 300);
}

void TestWindowPlacement::onScreen()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, available);
    QFETCH(QRect, kept);
    QCOMPARE(WindowPlacement::onScreen(frame, available), kept);
}

void TestWindowPlacement::toolWindowReopensWhereItWasLeft()
{
    const QRect left(60, 70, 300, 200);
    {
        QWidget tool(&w(), Qt::Tool);
        WindowPlacement::keep(tool, QStringLiteral("Tool"), QRect(10, 10, 200, 100));
        QCOMPARE(tool.size(), QSize(200, 100));
        tool.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tool));
        tool.setGeometry(left);
        QTRY_COMPARE(tool.geometry(), left);
        tool.close();
    }
    QWidget again(&w(), Qt::Tool);
    WindowPlacement::keep(again, QStringLiteral("Tool"), QRect(10, 10, 200, 100));
    QCOMPARE(again.geometry(), left);
}

// Left at another size, the main window opens at that size next time, its controls anchored.
void TestWindowPlacement::mainWindowReopensAtItsSize()
{
    const QSize opened = w().size();
    WindowPlacement::keep(w(), QStringLiteral("Main"));
    const QSize left(700, 560);
    QVERIFY(fixture().resizeContent(left));
    w().hide(); // as when the program quits
    w().resize(opened);

    WindowPlacement::keep(w(), QStringLiteral("Main"));
    w().show();
    QTRY_COMPARE(w().centralWidget()->size(), left);
    QCOMPARE(w().MainGraph()->width(), 670 - (879 - left.width()));
}

void TestWindowPlacement::orbitDataBesideTheMainWindowStaysOnScreen()
{
    w().move(0, 0);
    auto* view = w().menuBar()->findChild<ViewCommands*>();
    QVERIFY(view);
    view->showOrbitData();
    OrbitDataWindow* data = view->orbitData();
    QVERIFY(QTest::qWaitForWindowExposed(data));
    const QRect available = data->screen()->availableGeometry();
    QVERIFY2(available.contains(data->frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4 on a %5x%6 screen")
                            .arg(data->frameGeometry().x())
                            .arg(data->frameGeometry().y())
                            .arg(data->frameGeometry().width())
                            .arg(data->frameGeometry().height())
                            .arg(available.width())
                            .arg(available.height())));
}

namespace {
// The geometry a window of that size leaves in the settings.
QByteArray geometryOf(const QSize& size)
{
    QWidget window;
    window.resize(size);
    return window.saveGeometry();
}
} // namespace

void TestWindowPlacement::rememberedBelowTheMinimum_data()
{
    QTest::addColumn<QSize>("left");     // the content area's size when the window was left
    QTest::addColumn<QString>("damage"); // what became of the setting since
    QTest::addColumn<QSize>("content");  // as the window opens; empty: as it first opened
    QTest::newRow("shrunk to 200 x 126") << QSize(200, 126) << "" << QSize();
    QTest::newRow("1 x 1") << QSize(1, 1) << "" << QSize();
    QTest::newRow("narrower than the minimum") << QSize(368, 500) << "" << QSize();
    QTest::newRow("lower than the minimum") << QSize(500, 183) << "" << QSize();
    QTest::newRow("truncated") << QSize(700, 560) << "truncated" << QSize();
    QTest::newRow("not a geometry") << QSize(700, 560) << "text" << QSize();
    QTest::newRow("at the minimum: kept") << QSize(369, 184) << "" << QSize(369, 184);
    QTest::newRow("larger: kept") << QSize(700, 560) << "" << QSize(700, 560);
}

// A remembered window too small for its plot opens at its first size instead, without a box;
// one at the minimum or above opens as it was left.
void TestWindowPlacement::rememberedBelowTheMinimum()
{
    QFETCH(QSize, left);
    QFETCH(QString, damage);
    QFETCH(QSize, content);
    if (content.isEmpty()) {
        // The first size, as far as the screen holds it: the window placed without a setting.
        const QSize opened = w().size();
        WindowPlacement::keep(w(), QStringLiteral("Unremembered"));
        content = w().centralWidget()->size();
        w().resize(opened);
    }
    QByteArray remembered = geometryOf(left + QSize(0, w().menuWidget()->sizeHint().height()));
    if (damage == QLatin1String("truncated"))
        remembered.truncate(remembered.size() / 2);
    else if (damage == QLatin1String("text"))
        remembered = "1x1";
    w().hide();
    fixture().services->messages.clear();
    QSettings().setValue(QLatin1String(WindowPlacement::settingsGroup) + QStringLiteral("/Main"), remembered);
    WindowPlacement::keep(w(), QStringLiteral("Main"));
    w().show();
    QTRY_COMPARE(w().centralWidget()->size(), content);
    QTest::qWait(50); // a box raised inside the resize is shown after it
    QVERIFY2(fixture().services->messages.isEmpty(), qPrintable(fixture().services->messages.join('\n')));
}

// Every window that keeps its place, the tool windows too, grows no larger than the program can
// paint; one that allows less keeps its own limit.
void TestWindowPlacement::noLargerThanCanBePainted()
{
    QWidget tool(&w(), Qt::Tool);
    WindowPlacement::keep(tool, QStringLiteral("Tool"), QRect(10, 10, 200, 100));
    QCOMPARE(tool.maximumSize(), QSize(8192, 8192));
    QWidget small(&w(), Qt::Tool);
    small.setMaximumSize(300, 9000);
    WindowPlacement::keep(small, QStringLiteral("Small"), QRect(10, 10, 200, 100));
    QCOMPARE(small.maximumSize(), QSize(300, 8192));

    // A window system without a window manager grants any size: the window takes one within its
    // limits again at once, before it is painted at the size granted.
    QResizeEvent granted(QSize(32000, 100), tool.size());
    QCoreApplication::sendEvent(&tool, &granted);
    QCOMPARE(tool.size(), QSize(8192, 100));
    QWidget least(&w(), Qt::Tool);
    least.setMinimumSize(300, 200);
    WindowPlacement::keep(least, QStringLiteral("Least"), QRect(10, 10, 400, 300));
    QResizeEvent tiny(QSize(200, 150), least.size());
    QCoreApplication::sendEvent(&least, &tiny);
    QCOMPARE(least.size(), QSize(300, 200));
    QResizeEvent within(QSize(350, 250), least.size());
    QCoreApplication::sendEvent(&least, &within);
    QCOMPARE(least.size(), QSize(300, 200)); // a size within the limits is the window system's own
}

QTEST_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
