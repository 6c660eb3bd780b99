// The View menu: its commands with shortcuts and tips, the overlay choices remembered between
// runs, and Orbit Data opening beside the window.
#include "MenuBarFixture.h"
#include "WindowTest.h"
#include "gui/PixelPainting.h"

#include "app/Menu.h"
#include "plot/Axis.h"
#include "window/OrbitDataWindow.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>

Q_DECLARE_METATYPE(OverlayChoice)

class TestViewMenu : public WindowTest<MenuBarFixture> {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Settings of this test only, never the user's.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("QuillonTests"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_viewmenu"));
        QSettings().clear();
    }

    void commands_data();
    void commands();
    void overlaysOffByDefault();
    void choiceRemembered_data();
    void choiceRemembered();
    void shortcutTogglesOverlay();
    void orbitDataOpensBeside();
    void plotTextSteps_data();
    void plotTextSteps();
    void plotTextScalesThePlotOnly();
    void plotTextStopsWhereTheFrameWouldNotFit();
    void plotTextRemembered_data();
    void plotTextRemembered();
    void plotTextKeysReachTheCommands();
    void fullScreenKeys_data();
    void fullScreenKeys();

private:
    // Each test leaves no settings behind for the next.
    void tidy() override { QSettings().clear(); }
    QAction* item(const QString& name) const { return w().menuBar()->findChild<QAction*>(name); }
};

void TestViewMenu::commands_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<bool>("checkable");

    QTest::newRow("orbit data") << "ViewOrbitData"
                                << "Orbit Data" << QKeySequence("Ctrl+D") << false;
    QTest::newRow("light rays") << "ViewLightRays"
                                << "Light Rays" << QKeySequence("Ctrl+R") << false;
    QTest::newRow("horizon") << "ViewShowHorizon"
                             << "Show Horizon" << QKeySequence("Ctrl+Shift+H") << true;
    QTest::newRow("special orbits") << "ViewShowSpecialOrbits"
                                    << "Show Special Orbits" << QKeySequence("Ctrl+Shift+I") << true;
    QTest::newRow("connect dots") << "ViewConnectDots"
                                  << "Connect Dots" << QKeySequence("Ctrl+Shift+L") << true;
    QTest::newRow("direction of motion")
        << "ViewShowParticle"
        << "Show Direction of Motion" << QKeySequence("Ctrl+Shift+M") << true;
    QTest::newRow("live readout") << "ViewShowLiveReadout"
                                  << "Show Live Readout" << QKeySequence("Ctrl+Shift+T") << true;
    QTest::newRow("larger plot text") << "ViewLargerPlotText"
                                      << "Larger Plot Text" << QKeySequence("Ctrl++") << false;
    QTest::newRow("smaller plot text") << "ViewSmallerPlotText"
                                       << "Smaller Plot Text" << QKeySequence("Ctrl+-") << false;
    QTest::newRow("normal plot text") << "ViewNormalPlotText"
                                      << "Normal Plot Text" << QKeySequence("Ctrl+0") << false;
    QTest::newRow("full screen") << "ViewFullScreen"
                                 << "Full Screen" << QKeySequence("F11") << true;
}

void TestViewMenu::commands()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    QFETCH(bool, checkable);
    auto* view = w().menuBar()->findChild<QMenu*>(QLatin1String(Menu::ViewEntry));
    QVERIFY(view);
    QCOMPARE(view->title(), QStringLiteral("&View")); // shown as "View", opened with Alt+V
    QAction* action = item(name);
    QVERIFY(action);
    QVERIFY(view->actions().contains(action));
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->shortcut(), shortcut);
    QCOMPARE(action->isCheckable(), checkable);
    QVERIFY(!action->statusTip().isEmpty());
    // No other command of the menu bar answers the same keys.
    for (const QAction* other : w().menuBar()->findChildren<QAction*>())
        if (other != action && !other->shortcut().isEmpty())
            QVERIFY2(other->shortcut() != shortcut, qPrintable(other->objectName()));
}

void TestViewMenu::overlaysOffByDefault()
{
    QCOMPARE(w().overlays(), OverlayChoice{});
    for (const char* name : {"ViewShowHorizon", "ViewShowSpecialOrbits", "ViewConnectDots",
                             "ViewShowParticle", "ViewShowLiveReadout"})
        QVERIFY(!item(QLatin1String(name))->isChecked());
}

void TestViewMenu::choiceRemembered_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<OverlayChoice>("expected");

    QTest::newRow("horizon") << "ViewShowHorizon" << OverlayChoice{true, false, false};
    QTest::newRow("special orbits") << "ViewShowSpecialOrbits" << OverlayChoice{false, true, false};
    QTest::newRow("connect dots") << "ViewConnectDots" << OverlayChoice{false, false, true};
    QTest::newRow("direction of motion") << "ViewShowParticle" << OverlayChoice{false, false, false, true};
    QTest::newRow("live readout") << "ViewShowLiveReadout" << OverlayChoice{false, false, false, false, true};
}

void TestViewMenu::choiceRemembered()
{
    QFETCH(QString, name);
    QFETCH(OverlayChoice, expected);
    item(name)->trigger();
    QCOMPARE(w().overlays(), expected);
    // The next run starts with it.
    closeFixture();
    QVERIFY(openFixture());
    QVERIFY(item(name)->isChecked());
    QCOMPARE(w().overlays(), expected);
    // And unticked, it is off again next time.
    item(name)->trigger();
    closeFixture();
    QVERIFY(openFixture());
    QCOMPARE(w().overlays(), OverlayChoice{});
}

void TestViewMenu::shortcutTogglesOverlay()
{
    w().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w()));
    QTest::keyClick(&w(), Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(w().overlays().horizon);
    QTest::keyClick(&w(), Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!w().overlays().horizon);
}

void TestViewMenu::orbitDataOpensBeside()
{
    w().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w()));
    QTest::keyClick(&w(), Qt::Key_D, Qt::ControlModifier);
    auto* data = w().findChild<OrbitDataWindow*>();
    QVERIFY(data);
    QVERIFY(QTest::qWaitForWindowExposed(data));
    QCOMPARE(data->windowTitle(), QStringLiteral("Orbit Data"));
    // Beside the main window, as far as the screen has room for it, and whole on the screen.
    const QRect available = data->screen()->availableGeometry();
    QVERIFY(available.contains(data->frameGeometry()));
    QVERIFY(data->x()
            > std::min(w().frameGeometry().right(), available.right() - data->frameGeometry().width()));
    // Asked again, the same window comes back rather than a second one.
    data->close();
    item(QStringLiteral("ViewOrbitData"))->trigger();
    QCOMPARE(w().findChildren<OrbitDataWindow*>().size(), 1);
    QVERIFY(data->isVisible());
}

void TestViewMenu::plotTextSteps_data()
{
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<double>("expected");
    const QString larger = QStringLiteral("ViewLargerPlotText");
    const QString smaller = QStringLiteral("ViewSmallerPlotText");
    const QString normal = QStringLiteral("ViewNormalPlotText");
    QTest::newRow("no change") << QStringList{} << 1.0;
    QTest::newRow("one larger") << QStringList{larger} << 1.5;
    QTest::newRow("three larger") << QStringList{larger, larger, larger} << 3.0;
    QTest::newRow("larger stops at the largest") << QStringList{larger, larger, larger, larger} << 3.0;
    QTest::newRow("smaller stops at normal") << QStringList{smaller, smaller} << 1.0;
    QTest::newRow("back one") << QStringList{larger, larger, smaller} << 1.5;
    QTest::newRow("normal resets") << QStringList{larger, larger, normal} << 1.0;
}

void TestViewMenu::plotTextSteps()
{
    QFETCH(QStringList, commands);
    QFETCH(double, expected);
    for (const QString& name : commands)
        item(name)->trigger();
    QCOMPARE(w().MainGraph()->plotScale(), expected);
}

// The plot is laid out in its own, larger pixels: the frame spans fewer of them, the picture
// has the device pixels for them, dots are larger on the screen; the window's controls keep their
// size and place.
void TestViewMenu::plotTextScalesThePlotOnly()
{
    GraphWidget& plot = *w().MainGraph();
    const QRect plotPlace = plot.geometry();
    const Integer frameWidth = plot.GWidth();
    const QList<QWidget*> controls = w().centralWidget()->findChildren<QWidget*>();
    QList<QRect> places;
    for (const QWidget* control : controls)
        places << control->geometry();

    item(QStringLiteral("ViewLargerPlotText"))->trigger();
    item(QStringLiteral("ViewLargerPlotText"))->trigger();
    QCOMPARE(plot.plotScale(), 2.0);
    QCOMPARE(plot.geometry(), plotPlace);
    // The frame area is half as many plot pixels; the margins of titles and labels keep theirs.
    QCOMPARE(plot.FWidth, plot.width() / 2);
    QVERIFY2(plot.GWidth() < frameWidth / 2 && plot.GWidth() > frameWidth / 3,
             qPrintable(QString::number(plot.GWidth())));
    QCOMPARE(plot.GPict->ratio(), 2 * plot.devicePixelRatioF());
    for (int i = 0; i < controls.size(); ++i)
        QCOMPARE(controls[i]->geometry(), places[i]);

    // A dot on the screen, clear of the axes: round(5 * 2) device pixels across.
    const Point latest = fixture().stepClearOfTheAxes();
    const double ratio = plot.GPict->ratio();
    const QPoint centre(int((plot.XC->Coord(latest.x()) + 0.5) * ratio),
                        int((plot.YC->Coord(latest.y()) + 0.5) * ratio));
    const QImage image = ImageOf(*plot.GPict);
    int across = 0;
    for (int x = centre.x() - 10; x <= centre.x() + 10; ++x)
        across += image.pixel(x, centre.y()) == qRgb(0, 0, 0);
    QCOMPARE(across, 10);

    // Clicks land where the larger plot shows its frame: a drag over the frame's middle zooms.
    const int middleX = int((plot.GLeft() + plot.GWidth() / 2 + 1) * 2);
    const int middleY = int((plot.GTop() + plot.GHeight() / 2 + 1) * 2);
    const double before = plot.XC->VMax - plot.XC->VMin;
    QTest::mousePress(&plot, Qt::LeftButton, {}, QPoint(middleX - 60, middleY - 60));
    QTest::mouseMove(&plot, QPoint(middleX, middleY));
    QTest::mouseRelease(&plot, Qt::LeftButton, {}, QPoint(middleX + 60, middleY + 60));
    QVERIFY(plot.XC->VMax - plot.XC->VMin < before / 2);
}

// In a plot about 400 pixels tall the frame keeps its least height at 2x but not at 3x: the third
// step is refused with one message, and the plot stays laid out at 2x instead of failing its layout.
void TestViewMenu::plotTextStopsWhereTheFrameWouldNotFit()
{
    GraphWidget& plot = *w().MainGraph();
    w().resize(w().width(), w().height() - (plot.height() - 400));
    QCoreApplication::processEvents();
    QCOMPARE(plot.height(), 400);
    const QString larger = QStringLiteral("ViewLargerPlotText");
    item(larger)->trigger();
    item(larger)->trigger();
    QCOMPARE(plot.plotScale(), 2.0);
    QVERIFY(rec().messages.isEmpty());
    // The margins in plot pixels as the 2x layout has them: at 3x fewer than 100 are left between.
    QVERIFY(plot.height() / 3 - (plot.FHeight - plot.GHeight()) < Graph::minFrameSide);

    item(larger)->trigger();
    QCOMPARE(plot.plotScale(), 2.0);
    QCOMPARE(rec().messages.size(), 1);
    QVERIFY2(rec().messages[0].contains(QStringLiteral("larger")), qPrintable(rec().messages[0]));
    QVERIFY(!plot.UErr);
    QVERIFY(plot.GHeight() >= Graph::minFrameSide);
    // Smaller text is always taken.
    item(QStringLiteral("ViewSmallerPlotText"))->trigger();
    QCOMPARE(plot.plotScale(), 1.5);
    QCOMPARE(rec().messages.size(), 1);
}

void TestViewMenu::plotTextRemembered_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<double>("expected");
    QTest::newRow("a step") << QVariant(2.0) << 2.0;
    QTest::newRow("not a step") << QVariant(2.5) << 1.0;
    QTest::newRow("far too large") << QVariant(1e9) << 1.0;
    QTest::newRow("not a number") << QVariant(QStringLiteral("large")) << 1.0;
}

// The size chosen last comes back in the next run; a value edited into the settings file by hand
// that is not one of the steps gives the normal size.
void TestViewMenu::plotTextRemembered()
{
    QFETCH(QVariant, stored);
    QFETCH(double, expected);
    item(QStringLiteral("ViewLargerPlotText"))->trigger();
    closeFixture();
    QVERIFY(openFixture());
    QCOMPARE(w().MainGraph()->plotScale(), 1.5);
    closeFixture();
    QSettings().setValue(QStringLiteral("View/PlotTextScale"), stored);
    QVERIFY(openFixture());
    QCOMPARE(w().MainGraph()->plotScale(), expected);
}

void TestViewMenu::plotTextKeysReachTheCommands()
{
    w().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w()));
    QTest::keyClick(&w(), Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(w().MainGraph()->plotScale(), 1.5);
    QTest::keyClick(&w(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(w().MainGraph()->plotScale(), 2.0);
    QTest::keyClick(&w(), Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(w().MainGraph()->plotScale(), 1.5);
    QTest::keyClick(&w(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(w().MainGraph()->plotScale(), 1.0);
}

void TestViewMenu::fullScreenKeys_data()
{
    QTest::addColumn<QKeySequence>("enter");
    QTest::addColumn<QKeySequence>("leave");
    QTest::newRow("F11, F11") << QKeySequence(Qt::Key_F11) << QKeySequence(Qt::Key_F11);
    QTest::newRow("Ctrl+Shift+F, Esc")
        << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F) << QKeySequence(Qt::Key_Escape);
    QTest::newRow("F11, Ctrl+Shift+F")
        << QKeySequence(Qt::Key_F11) << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F);
}

// Full screen and back by the keys a presenter reaches for; Esc does nothing otherwise.
void TestViewMenu::fullScreenKeys()
{
    QFETCH(QKeySequence, enter);
    QFETCH(QKeySequence, leave);
    w().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w()));
    QTest::keySequence(&w(), QKeySequence(Qt::Key_Escape));
    QVERIFY(!(w().windowState() & Qt::WindowFullScreen));
    QTest::keySequence(&w(), enter);
    QVERIFY(w().windowState() & Qt::WindowFullScreen);
    QVERIFY(item(QStringLiteral("ViewFullScreen"))->isChecked());
    QTest::keySequence(&w(), leave);
    QVERIFY(!(w().windowState() & Qt::WindowFullScreen));
    QVERIFY(!item(QStringLiteral("ViewFullScreen"))->isChecked());
}

QTEST_MAIN(TestViewMenu)
#include "tst_viewmenu.moc"
