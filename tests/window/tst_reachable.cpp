// Every control reachable and spoken, beyond the main window's names: the sliders' values as the
// window shows them, the proper time where a reader that speaks only the focused control hears
// it, a focus ring on a focused plot, Orbit Data's values reached by Tab and named by their
// captions, the potential and Light Rays plots named, described, focused and zoomed from the
// keyboard, a ray added without the mouse, and the tool windows in the desktop's font. All through
// Qt's accessibility interfaces, as the AT-SPI bridge reads them.
#include "MenuBarFixture.h"
#include "WindowTest.h"

#include "gui/PixelPainting.h"
#include "orbitplot/LightRays.h"
#include "plot/Axis.h"
#include "window/LightRaysPlot.h"
#include "window/LightRaysWindow.h"
#include "window/OrbitDataWindow.h"
#include "window/PotentialPlotWidget.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>

namespace {

QAccessibleInterface* accessible(QWidget* control) { return QAccessible::queryAccessibleInterface(control); }

QString accessibleText(QWidget* control, QAccessible::Text kind)
{
    QAccessibleInterface* view = accessible(control);
    return view ? view->text(kind) : QString();
}

// The widgets Tab visits from start, in order, until it comes back or has gone count steps.
QList<QWidget*> tabChain(QWidget* start, int count)
{
    QList<QWidget*> chain;
    for (QWidget* at = start->nextInFocusChain(); at != start && chain.size() < count;
         at = at->nextInFocusChain())
        if (at->isVisible() && at->isEnabled() && (at->focusPolicy() & Qt::TabFocus))
            chain << at;
    return chain;
}

} // namespace

class TestReachable : public WindowTest<MenuBarFixture> {
    Q_OBJECT

private slots:
    void slidersSpeakTheirValues_data();
    void slidersSpeakTheirValues();
    void stepButtonsTellTheProperTime();
    void focusedPlotShowsARing();
    void orbitDataValuesReachedAndNamed();
    void plotsBesideAreNamedAndZoomFromTheKeyboard_data();
    void plotsBesideAreNamedAndZoomFromTheKeyboard();
    void rayAddedFromTheKeyboard();
    void toolWindowsFollowTheDesktopFont();

private:
    LightRaysWindow* openLightRays() const
    {
        w().menuBar()->findChild<QAction*>(QStringLiteral("ViewLightRays"))->trigger();
        return w().findChild<LightRaysWindow*>();
    }
    OrbitDataWindow* openOrbitData() const
    {
        w().menuBar()->findChild<QAction*>(QStringLiteral("ViewOrbitData"))->trigger();
        auto* data = w().findChild<OrbitDataWindow*>();
        if (data)
            data->refresh();
        return data;
    }
};

void TestReachable::slidersSpeakTheirValues_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::newRow("ω at its left end") << "SLOmVal" << 0 << -1.0 << -1.0 << 1.0;
    QTest::newRow("ω in the middle") << "SLOmVal" << 100 << 0.0 << -1.0 << 1.0;
    QTest::newRow("ω at 0.9") << "SLOmVal" << 190 << 0.9 << -1.0 << 1.0;
    QTest::newRow("spin at 0.5") << "SLAVal" << 50 << 0.5 << 0.0 << 1.0;
}

void TestReachable::slidersSpeakTheirValues()
{
    QFETCH(QString, slider);
    QFETCH(int, position);
    QFETCH(double, value);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QSlider* control = slider == QLatin1String("SLOmVal") ? w().SLOmVal() : w().SLAVal();
    control->setValue(position);
    QAccessibleValueInterface* values = accessible(control)->valueInterface();
    QVERIFY(values);
    QCOMPARE(values->currentValue().toDouble(), value);
    QCOMPARE(values->minimumValue().toDouble(), minimum);
    QCOMPARE(values->maximumValue().toDouble(), maximum);
    QCOMPARE(accessibleText(control, QAccessible::Value), QString::number(value, 'f', 2));
    // A value set through the interface moves the slider to it.
    values->setCurrentValue(minimum);
    QCOMPARE(control->value(), control->minimum());
}

// Orca speaks the focused control alone: the button that made the step carries the time.
void TestReachable::stepButtonsTellTheProperTime()
{
    w().applyStart({15, 1, 0, false, 100}, {}); // a circle, which runs on
    w().PB20()->setFocus();
    w().PB20()->click();
    const QString time = w().STTVal()->text().remove(QStringLiteral(" GM"));
    QVERIFY(!time.isEmpty() && time != QLatin1String("0.000"));
    const QString said = accessibleText(w().PB20(), QAccessible::Description);
    QVERIFY2(said.contains(time), qPrintable(said + QStringLiteral(" / ") + time));
    QVERIFY2(accessibleText(w().PBGo(), QAccessible::Description).contains(time), "Go Continuously");
    QVERIFY(accessibleText(w().STTVal(), QAccessible::Name).contains(time));
    // While the run goes on it is not told twenty times a second; once stopped, it is.
    w().PBGo()->click();
    for (int i = 0; i < 3; ++i)
        w().TMCont_Action();
    QVERIFY(accessibleText(w().PBGo(), QAccessible::Description).contains(time));
    w().PBGo()->click();
    const QString stopped = w().STTVal()->text().remove(QStringLiteral(" GM"));
    QVERIFY2(stopped != time, qPrintable(stopped + QStringLiteral(" ") + QString::number(w().sim().tau)));
    QVERIFY(accessibleText(w().PBGo(), QAccessible::Description).contains(stopped));
}

void TestReachable::focusedPlotShowsARing()
{
    w().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w()));
    w().PB1()->setFocus();
    const QImage unfocused = graph().grab().toImage();
    graph().setFocus();
    QVERIFY(graph().hasFocus());
    const QImage focused = graph().grab().toImage();
    int differ = 0;
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x)
            differ += focused.pixel(x, y) != unfocused.pixel(x, y);
    // The frame round the picture, and nothing of the picture itself.
    const int frame = 2 * (focused.width() + focused.height()) - 4;
    QCOMPARE(differ, frame);
    QCOMPARE(focused.pixel(0, focused.height() / 2), graph().palette().color(QPalette::Highlight).rgb());
}

void TestReachable::orbitDataValuesReachedAndNamed()
{
    OrbitDataWindow* data = openOrbitData();
    QVERIFY(data);
    auto* tabs = data->findChild<QTabWidget*>(QStringLiteral("OrbitDataTabs"));
    QTabBar* bar = tabs->tabBar();
    const QList<QWidget*> chain = tabChain(bar, 40);
    QList<QLabel*> values;
    for (QWidget* at : chain)
        if (auto* label = qobject_cast<QLabel*>(at))
            values << label;
    QVERIFY2(values.size() >= 15, qPrintable(QString::number(values.size())));
    // Down the rows from the tab bar, then the plot.
    QCOMPARE(static_cast<QWidget*>(values.first()), chain.first());
    QCOMPARE(values.first()->objectName(), QStringLiteral("model"));
    const auto plotAt = chain.indexOf(&data->potential().graph());
    QVERIFY(plotAt > chain.indexOf(values.last()));
    // Each named by its caption, then its value.
    for (QLabel* value : values) {
        const QString name = accessibleText(value, QAccessible::Name);
        QVERIFY2(name.endsWith(QStringLiteral(": ") + value->text())
                     && name.size() >= value->text().size() + 3,
                 qPrintable(name));
    }
    QCOMPARE(accessibleText(values.first(), QAccessible::Name), QStringLiteral("Model: Schwarzschild"));
}

void TestReachable::plotsBesideAreNamedAndZoomFromTheKeyboard_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("says");
    QTest::newRow("potential") << "OrbitData"
                               << "Effective potential plot"
                               << "Effective potential for L = ";
    QTest::newRow("light rays") << "LightRays"
                                << "Light rays plot"
                                << "Light rays past a hole of spin a = 0.000, 41 rays";
}

void TestReachable::plotsBesideAreNamedAndZoomFromTheKeyboard()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, says);
    w().PB100()->click();
    GraphWidget* plot = nullptr;
    QWidget* tool = nullptr;
    if (window == QLatin1String("OrbitData")) {
        OrbitDataWindow* data = openOrbitData();
        tool = data;
        plot = &data->potential().graph();
    } else {
        LightRaysWindow* light = openLightRays();
        tool = light;
        plot = &light->plot().graph();
    }
    QVERIFY(plot);
    QVERIFY(plot->focusPolicy() & Qt::TabFocus);
    QCOMPARE(accessible(plot)->role(), QAccessible::Graphic);
    QCOMPARE(accessibleText(plot, QAccessible::Name), name);
    const QString description = accessibleText(plot, QAccessible::Description);
    QVERIFY2(description.startsWith(says) && description.endsWith(QStringLiteral("not zoomed")),
             qPrintable(description));

    tool->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(tool));
    plot->setFocus();
    const double before = plot->XC->VMax - plot->XC->VMin;
    QTest::keyClick(plot, Qt::Key_Plus);
    QVERIFY(plot->XC->VMax - plot->XC->VMin < before);
    QVERIFY(accessibleText(plot, QAccessible::Description).endsWith(QStringLiteral("zoomed in")));
    QTest::keyClick(plot, Qt::Key_0);
    QCOMPARE(plot->XC->VMax - plot->XC->VMin, before);
}

// b asks for the impact parameter, typed with either separator; a word asks again.
void TestReachable::rayAddedFromTheKeyboard()
{
    LightRaysWindow* light = openLightRays();
    QVERIFY(light);
    QStringList answers{QStringLiteral("five"), QStringLiteral("5,5")};
    QStringList asked;
    rec().textDialog = [&](const QString& label, const QString&) -> std::optional<QString> {
        asked << label;
        if (answers.isEmpty())
            return std::nullopt;
        return answers.takeFirst();
    };
    // The key is the command's shortcut, in the window's menu (where Qt finds it while the window
    // is active; a real session under Xvfb types it).
    QAction* add = light->menuBar()->findChild<QAction*>(QStringLiteral("LightAddRay"));
    QVERIFY(add);
    QCOMPARE(add->shortcut(), QKeySequence(Qt::Key_B));
    QVERIFY(!add->statusTip().isEmpty());
    add->trigger();
    QCOMPARE(asked.size(), 2);
    QVERIFY(asked[1].contains(QStringLiteral("must be a number")));
    QVERIFY(light->plot().launched());
    QCOMPARE(light->plot().launched()->b, 5.5);
    QVERIFY(light->readout()->text().startsWith(QStringLiteral("b = 5.500")));
}

void TestReachable::toolWindowsFollowTheDesktopFont()
{
    const QFont desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    OrbitDataWindow* data = openOrbitData();
    LightRaysWindow* light = openLightRays();
    QVERIFY(data && light);
    for (QWidget* tool : {static_cast<QWidget*>(data), static_cast<QWidget*>(light)}) {
        QCOMPARE(tool->font(), desktop);
        QCOMPARE(tool->findChild<QLabel*>()->font().pointSizeF(), desktop.pointSizeF());
    }
}

QTEST_MAIN(TestReachable)
#include "tst_reachable.moc"
