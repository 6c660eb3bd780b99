// The Light Rays window: opened from the View menu beside the main window, its fan, its
// controls, a click that launches a ray, its commands, and its pictures.
#include "MenuBarFixture.h"
#include "WindowTest.h"

#include "RecordingGraphics.h"
#include "gui/PlotExport.h"
#include "orbitplot/LightPlot.h"
#include "plot/Axis.h"
#include "sim/LightRay.h"
#include "window/LightRaysPlot.h"
#include "window/LightRaysWindow.h"

#include <QAction>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// The colours LightPlot draws with, as a reader of the picture sees them.
constexpr Color escaping{40, 100, 210};
constexpr Color captured{215, 50, 40};
constexpr Color highlighted{0, 150, 60};
constexpr Color black{0, 0, 0};

std::vector<RecordingGraphics::Call> linesIn(const std::vector<RecordingGraphics::Call>& calls, Color color)
{
    std::vector<RecordingGraphics::Call> lines;
    for (const auto& call : calls)
        if (call.op == QLatin1String("DrawLine") && call.color == color)
            lines.push_back(call);
    return lines;
}

} // namespace

class TestLightRays : public WindowTest<MenuBarFixture> {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("QuillonTests"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_lightrays"));
        QSettings().clear();
    }

    void opensBesideWithTheFan();
    void startsAtTheMainWindowsSpin();
    void commands_data();
    void commands();
    void closeKeys_data();
    void closeKeys();
    void clickLaunchesARay_data();
    void clickLaunchesARay();
    void spinRetracesFanAndLaunchedRay();
    void rayCountIsHeldToItsRange_data();
    void rayCountIsHeldToItsRange();
    void thresholdsMarkedAtBothEdges();
    void thresholdValuesAndCirclesReadable_data();
    void thresholdValuesAndCirclesReadable();
    void zoomAndUndo();
    void saveImageDrawsThePlotAsItStandsAfterTheDialog();
    void failedSaveToldOnceWhileTheWindowIsResized();
    void copyPutsThePlotOnTheClipboard();

private:
    void tidy() override { QSettings().clear(); }

    // Opens the window with its shortcut, as a user would from the main window.
    LightRaysWindow* openLightRays() const
    {
        w().activateWindow();
        if (!QTest::qWaitForWindowActive(&w()))
            return nullptr;
        QTest::keyClick(&w(), Qt::Key_R, Qt::ControlModifier);
        auto* light = w().findChild<LightRaysWindow*>();
        if (!light || !QTest::qWaitForWindowExposed(light))
            return nullptr;
        return light;
    }
    static QAction* command(const LightRaysWindow& light, const QString& name)
    {
        return light.menuBar()->findChild<QAction*>(name);
    }
    // The plot's pixel, in the control's coordinates, where a ray of impact b comes in at the
    // frame's left third.
    static QPoint whereRayEnters(const Graph& graph, double b)
    {
        const Integer x = graph.GLeft() + graph.GWidth() / 3;
        return {int(x) + 1, int(graph.YC->map(-b).px) + 1}; // the picture sits inside a 1-pixel border
    }
    static std::vector<RecordingGraphics::Call> drawn(Graph& graph)
    {
        RecordingGraphics recording;
        graph.DrawWhole(recording);
        return recording.calls;
    }
};

void TestLightRays::opensBesideWithTheFan()
{
    LightRaysWindow* light = openLightRays();
    QVERIFY(light);
    QCOMPARE(light->windowTitle(), QStringLiteral("Light Rays"));
    // Beside the main window, as far as the screen has room for it, and whole on the screen.
    const QRect available = light->screen()->availableGeometry();
    QVERIFY(available.contains(light->frameGeometry()));
    QVERIFY(light->x()
            > std::min(w().frameGeometry().right(), available.right() - light->frameGeometry().width()));
    GraphWidget& graph = light->plot().graph();
    QVERIFY(graph.width() >= 600);
    // 41 rays at spin 0: the 21 from b = -5 to 5 fall in, the 20 outside bend away.
    QCOMPARE(int(light->plot().fan().size()), LightPlot::defaultRayCount);
    const auto calls = drawn(graph);
    QVERIFY(!linesIn(calls, escaping).empty());
    QVERIFY(!linesIn(calls, captured).empty());
    QVERIFY(linesIn(calls, highlighted).empty());
    // Asked again, the same window comes back rather than a second one.
    light->close();
    w().menuBar()->findChild<QAction*>(QStringLiteral("ViewLightRays"))->trigger();
    QCOMPARE(w().findChildren<LightRaysWindow*>().size(), 1);
    QVERIFY(light->isVisible());
}

void TestLightRays::startsAtTheMainWindowsSpin()
{
    OrbitStart start = w().currentStart();
    start.spin = 0.5;
    w().applyStart(start);
    LightRaysWindow* light = openLightRays();
    QVERIFY(light);
    QCOMPARE(light->spinBox()->value(), 0.5);
    QCOMPARE(light->plot().spin(), 0.5);
}

void TestLightRays::commands_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::newRow("save") << "LightSaveImage"
                          << "Save Image..." << QKeySequence("Ctrl+S");
    QTest::newRow("print") << "LightPrint"
                           << "Print..." << QKeySequence("Ctrl+P");
    QTest::newRow("close") << "LightClose"
                           << "Close" << QKeySequence("Ctrl+W");
    QTest::newRow("copy") << "LightCopy"
                          << "Copy" << QKeySequence("Ctrl+C");
    QTest::newRow("undo zoom") << "LightUndoZoom"
                               << "Undo Zoom" << QKeySequence("Ctrl+Z");
}

// Each command has its shortcut and a tip for the status bar, which the window has, and no other
// of its commands answers the same keys.
void TestLightRays::commands()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    LightRaysWindow* light = openLightRays();
    QVERIFY(light);
    QAction* action = command(*light, name);
    QVERIFY(action);
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->shortcut(), shortcut);
    QVERIFY(!action->statusTip().isEmpty());
    QVERIFY(light->statusBar());
    for (const QAction* other : light->menuBar()->findChildren<QAction*>())
        if (other != action)
            for (const QKeySequence& keys : other->shortcuts())
                QVERIFY2(keys != shortcut, qPrintable(other->objectName()));
}

void TestLightRays::closeKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("ctrl+w") << int(Qt::Key_W) << int(Qt::ControlModifier);
}

// The keys reach the window's own command while it is active, even with focus in a number field.
void TestLightRays::closeKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    LightRaysWindow* light = openLightRays();
    QVERIFY(light);
    light->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(light));
    light->rayCountBox()->setFocus();
    QTest::keyClick(light, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(!light->isVisible());
    QVERIFY(w().isVisible());
}

void TestLightRays::clickLaunchesARay_data()
{
    QTest::addColumn<double>("b");
    QTest::addColumn<QString>("says");
    QTest::newRow("below the hole, bent") << 6.5 << "bent by";
    QTest::newRow("above the hole, captured") << -3.0 << "captured";
}

// A click inside the frame sends a ray in at that height, y = -b: highlighted over the fan, and
// the readout gives its b and what became of it.
void TestLightRays::clickLaunchesARay()
{
    QFETCH(double, b);
    QFETCH(QString, says);
    LightRaysWindow* light = openLightRays();
    QVERIFY(light);
    GraphWidget& graph = light->plot().graph();
    QTest::mouseClick(&graph, Qt::LeftButton, {}, whereRayEnters(graph, b));
    const auto& launched = light->plot().launched();
    QVERIFY(launched);
    const double pixel = 1 / graph.YC->VToPix;
    QVERIFY2(std::abs(launched->b - b) <= pixel, qPrintable(QString::number(launched->b)));
    QCOMPARE(launched->ray.ended == LightRay::RayEnd::Escaped, !LightRay::captured(0, launched->b));
    QVERIFY2(light->readout()->text().contains(says), qPrintable(light->readout()->text()));
    QVERIFY(light->readout()->text().startsWith(QStringLiteral("b = ")));
    QVERIFY(!linesIn(drawn(graph), highlighted).empty());
}

// A new spin traces the fan and the launched ray again: b = 3 and b = -6 swap fates between a
// hole without spin and one at 0.9 (its thresholds are 2.844 and -6.832).
void TestLightRays::spinRetracesFanAndLaunchedRay()
{
    LightRaysWindow* light = openLightRays();
    QVERIFY(light);
    LightRaysPlot& plot = light->plot();
    plot.launch(-6);
    QVERIFY(light->readout()->text().contains(QStringLiteral("bent by")));
    const auto fate = [&plot](double b) {
        const auto impacts = LightPlot::fanImpacts(plot.rayCount());
        const auto at = std::find(impacts.begin(), impacts.end(), b) - impacts.begin();
        return plot.fan().at(std::size_t(at)).ended;
    };
    QCOMPARE(fate(3), LightRay::RayEnd::CrossedHorizon);
    QCOMPARE(fate(-6), LightRay::RayEnd::Escaped);

    light->spinBox()->setValue(0.9);
    QCOMPARE(plot.spin(), 0.9);
    QCOMPARE(fate(3), LightRay::RayEnd::Escaped);
    QCOMPARE(fate(-6), LightRay::RayEnd::CrossedHorizon);
    QCOMPARE(plot.launched()->ray.ended, LightRay::RayEnd::CrossedHorizon);
    QVERIFY2(light->readout()->text().contains(QStringLiteral("captured")),
             qPrintable(light->readout()->text()));
}

void TestLightRays::rayCountIsHeldToItsRange_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("count");
    QTest::newRow("no change") << LightPlot::defaultRayCount << LightPlot::defaultRayCount;
    QTest::newRow("five") << 5 << 5;
    QTest::newRow("none becomes one") << 0 << 1;
    QTest::newRow("negative becomes one") << -7 << 1;
    QTest::newRow("too many") << 10000 << LightPlot::maxRayCount;
}

void TestLightRays::rayCountIsHeldToItsRange()
{
    QFETCH(int, asked);
    QFETCH(int, count);
    LightRaysWindow* light = openLightRays();
    QVERIFY(light);
    light->plot().setRayCount(asked);
    QCOMPARE(light->plot().rayCount(), count);
    QCOMPARE(int(light->plot().fan().size()), count);
}

// The capture band's edges are marked where rays of b_c come in, at the left edge and at the
// right, and labelled at the left; at a = 0.9 the band is no longer symmetric.
void TestLightRays::thresholdsMarkedAtBothEdges()
{
    LightRaysWindow* light = openLightRays();
    QVERIFY(light);
    light->spinBox()->setValue(0.9);
    GraphWidget& graph = light->plot().graph();
    const auto marks = linesIn(drawn(graph), black);
    const LightRay::CriticalImpact critical = LightRay::criticalImpact(0.9);
    for (const double bc : {critical.prograde, critical.retrograde}) {
        const Integer row = graph.YC->map(-bc).px;
        const std::vector<Integer> left{graph.GLeft(), row, graph.GLeft() + 12, row};
        const std::vector<Integer> right{graph.GRight() - 12, row, graph.GRight(), row};
        const auto marked = [&marks](const std::vector<Integer>& line) {
            return std::any_of(marks.begin(), marks.end(),
                               [&line](const auto& call) { return call.args == line; });
        };
        QVERIFY2(marked(left) && marked(right), qPrintable(QString::number(bc)));
    }
}

void TestLightRays::thresholdValuesAndCirclesReadable_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<QStringList>("names"); // of the circles, as the labels give them
    QTest::newRow("schwarzschild") << 0.0 << QStringList{"photon orbit", "horizon"};
    QTest::newRow("kerr") << 0.9 << QStringList{"photon orbit pro", "photon orbit retro", "horizon"};
}

// Each threshold's value reads whole: the rays come in level at its height, and none is drawn
// over its white ground once laid (at a = 0 one used to strike out the minus of b = −5.196). The
// photon orbits and the horizon are named.
void TestLightRays::thresholdValuesAndCirclesReadable()
{
    QFETCH(double, a);
    QFETCH(QStringList, names);
    LightRaysWindow* light = openLightRays();
    QVERIFY(light);
    light->spinBox()->setValue(a);
    const auto calls = drawn(light->plot().graph());
    const LightRay::CriticalImpact critical = LightRay::criticalImpact(a);
    QStringList labels;
    for (const double bc : {critical.prograde, critical.retrograde}) {
        const QString value = QStringLiteral("b = %1").arg(bc, 0, 'f', 3);
        const auto text =
            std::find_if(calls.begin(), calls.end(), [&](const auto& c) { return c.text == value; });
        QVERIFY2(text != calls.end(), qPrintable(value));
        // The white ground just before it, holding the text's start and baseline.
        const auto& ground = *(text - 1);
        QCOMPARE(ground.op, QStringLiteral("FillRect"));
        QCOMPARE(ground.color, (Color{255, 255, 255}));
        const QRect box(int(ground.args[0]), int(ground.args[1]), int(ground.args[2]), int(ground.args[3]));
        QVERIFY(box.contains(int(text->args[0]), int(text->args[1]) - 1));
        for (auto later = text; later != calls.end(); ++later)
            if (later->op == QStringLiteral("DrawLine")
                && (later->color == escaping || later->color == captured))
                QVERIFY2(!box.intersects(QRect(QPoint(int(later->args[0]), int(later->args[1])),
                                               QPoint(int(later->args[2]), int(later->args[3])))
                                             .normalized()),
                         qPrintable(later->toString()));
    }
    for (const auto& c : calls)
        if (c.op == QStringLiteral("DrawString"))
            labels << c.text.split(QStringLiteral(", "));
    for (const QString& name : names)
        QVERIFY2(labels.contains(name), qPrintable(name + " not in " + labels.join('|')));
}

void TestLightRays::zoomAndUndo()
{
    LightRaysWindow* light = openLightRays();
    QVERIFY(light);
    GraphWidget& graph = light->plot().graph();
    const double left = graph.XB->VMin;
    const QPoint from = whereRayEnters(graph, 4);
    const QPoint to(int(graph.GLeft() + 2 * graph.GWidth() / 3) + 1, int(graph.YC->map(-1).px) + 1);
    QTest::mousePress(&graph, Qt::LeftButton, {}, from);
    QTest::mouseMove(&graph, (from + to) / 2);
    QTest::mouseMove(&graph, to);
    QTest::mouseRelease(&graph, Qt::LeftButton, {}, to);
    QVERIFY(graph.canReturn());
    QVERIFY(graph.XB->VMin > left);
    QVERIFY(!light->plot().launched()); // a drag is no click

    command(*light, QStringLiteral("LightUndoZoom"))->trigger();
    QCOMPARE(graph.XB->VMin, left);
    QCOMPARE(rec().beeps, 0);
    command(*light, QStringLiteral("LightUndoZoom"))->trigger();
    QCOMPARE(rec().beeps, 1); // nothing left to undo
}

// The dialog is modal and the spin may change while it is open: the file shows the plot as it
// stands once the dialog has closed, drawn by the same picture-file code as the main plot.
void TestLightRays::saveImageDrawsThePlotAsItStandsAfterTheDialog()
{
    LightRaysWindow* light = openLightRays();
    QVERIFY(light);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("rays.png"));
    rec().saveDialogOpenMs = 100;
    rec().saveDialog = [&](const QString& title, const QString& suggested, const QStringList&,
                           const QString&) {
        const bool asked =
            title.contains(QStringLiteral("Light Rays")) && suggested.endsWith(QStringLiteral(".png"));
        return asked ? std::optional<SaveChoice>(SaveChoice{path.toStdString(), {}}) : std::nullopt;
    };
    QTimer::singleShot(20, light, [light] { light->spinBox()->setValue(0.9); });
    command(*light, QStringLiteral("LightSaveImage"))->trigger();
    QCOMPARE(rec().saveDialogs, 1);
    QVERIFY(rec().messages.isEmpty());
    QCOMPARE(light->plot().spin(), 0.9);
    GraphWidget& graph = light->plot().graph();
    const QImage saved(path);
    const QImage expected =
        PlotExport::render(graph.FWidth, graph.FHeight, 1, [&graph](Graphics& g) { graph.DrawWhole(g); });
    QCOMPARE(saved.size(), expected.size());
    QVERIFY(saved.convertToFormat(QImage::Format_RGB32) == expected.convertToFormat(QImage::Format_RGB32));
}

// A save that fails tells why in one box; while the box is open the user resizes the window and
// launches a ray, and no second box opens inside the first.
void TestLightRays::failedSaveToldOnceWhileTheWindowIsResized()
{
    LightRaysWindow* light = openLightRays();
    QVERIFY(light);
    rec().box = RecordingServices::Box::Modal;
    rec().boxOpenMs = 100;
    rec().whileOpen = [light] {
        light->resize(light->width() - 150, light->height() - 150);
        light->plot().launch(7);
        light->resize(light->width() + 100, light->height() + 100);
    };
    rec().saveDialog = [](const QString&, const QString&, const QStringList&, const QString&) {
        return std::optional<SaveChoice>(SaveChoice{"/nonexistent-folder/rays.png", {}});
    };
    command(*light, QStringLiteral("LightSaveImage"))->trigger();
    QTest::qWait(150);
    QCOMPARE(rec().messages.size(), 1);
    QVERIFY(rec().messages.first().contains(QStringLiteral("could not be saved")));
    QCOMPARE(rec().deepestBoxes, 1);
    GraphWidget& graph = light->plot().graph();
    QVERIFY(QTest::qWaitFor([&] { return graph.FWidth == graph.width(); }, 2000));
    QVERIFY(light->plot().launched());
    QVERIFY(!linesIn(drawn(graph), highlighted).empty());
}

void TestLightRays::copyPutsThePlotOnTheClipboard()
{
    LightRaysWindow* light = openLightRays();
    QVERIFY(light);
    QGuiApplication::clipboard()->clear();
    command(*light, QStringLiteral("LightCopy"))->trigger();
    const GraphWidget& graph = light->plot().graph();
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(copied.size(), QSize(int(graph.FWidth), int(graph.FHeight)) * graph.devicePixelRatioF());
}

QTEST_MAIN(TestLightRays)
#include "tst_lightrays.moc"
