// Orbits kept for comparison: moved out of the trajectory, drawn in their own colours under the
// current orbit in every full redraw, listed in a legend, and at most six of them.
#include "OrbitMenuFixture.h"
#include "WindowTest.h"
#include "gui/PixelPainting.h"
#include "gui/QtTypes.h"

#include "RecordingGraphics.h"
#include "graphics/Picture.h"
#include "orbitplot/DotArea.h"
#include "plot/Axis.h"
#include "session/Lessons.h"
#include "sim/Math.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <cmath>

namespace {
const QRgb black = qRgb(0, 0, 0);
const QRgb white = qRgb(255, 255, 255);

QRgb rgb(const Color& c) { return qRgb(c.r, c.g, c.b); }
} // namespace

class TestKeptOrbits : public WindowTest<OrbitMenuFixture> {
    Q_OBJECT

private slots:
    void legendText_data();
    void legendText();
    void legendOfAStartByL();
    void legendOfSeveralRuns_data();
    void legendOfSeveralRuns();
    void keepingMovesTheTrajectory();
    void legendNamesTheRunsOwnStart_data();
    void legendNamesTheRunsOwnStart();
    void nothingToKeepBeeps();
    void newtonianTwinKeepsTheStartsL();
    void noTwinWithoutAnOrbit();
    void lessonKeepsTheTwin();
    void sixAtMostTheOldestGivesWay();
    void keptOrbitIsColouredCurrentStaysBlack();
    void survivesResetResizeAndZoom();
    void printedToo();
    void keptShowsRoundTheCurrentRun();
    void clearForgetsThem();
    void legendRedrawnWhenItShrinks();
    void legendGoesWhereTheOrbitIsNot_data();
    void legendGoesWhereTheOrbitIsNot();
    void legendClearOfNote_data();
    void legendClearOfNote();

private:
    void trigger(const char* name) const { fixture().trigger(QLatin1String(name)); }
    // The precessing ellipse, 300 steps after a Reset.
    void runEllipse() const
    {
        fixture().startEllipse();
        for (int i = 0; i < 3; ++i)
            w().PB100()->click();
    }
    QRgb pixelAt(const Point& p) const
    {
        const QPoint at(int(graph().XB->Coord(p.x())), int(graph().YL->Coord(p.y())));
        return ImageOf(*graph().GPict).pixel(at);
    }
    int pixelsOf(QRgb colour) const
    {
        const QImage& image = ImageOf(*graph().GPict);
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixel(x, y) == colour;
        return count;
    }
    void checkColours(const Point& kept, const Point& current) const
    {
        QCOMPARE(pixelAt(kept), rgb(KeptOrbits::Palette[0]));
        QCOMPARE(pixelAt(current), black);
    }
};

void TestKeptOrbits::legendText_data()
{
    QTest::addColumn<bool>("gr");
    QTest::addColumn<double>("r0");
    QTest::addColumn<double>("omFrac");
    QTest::addColumn<double>("a");
    QTest::addColumn<qint64>("tdiv");
    QTest::addColumn<QString>("text");
    QTest::newRow("precessing") << true << 15.0 << 0.9 << 0.0 << qint64(1000)
                                << "GR, r 15, ω 0.90, a 0.00, 1000 steps/period";
    QTest::newRow("newton") << false << 15.0 << 0.9 << 0.0 << qint64(100)
                            << "Newton, r 15, ω 0.90, a 0.00, 100 steps/period";
    QTest::newRow("three decimals") << true << 6.5 << -0.955 << 0.125 << qint64(10000000)
                                    << "GR, r 6.5, ω -0.955, a 0.125, 10000000 steps/period";
    QTest::newRow("at rest") << true << 2.3209 << 0.0 << 0.9 << qint64(2000)
                             << "GR, r 2.3209, ω 0.00, a 0.90, 2000 steps/period";
}

// A start by its constants names them, not a fraction that means nothing for it.
void TestKeptOrbits::legendOfAStartByL()
{
    QCOMPARE(describe({.r0 = 2.5, .tdiv = 100, .L = 0.0}),
             std::string("GR, r 2.5, L 0, a 0.00, 100 steps/period"));
    QCOMPARE(describe({.r0 = 40, .newton = true, .tdiv = 100, .L = 4.5, .E = -0.01}),
             std::string("Newton, r 40, L 4.5, E -0.01, a 0.00, 100 steps/period"));
}

void TestKeptOrbits::legendText()
{
    QFETCH(bool, gr);
    QFETCH(double, r0);
    QFETCH(double, omFrac);
    QFETCH(double, a);
    QFETCH(qint64, tdiv);
    QFETCH(QString, text);
    QCOMPARE(toQt(describe({r0, omFrac, a, !gr, tdiv})), text);
}

void TestKeptOrbits::legendOfSeveralRuns_data()
{
    using Span = TrajectoryCsv::RunSpan;
    const OrbitStart ellipse{15, 0.9, 0, false, 100};
    const OrbitStart slower{15, 0.8, 0, false, 100};
    const OrbitStart newton{15, 0.9, 0, true, 100};
    const QString ellipseText = QStringLiteral("GR, r 15, ω 0.90, a 0.00, 100 steps/period");
    QTest::addColumn<std::vector<Span>>("spans");
    QTest::addColumn<QString>("legend");
    QTest::newRow("no run") << std::vector<Span>{} << QString();
    QTest::newRow("one run") << std::vector<Span>{{ellipse, 0, 300}} << ellipseText;
    QTest::newRow("restarted from the same start")
        << std::vector<Span>{{ellipse, 0, 300}, {ellipse, 0, 20}} << ellipseText;
    // A restart leaves its start point in the trajectory: one dot does not name the orbit.
    QTest::newRow("a later start point")
        << std::vector<Span>{{ellipse, 0, 300}, {slower, 0, 1}} << ellipseText;
    QTest::newRow("an earlier start point")
        << std::vector<Span>{{slower, 0, 1}, {ellipse, 0, 300}} << ellipseText;
    QTest::newRow("equal runs: the earlier")
        << std::vector<Span>{{ellipse, 0, 50}, {slower, 0, 50}} << ellipseText;
    // Points of one start count together, across the runs between.
    QTest::newRow("one start in two runs")
        << std::vector<Span>{{ellipse, 0, 6}, {newton, 0, 5}, {slower, 0, 1}, {newton, 0, 2}}
        << QStringLiteral("Newton, r 15, ω 0.90, a 0.00, 100 steps/period");
    // A nudged run says so, with the latest run's nudges of the start it names.
    QTest::newRow("nudged") << std::vector<Span>{{ellipse, 0, 300, {{120, 0.01}}}}
                            << ellipseText + QStringLiteral(", nudged +1% at step 120");
    QTest::newRow("nudged both ways")
        << std::vector<Span>{{ellipse, 0, 300, {{120, 0.01}, {250, -0.005}}}}
        << ellipseText + QStringLiteral(", nudged +1% at step 120, −0.5% at step 250");
    QTest::newRow("nudged often") << std::vector<Span>{{ellipse, 0, 300, {{1, 0.01}, {2, 0.01}, {3, 0.01}}}}
                                  << ellipseText + QStringLiteral(", nudged 3 times");
    QTest::newRow("the nudged run restarted")
        << std::vector<Span>{{ellipse, 0, 300, {{120, 0.01}}}, {ellipse, 0, 20}} << ellipseText;
}

void TestKeptOrbits::legendOfSeveralRuns()
{
    QFETCH(std::vector<TrajectoryCsv::RunSpan>, spans);
    QFETCH(QString, legend);
    QCOMPARE(toQt(describeRuns(spans)), legend);
}

void TestKeptOrbits::keepingMovesTheTrajectory()
{
    runEllipse();
    const MainWndo::Trajectory before = w().thePoints;
    const Point* firstStored = &w().thePoints.front();
    trigger("KeepForComparison");

    QVERIFY(w().thePoints.empty());
    QCOMPARE(w().keptOrbits().orbits().size(), std::size_t(1));
    const KeptOrbits::Orbit& kept = w().keptOrbits().orbits().front();
    QCOMPARE(kept.points, before);
    // The very same storage: the points were moved, not copied.
    QCOMPARE(&kept.points.front(), firstStored);
    QCOMPARE(kept.legend, std::string("GR, r 15, ω 0.90, a 0.00, 100 steps/period"));

    // The orbit goes on from where it was, in the now empty current trajectory.
    w().PB5()->click();
    QCOMPARE(w().thePoints.size(), std::size_t(5));
    QCOMPARE(rec().beeps, 0);
}

void TestKeptOrbits::legendNamesTheRunsOwnStart_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("legend");
    const QString ellipse = QStringLiteral("GR, r 15, ω 0.90, a 0.00, 100 steps/period");

    QTest::newRow("no change") << "" << ellipse;
    // Moved but not yet left: the controls already say what the next run will be.
    QTest::newRow("angular speed moved, restart pending") << "angular speed" << ellipse;
    QTest::newRow("spin moved, restart pending") << "spin" << ellipse;
    // Restarted into the same trajectory, whose latest dot is now the new start.
    QTest::newRow("angular speed moved and left") << "angular speed, left" << ellipse;
    QTest::newRow("switched to Newton") << "Newton" << ellipse;
    QTest::newRow("the new start ran longer")
        << "angular speed, left, 400 steps" << QStringLiteral("GR, r 15, ω 0.95, a 0.00, 100 steps/period");
    // A start without a circular orbit stores nothing: the trajectory is the ellipse alone.
    QTest::newRow("impossible start") << "radius 1.5" << ellipse;
}

// What the legend names is the start the kept points ran from, not what the controls say now.
void TestKeptOrbits::legendNamesTheRunsOwnStart()
{
    QFETCH(QString, change);
    QFETCH(QString, legend);
    runEllipse();
    for (const QString& step : change.split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
        if (step == QLatin1String("angular speed"))
            w().SLOmVal()->setValue(195);
        else if (step == QLatin1String("spin"))
            w().SLAVal()->setValue(50);
        else if (step == QLatin1String("left"))
            WindowFixture::leave(w().SLOmVal());
        else if (step == QLatin1String("Newton"))
            w().CBGR()->click();
        else if (step == QLatin1String("radius 1.5"))
            w().PMInitR()->setCurrentIndex(0);
        else if (step == QLatin1String("400 steps"))
            for (int i = 0; i < 4; ++i)
                w().PB100()->click();
        else
            QFAIL(qPrintable(QStringLiteral("no such change: ") + step));
    }
    trigger("KeepForComparison");

    QCOMPARE(w().keptOrbits().orbits().size(), std::size_t(1));
    QCOMPARE(toQt(w().keptOrbits().orbits().front().legend), legend);
}

void TestKeptOrbits::nothingToKeepBeeps()
{
    w().PBReset()->click(); // the start point is on the plot but not in the trajectory
    trigger("KeepForComparison");
    QCOMPARE(rec().beeps, 1);
    QVERIFY(w().keptOrbits().orbits().empty());
}

// Orbit > Keep Newtonian Twin: one turn of the Newtonian orbit of the run's r0 and L (not of its
// fraction), kept beside the trajectory; the current run is not touched and goes on.
void TestKeptOrbits::newtonianTwinKeepsTheStartsL()
{
    runEllipse();
    const MainWndo::Trajectory before = w().thePoints;
    const double L = w().sim().L;
    trigger("KeepNewtonianTwin");
    QCOMPARE(rec().beeps, 0);
    QCOMPARE(w().thePoints, before);
    QCOMPARE(w().keptOrbits().orbits().size(), std::size_t(1));
    const KeptOrbits::Orbit& twin = w().keptOrbits().orbits().front();
    QCOMPARE(twin.spans.size(), std::size_t(1));
    const OrbitStart& start = twin.spans.front().start;
    QVERIFY(start.newton);
    QCOMPARE(start.r0, 15.0);
    QVERIFY(start.L && std::abs(*start.L - L) < 1e-14 * L);
    QVERIFY(!start.E);
    // One turn of Newton's closed ellipse. Its L is a little above his circle's √15, so r0 is
    // its periapsis and it swings out only to about 15.39, where relativity's orbit of the same
    // L falls in to 8.57: the difference is the field's.
    QVERIFY(twin.points.size() > 50 && twin.points.size() < 400);
    for (const Point& p : twin.points) {
        const double r = std::hypot(p.x(), p.y());
        QVERIFY(r > 15 * (1 - 1e-5) && r < 15.5); // the step's own error below r0
    }
    QVERIFY(twin.legend.starts_with("Newton, r 15, L 3.897, a 0.00"));
    w().PB5()->click();
    QCOMPARE(w().thePoints.size(), before.size() + 5);
    QAction* command = fixture().command(QStringLiteral("KeepNewtonianTwin"));
    QCOMPARE(command->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+K")));
    QVERIFY(!command->statusTip().isEmpty());
}

void TestKeptOrbits::noTwinWithoutAnOrbit()
{
    w().applyStart(OrbitStart{.r0 = 1.5, .L = 1.0}); // inside the horizon: no orbit
    rec().messages.clear();
    trigger("KeepNewtonianTwin");
    QCOMPARE(rec().beeps, 1);
    QVERIFY(w().keptOrbits().orbits().empty());
}

// A lesson's "twin" keeps it before its start runs, as "compare" keeps its orbits.
void TestKeptOrbits::lessonKeepsTheTwin()
{
    LessonStart start;
    start.name = "Twin";
    start.start = {15, 0.9, 0, false, 100};
    start.twin = true;
    runLessonStart(w(), start);
    QCOMPARE(w().keptOrbits().orbits().size(), std::size_t(1));
    QVERIFY(w().keptOrbits().orbits().front().spans.front().start.newton);
    QCOMPARE(w().thePoints.size(), std::size_t(1));
    QCOMPARE(w().sim().OmFrac, 0.9);
}

void TestKeptOrbits::sixAtMostTheOldestGivesWay()
{
    for (int i = 0; i < 7; ++i) {
        w().PB1()->click();
        trigger("KeepForComparison");
    }
    const auto& orbits = w().keptOrbits().orbits();
    QCOMPARE(orbits.size(), KeptOrbits::Capacity);
    // The first one went; the seventh took its colour, so all six still differ.
    QCOMPARE(orbits.back().colour, KeptOrbits::Palette[0]);
    for (std::size_t i = 0; i + 1 < orbits.size(); ++i)
        QCOMPARE(orbits[i].colour, KeptOrbits::Palette[i + 1]);
}

void TestKeptOrbits::keptOrbitIsColouredCurrentStaysBlack()
{
    runEllipse();
    const Point kept = w().thePoints[150]; // the far side of the ellipse
    trigger("KeepForComparison");
    // Newtonian gravity from the same start: the ellipse does not turn, so it leaves the kept one.
    w().CBGR()->click();
    for (int i = 0; i < 3; ++i)
        w().PB100()->click();
    const Point current = w().thePoints[200];
    checkColours(kept, current);

    // The legend: a framed white box in the frame's top-left corner, the current run's black
    // swatch first and the kept orbit's below it.
    const QImage& image = ImageOf(*graph().GPict);
    const QPoint corner(int(graph().GLeft() + 6), int(graph().GTop() + 6));
    QCOMPARE(image.pixel(corner), black);
    QCOMPARE(image.pixel(corner + QPoint(2, 2)), white);
    const auto layout = w().keptOrbits().legendLayout(graph(), describeNow(w().currentStart()), std::nullopt);
    QVERIFY(layout);
    QCOMPARE(layout->entries.size(), std::size_t(2));
    QVERIFY(layout->entries.front().front().starts_with("now: Newton, r 15"));
    const int swatchMiddle = 4 + layout->line / 2;
    QCOMPARE(image.pixel(corner + QPoint(4 + 3, swatchMiddle)), black);
    QCOMPARE(image.pixel(corner + QPoint(4 + 3, swatchMiddle + layout->line)), rgb(KeptOrbits::Palette[0]));
    image.save(QDir(qEnvironmentVariable("QUILLON_TEST_OUTPUT")).filePath("kept_orbits.png"));
}

void TestKeptOrbits::survivesResetResizeAndZoom()
{
    runEllipse();
    const Point kept = w().thePoints[150];
    trigger("KeepForComparison");
    w().PBReset()->click();
    w().PB100()->click();
    const Point current = w().thePoints[50];
    // A restart clears the plot but draws the kept orbits again at once.
    checkColours(kept, current);

    QVERIFY(fixture().resizeContent({700, 600}));
    checkColours(kept, current);

    // Zoom onto the left half: the full redraw at the new scale keeps the colours.
    const Integer middle = (graph().GTop() + graph().GBot()) / 2;
    graph().DoZoomToSel(graph().GLeft() + 1, graph().GTop() + 1, (graph().GLeft() + graph().GRight()) / 2,
                        middle + (graph().GBot() - graph().GTop()) / 4);
    checkColours(kept, current);
}

void TestKeptOrbits::printedToo()
{
    runEllipse();
    trigger("KeepForComparison");
    std::vector<RecordingGraphics::Call> printed;
    rec().printerDialog = [&](const QString&, Integer, Integer) {
        return std::unique_ptr<Graphics>(std::make_unique<ReleasedRecording>(printed));
    };
    graph().PrintGraph({});
    int colouredDots = 0;
    int rims = 0;
    bool legend = false;
    for (const RecordingGraphics::Call& call : printed) {
        const bool kept = call.op == "FillOval" && call.color == KeptOrbits::Palette[0];
        colouredDots += kept && call.args[2] == 5;
        rims += kept && call.args[2] == 9;
        legend = legend || (call.op == "DrawString" && call.text.startsWith("GR, r 15"));
    }
    QCOMPARE(colouredDots, 300); // the steps after the Reset
    QCOMPARE(rims, 300);         // each on a wider disk
    QVERIFY(legend);
}

// Where the current run lies on a kept orbit, the kept colour still shows on either side of the
// black: Newton's ellipse and the relativistic orbit leave their common start side by side.
void TestKeptOrbits::keptShowsRoundTheCurrentRun()
{
    trigger("ExampleNewtonVsSchwarzschild");
    for (int i = 0; i < 2; ++i)
        w().PBOrbit()->click();
    const QColor kept = QColor(rgb(KeptOrbits::Palette[0]));
    const QImage& image = ImageOf(*graph().GPict);
    const int px = int(graph().XB->Coord(15));
    const int py = int(graph().YL->Coord(0));
    QCOMPARE(image.pixel(px, py), black);
    // Both paths run upwards from (15, 0): across them, 2 pixels of black each side of the
    // centre (the 5-pixel dot), then the kept colour.
    for (const int dx : {-3, 3})
        QCOMPARE(QColor(image.pixel(px + dx, py)), kept);
    QCOMPARE(QColor(image.pixel(px + 2, py)), QColor(black));
}

void TestKeptOrbits::clearForgetsThem()
{
    runEllipse();
    trigger("KeepForComparison");
    QVERIFY(pixelsOf(rgb(KeptOrbits::Palette[0])) > 0);
    trigger("ClearKeptOrbits");
    QVERIFY(w().keptOrbits().orbits().empty());
    QCOMPARE(pixelsOf(rgb(KeptOrbits::Palette[0])), 0);
    QVERIFY(w().thePoints.empty()); // kept points do not come back as current ones
}

// Three nudges shorten the legend's entry to "nudged 3 times": the picture is the one a full
// redraw makes, with nothing of the longer entry left beside it.
void TestKeptOrbits::legendRedrawnWhenItShrinks()
{
    runEllipse();
    trigger("KeepForComparison");
    fixture().startEllipse();
    for (int i = 0; i < 3; ++i) {
        w().PB20()->click();
        trigger("NudgeOutward");
    }
    const QImage afterNudges = ImageOf(*graph().GPict).copy();
    graph().ReDrawAll();
    QCOMPARE(afterNudges, ImageOf(*graph().GPict));
}

Q_DECLARE_METATYPE(KeptOrbits::Corner)

void TestKeptOrbits::legendGoesWhereTheOrbitIsNot_data()
{
    QTest::addColumn<QString>(
        "filled"); // the frame's quarters covered by dots: l(eft), r(ight), t(op), b(ottom)
    QTest::addColumn<KeptOrbits::Corner>("expected");
    QTest::newRow("nothing: the top left, as always") << "" << KeptOrbits::Corner::TopLeft;
    QTest::newRow("the left half") << "l" << KeptOrbits::Corner::TopRight;
    QTest::newRow("the top half") << "t" << KeptOrbits::Corner::BottomLeft;
    QTest::newRow("all but the bottom right") << "lt" << KeptOrbits::Corner::BottomRight;
}

// The legend takes the corner with fewest dots, and a full redraw draws it there.
void TestKeptOrbits::legendGoesWhereTheOrbitIsNot()
{
    QFETCH(QString, filled);
    QFETCH(KeptOrbits::Corner, expected);
    runEllipse();
    trigger("KeepForComparison");
    Graph& g = graph();
    OrbitPlot::DotArea taken(g);
    const double midX = double(g.GLeft() + g.GWidth() / 2);
    const double midY = double(g.GTop() + g.GHeight() / 2);
    const double left = double(g.GLeft());
    const double top = double(g.GTop());
    const double width = double(g.GWidth());
    const double height = double(g.GHeight());
    if (filled.contains('l'))
        taken.addBox({left, top, midX - left, height});
    if (filled.contains('t'))
        taken.addBox({left, top, width, midY - top});
    const std::string now = describeNow(w().currentStart());
    const KeptOrbits::Corner corner = w().keptOrbits().emptiestCorner(g, now, std::nullopt, taken);
    QCOMPARE(corner, expected);
    const auto layout = w().keptOrbits().legendLayout(g, now, std::nullopt, corner);
    QVERIFY(layout);
    const IRect& box = layout->box;
    QCOMPARE(taken.taken(RectF{double(box.left), double(box.top), double(box.width), double(box.height)}),
             std::int64_t(0));
}

void TestKeptOrbits::legendClearOfNote_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("example");
    for (const double scale : {1.0, 1.5, 2.0, 3.0}) {
        // r 6 at 0.99 of the circular speed falls through the horizon: the failure note comes
        // during the run, under the start's own note, above the legend.
        QTest::addRow("ISCO, text %g", scale) << scale << QString();
        // Against the spin the particle is dragged and falls in.
        QTest::addRow("frame dragging, text %g", scale) << scale << "ExampleFrameDraggingRetrograde";
    }
}

namespace {

// What a full redraw put in the frame's top-left corner, from its recorded calls.
struct Corner {
    std::vector<QRect> failure; // each line of the failure note
    std::vector<QRect> start;   // and of the start's own note
    std::vector<QRect> legend;  // the legend's white box, framed in black
};

// A string's box by the recording's fixed metrics: TextSize / 2 a character, 1.2 TextSize a line,
// its top TextSize above the baseline.
QRect textBox(const RecordingGraphics::Call& call)
{
    const double size = call.textState.size;
    return QRect(int(call.args[0]), int(call.args[1] - size), int(std::ceil(call.text.size() * size / 2)),
                 int(std::ceil(1.2 * size)));
}

Corner cornerOf(const std::vector<RecordingGraphics::Call>& calls)
{
    Corner corner;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const RecordingGraphics::Call& call = calls[i];
        if (call.op == "DrawString" && call.color == Color{204, 0, 0})
            corner.failure.push_back(textBox(call));
        if (call.op == "DrawString" && call.color == Color{0, 60, 140})
            corner.start.push_back(textBox(call));
        const bool framed = i + 1 < calls.size() && calls[i + 1].op == "DrawRect"
                            && calls[i + 1].args[0] == call.args[0] && calls[i + 1].args[1] == call.args[1];
        if (call.op == "FillRect" && call.color == Color{255, 255, 255} && framed)
            corner.legend.push_back(
                QRect(int(call.args[0]), int(call.args[1]), int(call.args[2]), int(call.args[3])));
    }
    return corner;
}

} // namespace

// The failure note, the start's note and the legend share the top-left corner, one under the
// other: at every plot text size, in the window and so in every picture saved or printed (all
// are the one full redraw), none is drawn over another and the legend stays on the plot.
void TestKeptOrbits::legendClearOfNote()
{
    QFETCH(double, scale);
    QFETCH(QString, example);
    // Room for the axes at 3x text: the plot is some 250 of its pixels wide.
    QVERIFY(fixture().resizeContent({1000, 800}));
    runEllipse();
    trigger("KeepForComparison");
    if (example.isEmpty())
        w().applyStart({6, 0.99, 0, false, 1000},
                       "r 6, the innermost stable circular orbit: at 0.99 of the circular speed the particle "
                       "falls in.");
    else {
        // The example lets the kept orbits go as it opens; this copy of it keeps the ellipse, for
        // a legend under its note.
        const auto& starts = builtInExamples().starts;
        const auto found = std::find_if(starts.begin(), starts.end(), [&](const LessonStart& s) {
            return QString::fromStdString(s.id) == example;
        });
        QVERIFY(found != starts.end());
        LessonStart keeping = *found;
        keeping.clearKept = false;
        runLessonStart(w(), keeping);
    }
    for (int i = 0; i < 40 && !w().sim().bad; ++i)
        w().PB500()->click();
    QVERIFY(w().sim().bad);
    graph().setPlotScale(scale);
    RecordingGraphics recording;
    graph().DrawWhole(recording);
    const Corner corner = cornerOf(recording.calls);

    QVERIFY(!corner.failure.empty());
    QCOMPARE(corner.legend.size(), std::size_t(1)); // never gone, never twice
    const QRect legend = corner.legend.front();
    const QRect frame(int(graph().GLeft()), int(graph().GTop()), int(graph().GWidth()),
                      int(graph().GHeight()));
    QVERIFY2(frame.contains(legend), qPrintable(QStringLiteral("legend %1,%2 %3x%4 outside the frame")
                                                    .arg(legend.x())
                                                    .arg(legend.y())
                                                    .arg(legend.width())
                                                    .arg(legend.height())));
    if (scale == 1.0)
        QVERIFY(!corner.start.empty()); // room for all three at the normal size
    std::vector<QRect> notes = corner.failure;
    notes.insert(notes.end(), corner.start.begin(), corner.start.end());
    for (const QRect& note : notes) {
        QVERIFY(frame.contains(note));
        QVERIFY2(!note.intersects(legend), qPrintable(QStringLiteral("note at %1,%2 in the legend at %3,%4")
                                                          .arg(note.x())
                                                          .arg(note.y())
                                                          .arg(legend.x())
                                                          .arg(legend.y())));
    }
    for (const QRect& failure : corner.failure)
        for (const QRect& start : corner.start)
            QVERIFY(!failure.intersects(start));
}

QTEST_MAIN(TestKeptOrbits)
#include "tst_keptorbits.moc"
