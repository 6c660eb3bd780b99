// The window as the plot's host: how it configures the plot, redraws the trajectory, and answers
// clicks, double clicks and drags made with the mouse on the plot.
#include "WindowTest.h"
#include "gui/PixelPainting.h"

#include "plot/Axis.h"
#include "plot/SString.h"

#include "graphics/NumberFormat.h"

#include <QComboBox>
#include <QPushButton>
#include <QSet>
#include <QSlider>

namespace {

// Where the plot draws a trajectory point now.
QPoint pixelOf(const Graph& graph, const Point& p)
{
    return {int(graph.XC->Coord(p.x())), int(graph.YC->Coord(p.y()))};
}

// Where the plot shows a picture pixel: one pixel in from its border (the window's plot never
// scrolls).
QPoint shownAt(QPoint picture) { return picture + QPoint(1, 1); }

// The pixels a full redraw dots, in the order of the points: each pixel once, where the first
// point lands on it (a second dot of the same colour would change nothing).
QList<QPoint> dottedPixels(const QList<QPoint>& pixels)
{
    QList<QPoint> first;
    QSet<QPair<int, int>> seen;
    for (const QPoint& pixel : pixels) {
        const QPair<int, int> at{pixel.x(), pixel.y()};
        if (!seen.contains(at)) {
            seen.insert(at);
            first << pixel;
        }
    }
    return first;
}

QList<QPoint> pixelsOf(const Graph& graph, const MainWndo::Trajectory& points)
{
    QList<QPoint> pixels;
    for (const Point& p : points)
        pixels << pixelOf(graph, p);
    return dottedPixels(pixels);
}

} // namespace

class TestPlotHosting : public WindowTest<WindowFixture> {
    Q_OBJECT

private slots:
    void openingConfiguresThePlot();
    void startPointIsDrawnOnTheDefinedPlot();
    void resizeAfterResetRedrawsOnlyTheNewSteps();
    void resizeAfterARestartRedrawsEveryTrajectory();
    void dragZoomsAndRedraws();
    void clickInThePlotReturnsFromTheZoom();
    void newRadiusForgetsTheZoom();
    void failedOrbitSaysSoOnThePlot_data();
    void failedOrbitSaysSoOnThePlot();
    void coarseStepSaysSoOnThePlot();
    void runningOrbitHasNoNote();
    void changedNoteLeavesNoTrace();
    void resizesStartFromTheSetRanges();
    void clickOnAnAxisTitleSelectsIt();
    void doubleClickTexts_data();
    void doubleClickTexts();
    void doubleClickWithTheMouse_data();
    void doubleClickWithTheMouse();

private:
    // A click at time ticks (1/60 s) on a pixel of the plot's picture.
    void clickPlot(QPoint at, Integer ticks) const
    {
        rec().ticks = ticks;
        QTest::mouseClick(&graph(), Qt::LeftButton, Qt::NoModifier, shownAt(at));
    }
    void startBoundOrbit() const
    {
        w().SLOmVal()->setValue(190); // 0.9 of the circular speed: a precessing bound orbit
        WindowFixture::leave(w().SLOmVal());
    }

    // The texts drawn in the note's red, each with where it was drawn.
    static QList<RecordingGraphics::Call> notes(const PlotRecorder& plot)
    {
        QList<RecordingGraphics::Call> red;
        for (const RecordingGraphics::Call& call : plot.recorder.callsOf(QStringLiteral("DrawString")))
            if (call.color == Color{204, 0, 0})
                red << call;
        return red;
    }
};

void TestPlotHosting::openingConfiguresThePlot()
{
    QVERIFY(graph().Title->text.empty());
    const std::pair<Axis*, QString> axes[] = {{graph().XB.get(), QStringLiteral("units of GM")},
                                              {graph().YL.get(), QStringLiteral("units|of|GM)")}};
    for (const auto& [axis, label] : axes) {
        QCOMPARE(QString::fromStdString(axis->Label->text), label);
        QVERIFY(axis->ShoGrid);
        QVERIFY(axis->ShoLAZ);
        QCOMPARE(axis->MinTPix, Integer(5));
        QCOMPARE(axis->LastMin, -16.0);
        QCOMPARE(axis->LastMax, 16.0);
        QVERIFY(axis->Active);
        QVERIFY(axis->Enabled);
        QVERIFY(axis->VMin <= -16 && axis->VMax >= 16);
    }
    QCOMPARE(graph().YL->Label->nLines, Integer(3));
    QVERIFY(!graph().XT->Active);
    QVERIFY(!graph().YR->Active);
    QVERIFY(graph().Square);
    QCOMPARE(graph().XB->VToPix, graph().YL->VToPix);
    QCOMPARE(graph().SBH, nullptr);
    QCOMPARE(graph().SBV, nullptr);
    QVERIFY(!graph().UErr);
    QVERIFY(rec().messages.isEmpty());
}

void TestPlotHosting::startPointIsDrawnOnTheDefinedPlot()
{
    // Had the window started its orbit before the plot was defined, the frame's wiping would
    // have taken the start point with it.
    // Dot pixels off the centre, which lies on the line at zero.
    const QImage& picture = ImageOf(*graph().GPict);
    const QPoint offCentre(1, 1);
    QCOMPARE(picture.pixelColor(pixelOf(graph(), Point(15, 0)) + offCentre), QColor(Qt::black));
    QCOMPARE(picture.pixelColor(pixelOf(graph(), Point(-15, 0)) + offCentre), QColor(Qt::white));
}

void TestPlotHosting::resizeAfterResetRedrawsOnlyTheNewSteps()
{
    startBoundOrbit();
    w().PBReset_Action();
    w().PB100_Action();
    w().PB100_Action();
    QCOMPARE(w().thePoints.size(), std::size_t(200));

    PlotRecorder plot(graph());
    QVERIFY(fixture().resizeContent({879 + 60, 694 + 60}));
    const QList<QPoint> dots = plot.dots();
    QCOMPARE(dots, pixelsOf(graph(), w().thePoints));
    QVERIFY(!dots.contains(pixelOf(graph(), Point(15, 0))));
}

void TestPlotHosting::resizeAfterARestartRedrawsEveryTrajectory()
{
    startBoundOrbit();
    w().PB100_Action();
    w().PMTDiv()->setCurrentIndex(1); // a restart keeps the old trajectory listed
    w().PB20_Action();
    QCOMPARE(w().thePoints.size(), std::size_t(2 + 100 + 1 + 20));

    PlotRecorder plot(graph());
    QVERIFY(fixture().resizeContent({879 - 100, 694 - 50}));
    QCOMPARE(plot.dots(), pixelsOf(graph(), w().thePoints));
}

void TestPlotHosting::dragZoomsAndRedraws()
{
    startBoundOrbit();
    w().PB100_Action();
    const double spanBefore = graph().XB->VMax - graph().XB->VMin;
    const QPoint from =
        shownAt({int(graph().GLeft() + graph().GWidth() / 2), int(graph().GTop() + graph().GHeight() / 4)});
    const QPoint to = shownAt({int(graph().GRight() - 10), int(graph().GTop() + 3 * graph().GHeight() / 4)});

    PlotRecorder plot(graph());
    QTest::mousePress(&graph(), Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(&graph(), (from + to) / 2);
    QTest::mouseMove(&graph(), to);
    QTest::mouseRelease(&graph(), Qt::LeftButton, Qt::NoModifier, to);

    QVERIFY(graph().canReturn());
    QVERIFY(graph().XB->VMax - graph().XB->VMin < spanBefore);
    QVERIFY(graph().XB->VMin >= 0); // the right half was chosen
    // Every listed point was drawn again at the new scale, outside ones not at all.
    QList<QPoint> inside;
    for (const Point& p : w().thePoints)
        if (graph().XC->Contains(p.x()) && graph().YC->Contains(p.y()))
            inside << pixelOf(graph(), p);
    QVERIFY(!inside.isEmpty());
    QCOMPARE(plot.dots(), dottedPixels(inside));
    QVERIFY(rec().messages.isEmpty());
}

void TestPlotHosting::clickInThePlotReturnsFromTheZoom()
{
    w().MainGraph_DragSelect(graph().GLeft() + 10, graph().GTop() + 10, graph().GLeft() + 100,
                             graph().GTop() + 100);
    QVERIFY(graph().canReturn());
    clickPlot({int(graph().GLeft() + graph().GWidth() / 2), int(graph().GTop() + graph().GHeight() / 2)},
              100);
    QVERIFY(!graph().canReturn());
    QCOMPARE(graph().XB->LastMin, -16.0);
    QCOMPARE(graph().YL->LastMax, 16.0);
    QVERIFY(rec().messages.isEmpty());
}

void TestPlotHosting::failedOrbitSaysSoOnThePlot_data()
{
    QTest::addColumn<int>("radiusRow");
    QTest::addColumn<int>("angularSpeed");
    QTest::addColumn<int>("spin");
    QTest::addColumn<QString>("note"); // "%1" stands for the time of the failure
    QTest::addColumn<bool>("box");     // the start's own message box, as before
    QTest::newRow("fell to the centre")
        << 2 << 100 << 0 << QStringLiteral("Fell to the centre at τ = %1") << false;
    QTest::newRow("no circular orbit")
        << 0 << 100 << 0 << QStringLiteral("No circular orbit at this radius") << true;
    QTest::newRow("no real energy") << 0 << 101 << 100 << QStringLiteral("No real energy for this start")
                                    << false;
}

// The note stands inside the frame once the orbit fails, comes back with every full redraw, and
// goes with the next restart that works; no box is added for it.
// From 15 at half the circular speed around a = 0.99 the exact orbit plunges; at the window's
// 100 steps a period the run bounces back out near r = 1.2, which the plot says while it runs on.
void TestPlotHosting::coarseStepSaysSoOnThePlot()
{
    PlotRecorder plot(graph());
    w().applyStart({15, 0.5, 0.99, false, 100});
    for (int press = 0; press < 3; ++press)
        w().PB100()->click();
    QVERIFY(!w().sim().bad);
    const QList<RecordingGraphics::Call> drawn = notes(plot);
    QVERIFY(!drawn.isEmpty());
    QCOMPARE(drawn.last().text,
             QStringLiteral("Step too coarse: the run turned at r = 1.2, where the exact orbit "
                            "never turns. Choose a smaller step."));
}

void TestPlotHosting::failedOrbitSaysSoOnThePlot()
{
    QFETCH(int, radiusRow);
    QFETCH(int, angularSpeed);
    QFETCH(int, spin);
    QFETCH(QString, note);
    QFETCH(bool, box);
    const QStringList boxes = box ? QStringList{"Circular orbit impossible."} : QStringList{};
    {
        PlotRecorder plot(graph());
        w().SLAVal()->setValue(spin);
        w().SLOmVal()->setValue(angularSpeed);
        w().PMInitR()->setCurrentIndex(radiusRow);
        w().PBOrbit()->click(); // steps until the orbit fails, or only beeps on a failed start
        QVERIFY(w().sim().bad);
        const QString expected = note.contains(QLatin1String("%1"))
                                     ? note.arg(QString::fromStdString(Format(w().sim().tau, "#0.000")))
                                     : note;
        const QList<RecordingGraphics::Call> drawn = notes(plot);
        QVERIFY(!drawn.isEmpty());
        QCOMPARE(drawn.last().text, expected);
        const QPoint at(int(drawn.last().args[0]), int(drawn.last().args[1]));
        QVERIFY(QRect(QPoint(int(graph().GLeft()), int(graph().GTop())),
                      QPoint(int(graph().GRight()), int(graph().GBot())))
                    .contains(at));

        plot.recorder.clear();
        QVERIFY(fixture().resizeContent({879 + 80, 694 + 40}));
        QCOMPARE(notes(plot).size(), 1);
        QCOMPARE(notes(plot).last().text, expected);
    }
    QCOMPARE(rec().messages, boxes);

    PlotRecorder plot(graph());
    w().SLAVal()->setValue(0);
    w().SLOmVal()->setValue(190);
    w().PMInitR()->setCurrentIndex(2);
    WindowFixture::leave(w().SLOmVal());
    QVERIFY(!w().sim().bad);
    graph().ReDrawAll();
    QVERIFY(notes(plot).isEmpty());
}

void TestPlotHosting::runningOrbitHasNoNote()
{
    PlotRecorder plot(graph());
    startBoundOrbit();
    w().PB100()->click();
    graph().ReDrawAll();
    QVERIFY(notes(plot).isEmpty());
}

// From rest at 15 the 19th step lies inside r = 2, where the run goes on with its note; the 20th
// falls to the centre. The new note must replace the old one in the picture, as a full redraw
// of the same state draws it.
void TestPlotHosting::changedNoteLeavesNoTrace()
{
    {
        PlotRecorder plot(graph());
        for (int i = 0; i < 19; ++i)
            w().PB1()->click();
        QVERIFY(!w().sim().bad);
        QVERIFY(!notes(plot).isEmpty());
        QVERIFY(notes(plot).last().text.startsWith(QStringLiteral("Inside the horizon since τ = ")));
    }
    w().PB1()->click();
    QVERIFY(w().sim().bad);
    const QImage stepped = ImageOf(*graph().GPict).copy();
    graph().ReDrawAll();
    QCOMPARE(ImageOf(*graph().GPict), stepped);
}

// Zoomed at r = 15, then 150 chosen: a click in the plot keeps the new radius's range.
void TestPlotHosting::newRadiusForgetsTheZoom()
{
    graph().DoZoomToSel(graph().GLeft() + 10, graph().GTop() + 10, graph().GLeft() + 100,
                        graph().GTop() + 100);
    QVERIFY(graph().canReturn());
    w().PMInitR()->setCurrentIndex(4);
    QVERIFY(!graph().canReturn());
    graph().HandleClick(3, 0);
    QCOMPARE(graph().XB->LastMin, -150.0);
    QCOMPARE(graph().YL->LastMax, 150.0);
    QVERIFY(graph().XB->VMin <= -150 && graph().XB->VMax >= 150);
}

// The square adjustment widens one range to fit each size; the next size starts again from the
// range the window set, so ranges follow the size back and forth instead of growing.
void TestPlotHosting::resizesStartFromTheSetRanges()
{
    const auto ranges = [this] {
        return QList<double>{graph().XB->VMin, graph().XB->VMax, graph().YL->VMin, graph().YL->VMax};
    };
    const QList<double> initial = ranges();
    for (const QSize size : {QSize(1279, 694), QSize(879, 994), QSize(1279, 694)}) {
        QVERIFY(fixture().resizeContent(size));
        const QList<double> now = ranges();
        QVERIFY2(now[0] <= -16 && now[1] >= 16 && now[2] <= -16 && now[3] >= 16,
                 "the set range -16 .. 16 is no longer shown");
        QVERIFY2(now[1] - now[0] < 3 * 32 && now[3] - now[2] < 3 * 32,
                 "a range grew far beyond what the size asks for");
    }
    QVERIFY(fixture().resizeContent({879, 694}));
    QCOMPARE(ranges(), initial);
}

void TestPlotHosting::clickOnAnAxisTitleSelectsIt()
{
    const SString& label = *graph().XB->Label;
    const QPoint centre(int(label.cleft + label.cright) / 2, int(label.ctop + label.cbot) / 2);
    clickPlot(centre, 100);
    QVERIFY(label.Selected);
    QVERIFY(rec().messages.isEmpty());
    clickPlot(centre, 200);
    QVERIFY(!label.Selected);
}

void TestPlotHosting::doubleClickTexts_data()
{
    QTest::addColumn<Integer>("what");
    QTest::addColumn<Integer>("axis");
    QTest::addColumn<QString>("text");
    QTest::newRow("plot area") << Integer(3) << Integer(0) << "Double Click: graph";
    QTest::newRow("top axis") << Integer(2) << Integer(-1) << "Double Click: X Top axis";
    QTest::newRow("bottom axis") << Integer(2) << Integer(1) << "Double Click: X Bottom axis";
    QTest::newRow("left label") << Integer(1) << Integer(2) << "Double Click: Y Left label";
    QTest::newRow("right axis") << Integer(2) << Integer(-2) << "Double Click: Y Right axis";
    QTest::newRow("title") << Integer(4) << Integer(0) << "Double Click: title";
    QTest::newRow("elsewhere") << Integer(0) << Integer(0) << "Double Click: elsewhere";
    QTest::newRow("illegal codes") << Integer(7) << Integer(5) << "Double Click: illegal illegal";
}

void TestPlotHosting::doubleClickTexts()
{
    QFETCH(Integer, what);
    QFETCH(Integer, axis);
    QFETCH(QString, text);
    w().MainGraph_DoublClick(what, axis, 0, 0);
    QCOMPARE(rec().messages, QStringList{text});
}

void TestPlotHosting::doubleClickWithTheMouse_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("text");
    QTest::newRow("plot area") << "plot"
                               << "Double Click: graph";
    QTest::newRow("above the frame") << "top"
                                     << "Double Click: X Top axis";
}

void TestPlotHosting::doubleClickWithTheMouse()
{
    QFETCH(QString, where);
    QFETCH(QString, text);
    const int x = int(graph().GLeft() + graph().GWidth() / 2);
    const int y = where == QLatin1String("plot") ? int(graph().GTop() + graph().GHeight() / 2)
                                                 : int(graph().GTop() - 4);
    clickPlot({x, y}, 100);
    clickPlot({x, y}, 130); // within 30 ticks
    QCOMPARE(rec().messages, QStringList{text});
}

QTEST_MAIN(TestPlotHosting)
#include "tst_plothosting.moc"
