// Mouse and keyboard on Graph: presses, drags and releases sent to the real widget as QTest mouse
// events, click timing by the test's tick counter, hit testing, title selection and nudging,
// zooming and its undo, scrolling.
#include "GraphTestHost.h"
#include "RecordingServices.h"
#include "gui/GraphWidget.h"
#include "gui/PixelPainting.h"

#include "graphics/Picture.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QTest>

#include <cmath>

namespace {
// The result is in picture pixels, not widget pixels; pass it through onScreen() where the exact
// pixel matters to a mouse event.
QPoint centreOf(const Graph& g)
{
    return QPoint(int(g.GLeft() + g.GWidth() / 2), int((g.GTop() + g.GBot()) / 2));
}

// The box fields follow the title when it is redrawn in another place, so take the centre again
// after a nudge or a new layout instead of keeping an old one.
QPoint centreOf(const SString& s)
{
    return QPoint(int((s.cleft + s.cright) / 2), int((s.ctop + s.cbot) / 2));
}

// Compared exactly, with no tolerance: a refused zoom or a return from zoom has to leave the very
// same doubles behind.
struct Ranges {
    double xMin, xMax, yMin, yMax;
    friend bool operator==(const Ranges&, const Ranges&) = default;
};

// These are the ranges as shown, which may be wider than the ones asked for; tests that care about
// the request read LastMin and LastMax instead.
Ranges rangesOf(const Graph& g) { return {g.XB->VMin, g.XB->VMax, g.YL->VMin, g.YL->VMax}; }

// Seventeen significant digits tell any two different doubles apart, so a failed exact comparison
// does not print two ranges that look the same.
QString describe(const Ranges& r)
{
    return QStringLiteral("x %1 .. %2, y %3 .. %4")
        .arg(r.xMin, 0, 'g', 17)
        .arg(r.xMax, 0, 'g', 17)
        .arg(r.yMin, 0, 'g', 17)
        .arg(r.yMax, 0, 'g', 17);
}

// QCOMPARE finds this overload through the namespace of Ranges, so it has to stay beside the
// struct. QtTest frees the returned string.
char* toString(const Ranges& r) { return QTest::toString(describe(r)); }

// Dots along the bottom of the frame and across its middle, where a moved or deselected title
// uncovers them.
void drawMarks(Graph& g)
{
    // The step of 0.5 is exact in binary, so adding it up brings in no drift: a range of -16 to 16
    // gets 65 dots in each of the two rows, the one at 16 included.
    for (double x = g.XB->VMin; x <= g.XB->VMax; x += 0.5) {
        g.DrawPoint(x, g.YL->VMin + 0.2);
        g.DrawPoint(x, 0.5 * (g.YL->VMin + g.YL->VMax));
    }
}

// The plot with a title and dots, as the tests of selection frames and nudging see it.
void openTitledPlot(Graph& g)
{
    // Used as a host's onOpen. The text is set before DefineGraph() so that the first layout
    // already has the title in it.
    configureOrbitPlot(g);
    g.Title->SetText("Title");
    g.DefineGraph();
}

// The pixels where two pictures of the same size differ.
QList<QPoint> differences(const QImage& a, const QImage& b)
{
    // Row by row from the top, so the first entry is the topmost difference. An empty list means
    // equal pictures, and the positions let a test say where a difference is allowed. The loops
    // follow the size of a, so b must not be smaller.
    QList<QPoint> found;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                found << QPoint(x, y);
    return found;
}

// Where a picture pixel is on the screen: the picture is shown one pixel in from the border,
// scrolled by the graph's offsets.
QPoint onScreen(const Graph& g, QPoint picture)
{
    // Scrolled by (100, 50), picture pixel (250, 150) is at 250 + 1 - 100 = 151 across and 150 + 1
    // - 50 = 101 down.
    return picture + QPoint(1, 1) - QPoint(int(g.ScPixH), int(g.ScPixV));
}

} // namespace

// Runs each test on a fresh set of recording services, a host and a widget. init() makes the first
// two, openShown() the widget, and cleanup() takes them down. The host writes what the widget
// reports into events, as Click(kind,axis,x,y), DragSelect(left,top,right,bottom) or DrawContent,
// and most tests compare that list. Time, Shift and Alt come from the services, not from the Qt
// events, so a test sets them there before it acts.
class TestGraphInteraction : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls init() before and cleanup() after each test function, and again for each row of
    // its data table.
    void init();
    void cleanup();

    // A slot ending in _data fills the table for the test of the same name, which then runs once
    // per row.
    void pressAndRelease_data();
    void pressAndRelease();
    void dragStopsAtTheFrame();
    void horizontalDragRequestsNoRepaint();
    void clickTiming_data();
    void clickTiming();
    void hitCodes_data();
    void hitCodes();
    void titleOverThePlotAreaIsTheTitle();
    void selection_data();
    void selection();
    void nudging_data();
    void nudging();
    void zoomWithEqualXChangesOnlyY();
    void twoZoomsAndOneReturn();
    void returnNeedsASavedZoom();
    void zoomNeedsUsableAxes();
    void keyboardZoom_data();
    void keyboardZoom();
    void keyboardZoomNeedsUsableAxes();
    void repeatedZooms_data();
    void repeatedZooms();
    void scrolledPositionsArePictureCoordinates();
    void pointerAndPictureAgree();
    void pressStartsANewRectangle();
    void deselectingLeavesNoFrame_data();
    void deselectingLeavesNoFrame();
    void nudgedTitleLeavesNoHoles();

private:
    // Opens the orbit plot and shows it, so that mouse events reach it as on a desktop.
    void openShown(int width = 500, int height = 420);
    // A click on the picture pixel at.
    void click(QPoint at, Integer ticksLater = 100);

    // Members are destroyed in reverse order, so the widget goes before the host it reports to and
    // the services go last, the same order cleanup() uses.
    std::unique_ptr<ScopedRecordingServices> services;
    std::unique_ptr<GraphTestHost> host;
    // Empty until a test calls openShown().
    std::unique_ptr<GraphWidget> graph;
};

void TestGraphInteraction::init()
{
    // Installed before the host and the widget exist. With the counter at 1000, the first click()
    // of a test happens at tick 1100.
    services = std::make_unique<ScopedRecordingServices>();
    (*services)->ticks = 1000;
    host = std::make_unique<GraphTestHost>();
    // Called while the graph opens, so a test that wants another plot has to replace it before
    // openShown().
    host->onOpen = [](Graph& g) {
        configureOrbitPlot(g);
        g.DefineGraph();
    };
}

// Adds a check to every test: no message may have been raised, not even where a zoom is refused
// and UErr is set.
void TestGraphInteraction::cleanup()
{
    // Released before checking, so that a failed check leaves nothing installed behind.
    const QStringList messages = (*services)->messages;
    // The message list above is a copy, so it outlives the services that collected it.
    graph.reset();
    host.reset();
    services.reset();
    QCOMPARE(messages, QStringList{});
}

void TestGraphInteraction::openShown(int width, int height)
{
    // The size is that of the widget. A test's changes to the host's settings that affect opening
    // must be made before this point.
    graph = openGraph(*host, width, height);
    QVERIFY(!graph->UErr);
    graph->show();
    QVERIFY(QTest::qWaitForWindowExposed(graph.get()));
    // Whatever opening and showing reported is dropped, so a test can compare the whole list with
    // just the events it causes itself.
    host->events.clear();
}

// A click well apart in time from the one before, so that it is never a double click.
void TestGraphInteraction::click(QPoint at, Integer ticksLater)
{
    (*services)->ticks += ticksLater;
    // The counter moves on before the event is sent, so the widget sees the new time. The
    // modifiers stay empty because Shift is set in the services. clickTiming() passes gaps short
    // enough to make double clicks.
    QTest::mouseClick(graph.get(), Qt::LeftButton, {}, onScreen(*graph, at));
}

void TestGraphInteraction::pressAndRelease_data()
{
    // The rows sit on both sides of the limit: 2 pixels on both axes at once is still a click,
    // while 3 on a single axis is enough for a drag. The negative rows show that direction does
    // not matter.
    QTest::addColumn<QPoint>("moved");
    QTest::addColumn<bool>("isClick");

    QTest::newRow("2 px apart both ways: a click") << QPoint(2, 2) << true;
    QTest::newRow("2 px back: a click") << QPoint(-2, -2) << true;
    QTest::newRow("3 px across: a drag") << QPoint(3, 0) << false;
    QTest::newRow("3 px down: a drag") << QPoint(0, 3) << false;
    QTest::newRow("3 px back across: a drag") << QPoint(-3, 0) << false;
}

void TestGraphInteraction::pressAndRelease()
{
    QFETCH(QPoint, moved);
    QFETCH(bool, isClick);
    openShown();
    // Starting at the centre leaves room for the few pixels of movement, so the clamping to the
    // frame plays no part here.
    const QPoint from = centreOf(*graph);
    const QPoint to = from + moved;

    QTest::mousePress(graph.get(), Qt::LeftButton, {}, onScreen(*graph, from));
    // The selection exists from the press on, before any movement, and ends with the release even
    // when the result is a click.
    QVERIFY(graph->selection());
    QTest::mouseRelease(graph.get(), Qt::LeftButton, {}, onScreen(*graph, to));
    QVERIFY(!graph->selection());

    // A click reports where the button was released, a drag its corners in ascending order. From
    // (250, 150), a move of (2, 2) gives Click(3,0,252,152) and a move of (-3, 0) gives
    // DragSelect(247,150,250,150).
    const QString expected = isClick ? QStringLiteral("Click(3,0,%1,%2)").arg(to.x()).arg(to.y())
                                     : QStringLiteral("DragSelect(%1,%2,%3,%4)")
                                           .arg(std::min(from.x(), to.x()))
                                           .arg(std::min(from.y(), to.y()))
                                           .arg(std::max(from.x(), to.x()))
                                           .arg(std::max(from.y(), to.y()));
    QCOMPARE(host->events, QStringList{expected});
}

void TestGraphInteraction::dragStopsAtTheFrame()
{
    openShown();
    const QPoint from = centreOf(*graph);
    // In screen pixels, because selection() holds screen positions, whereas DragSelect reports
    // picture positions.
    const QPoint corner = onScreen(*graph, QPoint(int(graph->GLeft()), int(graph->GTop())));
    QTest::mousePress(graph.get(), Qt::LeftButton, {}, onScreen(*graph, from));
    QTest::mouseMove(graph.get(), QPoint(3, 4)); // beyond the top left corner
    QVERIFY(graph->selection());
    QCOMPARE(QPoint(int(graph->selection()->movingX), int(graph->selection()->movingY)), corner);

    // The grey rectangle on the screen stops at the frame edge too, lying on the frame line.
    const QImage shown = graph->grab().toImage();
    const QRgb grey = qRgb(128, 128, 128);
    // Halfway down the left side of the rectangle, clear of both corners, so the two pixels
    // checked next lie on that side and just outside it.
    const int midY = (corner.y() + onScreen(*graph, from).y()) / 2;
    QCOMPARE(shown.pixel(corner.x(), midY), grey);
    QVERIFY(shown.pixel(corner.x() - 1, midY) != grey);

    // The release is outside the frame as well, so the reported corner has to be clamped again and
    // not taken from the raw mouse position.
    QTest::mouseRelease(graph.get(), Qt::LeftButton, {}, QPoint(3, 4));
    QCOMPARE(host->events, QStringList{QStringLiteral("DragSelect(%1,%2,%3,%4)")
                                           .arg(graph->GLeft())
                                           .arg(graph->GTop())
                                           .arg(from.x())
                                           .arg(from.y())});

    // A drag that starts outside the frame starts at its nearest edge.
    host->events.clear();
    // Near the lower left corner of the widget, so both coordinates have to be pulled in: x to
    // GLeft() and y up to GBot().
    QTest::mousePress(graph.get(), Qt::LeftButton, {}, QPoint(2, graph->height() - 2));
    QVERIFY(graph->selection());
    // The fixed corner is where the drag began and the moving one follows the mouse; here the
    // fixed one is clamped at the press itself.
    QCOMPARE(QPoint(int(graph->selection()->fixedX), int(graph->selection()->fixedY)),
             onScreen(*graph, QPoint(int(graph->GLeft()), int(graph->GBot()))));
    QTest::mouseRelease(graph.get(), Qt::LeftButton, {}, onScreen(*graph, from));
    // The drag ran upwards, from the bottom edge to the centre, yet the smaller y still comes
    // first.
    QCOMPARE(host->events, QStringList{QStringLiteral("DragSelect(%1,%2,%3,%4)")
                                           .arg(graph->GLeft())
                                           .arg(from.y())
                                           .arg(from.x())
                                           .arg(graph->GBot())});
}

void TestGraphInteraction::horizontalDragRequestsNoRepaint()
{
    openShown();
    const QPoint from = centreOf(*graph);
    // A picture position used directly as a widget position: the small offset does not matter,
    // since the test depends on the movement from here on.
    QTest::mousePress(graph.get(), Qt::LeftButton, {}, from);
    // Delivers the repaints still pending from opening and from the press, so that the counter
    // made next starts from a quiet widget.
    QCoreApplication::processEvents();
    PaintCounter counter(graph.get());

    // The rectangle is 40 pixels wide but has no height.
    QTest::mouseMove(graph.get(), from + QPoint(40, 0));
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 0);

    QTest::mouseMove(graph.get(), from + QPoint(40, 30));
    // A paint arrives through the event loop some time after the move, so this keeps processing
    // events until it comes or the wait times out.
    QTRY_VERIFY(counter.paints > 0);
    QTest::mouseRelease(graph.get(), Qt::LeftButton, {}, from + QPoint(40, 30));
}

void TestGraphInteraction::clickTiming_data()
{
    QTest::addColumn<QList<Integer>>("gaps"); // ticks before each click after the first
    QTest::addColumn<QStringList>("reported");

    QTest::newRow("31 ticks apart: two clicks") << QList<Integer>{31} << QStringList{"Click", "Click"};
    // The limit is inclusive: a gap of 30 still makes a double click, 31 does not.
    QTest::newRow("30 ticks apart: a double click")
        << QList<Integer>{30} << QStringList{"Click", "DoublClick"};
    QTest::newRow("at once: a double click") << QList<Integer>{0} << QStringList{"Click", "DoublClick"};
    // The time of the last Click counts, not that of the last double click.
    QTest::newRow("a quick third click: another double click")
        << QList<Integer>{10, 10} << QStringList{"Click", "DoublClick", "DoublClick"};
    // The clicks fall at ticks 1100, 1120 and 1131. The third is only 11 after the double click
    // but 31 after the last Click, so it counts as a new Click.
    QTest::newRow("a third click 31 after the first: a click")
        << QList<Integer>{20, 11} << QStringList{"Click", "DoublClick", "Click"};
}

void TestGraphInteraction::clickTiming()
{
    QFETCH(QList<Integer>, gaps);
    QFETCH(QStringList, reported);
    openShown();
    const QPoint at = centreOf(*graph);

    // The default gap puts this first click 100 ticks after the counter's starting value.
    click(at);
    for (Integer gap : gaps)
        click(at, gap);
    // Only the part before the bracket is compared with the table; the arguments are checked
    // separately below.
    QStringList names;
    for (const QString& e : host->events)
        names << e.section(QLatin1Char('('), 0, 0);
    QCOMPARE(names, reported);
    const QString codes = QStringLiteral("(3,0,%1,%2)").arg(at.x()).arg(at.y());
    // A double click carries the same kind, axis and position as a plain click.
    for (const QString& e : host->events)
        QVERIFY2(e.endsWith(codes), qPrintable(e));
}

void TestGraphInteraction::hitCodes_data()
{
    // Positions as an offset from an edge of the frame (or its centre).
    QTest::addColumn<QString>("xFrom");
    QTest::addColumn<int>("dx");
    QTest::addColumn<QString>("yFrom");
    QTest::addColumn<int>("dy");
    // The kinds in these rows are 0 for elsewhere, 2 for an axis and 3 for the plot area. Kinds 1
    // and 4, for an axis title and the plot title, are covered by
    // titleOverThePlotAreaIsTheTitle().
    QTest::addColumn<Integer>("kind");
    // 1 is the bottom axis, 2 the left, -1 the top and -2 the right; 0 goes with the kinds that
    // belong to no axis.
    QTest::addColumn<Integer>("axis");

    QTest::newRow("5 left of GLeft(): left axis")
        << "left" << -5 << "centre" << 0 << Integer(2) << Integer(2);
    QTest::newRow("7 left of GLeft(): left axis")
        << "left" << -7 << "centre" << 0 << Integer(2) << Integer(2);
    // The last pixel of the strip that counts as the left axis; the next row, one pixel further
    // out, is already elsewhere.
    QTest::newRow("8 left of GLeft(): elsewhere")
        << "left" << -8 << "centre" << 0 << Integer(0) << Integer(0);
    // The frame line itself belongs neither to the axis strip outside it nor to the plot area
    // inside it.
    QTest::newRow("on GLeft(): elsewhere") << "left" << 0 << "centre" << 0 << Integer(0) << Integer(0);
    QTest::newRow("1 right of GLeft(): plot area")
        << "left" << 1 << "centre" << 0 << Integer(3) << Integer(0);
    QTest::newRow("5 above GTop(): top axis") << "centre" << 0 << "top" << -5 << Integer(2) << Integer(-1);
    QTest::newRow("on GTop(): elsewhere") << "centre" << 0 << "top" << 0 << Integer(0) << Integer(0);
    QTest::newRow("inside: plot area") << "centre" << 0 << "centre" << 0 << Integer(3) << Integer(0);
    QTest::newRow("5 right of GRight(): right axis")
        << "right" << 5 << "centre" << 0 << Integer(2) << Integer(-2);
    QTest::newRow("5 below GBot(): bottom axis")
        << "centre" << 0 << "bottom" << 5 << Integer(2) << Integer(1);
    // Five pixels is close enough to either axis on its own, but a strip runs only alongside its
    // own side of the frame and does not reach round the corner.
    QTest::newRow("beside a corner: elsewhere") << "left" << -5 << "top" << -5 << Integer(0) << Integer(0);
}

void TestGraphInteraction::hitCodes()
{
    QFETCH(QString, xFrom);
    QFETCH(int, dx);
    QFETCH(QString, yFrom);
    QFETCH(int, dy);
    QFETCH(Integer, kind);
    QFETCH(Integer, axis);
    openShown();

    const Graph& g = *graph;
    // The edges are known only once the plot is laid out, so the table names an edge and the pixel
    // is worked out here. Any name other than the two tested for means the centre.
    const Integer x = (xFrom == "left" ? g.GLeft() : xFrom == "right" ? g.GRight() : centreOf(g).x()) + dx;
    const Integer y = (yFrom == "top" ? g.GTop() : yFrom == "bottom" ? g.GBot() : centreOf(g).y()) + dy;
    click(QPoint(int(x), int(y)));
    QCOMPARE(host->events,
             QStringList{QStringLiteral("Click(%1,%2,%3,%4)").arg(kind).arg(axis).arg(x).arg(y)});
}

void TestGraphInteraction::titleOverThePlotAreaIsTheTitle()
{
    openShown();
    graph->Title->SetText("Title");
    // Moves the title 120 pixels down, from above the frame into the plot area; DefineGraph() then
    // draws it there and updates its box.
    graph->Title->Nudge(0, 120, true);
    graph->DefineGraph();
    const QPoint at = centreOf(*graph->Title);
    // Confirms that the title really lies inside the frame. Otherwise the click below would say
    // nothing about which of the two wins.
    QVERIFY(graph->GTop() < at.y() && at.y() < graph->GBot());
    QVERIFY(graph->GLeft() < at.x() && at.x() < graph->GRight());

    click(at);
    QCOMPARE(host->events, QStringList{QStringLiteral("Click(4,0,%1,%2)").arg(at.x()).arg(at.y())});

    // Kind 1 is an axis title, and the second number says which axis it belongs to.
    click(centreOf(*graph->XB->Label));
    QVERIFY(host->events.last().startsWith("Click(1,1,"));
}

void TestGraphInteraction::selection_data()
{
    // Clicks in order: a target, with "+" in front for a Shift-click.
    QTest::addColumn<QStringList>("clicks");
    // Listed in alphabetical order, whatever the order of the clicks, because the test collects
    // the names from a QMap.
    QTest::addColumn<QStringList>("selected");

    QTest::newRow("a click selects an axis title") << QStringList{"XB"} << QStringList{"XB"};
    QTest::newRow("a second click deselects it") << QStringList{"XB", "XB"} << QStringList{};
    QTest::newRow("another title takes the selection") << QStringList{"XB", "YL"} << QStringList{"YL"};
    QTest::newRow("Shift adds a title") << QStringList{"XB", "+YL"} << QStringList{"XB", "YL"};
    QTest::newRow("Shift removes a selected one") << QStringList{"XB", "+YL", "+XB"} << QStringList{"YL"};
    QTest::newRow("the plot title too") << QStringList{"Title", "+XB"} << QStringList{"Title", "XB"};
    QTest::newRow("a click elsewhere clears") << QStringList{"XB", "+Title", "elsewhere"} << QStringList{};
    QTest::newRow("a Shift-click elsewhere keeps") << QStringList{"XB", "+elsewhere"} << QStringList{"XB"};
}

void TestGraphInteraction::selection()
{
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, selected);
    // The host is what turns clicks into selections; without this flag it would only record them.
    host->selectOnClick = true;
    host->onOpen = [](Graph& g) {
        configureOrbitPlot(g);
        g.Title->SetText("Title");
        g.DefineGraph();
    };
    openShown();
    const QMap<QString, SString*> labels{
        {"XB", graph->XB->Label.get()}, {"YL", graph->YL->Label.get()}, {"Title", graph->Title.get()}};

    // Taken by value, since the "+" is removed from the name once it has been turned into the
    // Shift state.
    for (QString target : clicks) {
        (*services)->shift = target.startsWith('+');
        target.remove('+');
        // Picture pixel (3, 3) is in the top left corner, away from the titles and the axes. Title
        // centres are looked up at the moment of each click.
        click(target == "elsewhere" ? QPoint(3, 3) : centreOf(*labels[target]));
    }
    QStringList nowSelected;
    for (auto it = labels.begin(); it != labels.end(); ++it)
        if (it.value()->Selected)
            nowSelected << it.key();
    QCOMPARE(nowSelected, selected);
}

void TestGraphInteraction::nudging_data()
{
    QTest::addColumn<bool>("alt");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QPoint>("moved");

    // The arrow keys arrive as single characters: 28 left, 29 right, 30 up and 31 down. Alt makes
    // the step 10 pixels instead of 1.
    QTest::newRow("right with Alt: 10") << true << QString(QChar(29)) << QPoint(10, 0);
    QTest::newRow("right: 1") << false << QString(QChar(29)) << QPoint(1, 0);
    QTest::newRow("left") << false << QString(QChar(28)) << QPoint(-1, 0);
    // Pixel rows count downwards, so moving up is negative.
    QTest::newRow("up with Alt") << true << QString(QChar(30)) << QPoint(0, -10);
    QTest::newRow("down") << false << QString(QChar(31)) << QPoint(0, 1);
    QTest::newRow("the letter a: nothing") << false << QStringLiteral("a") << QPoint(0, 0);
    // An empty key string has no first character to look at and must leave the titles where they
    // are, Alt or not.
    QTest::newRow("no key: nothing") << true << QString() << QPoint(0, 0);
}

void TestGraphInteraction::nudging()
{
    QFETCH(bool, alt);
    QFETCH(QString, key);
    QFETCH(QPoint, moved);
    host->onOpen = [](Graph& g) {
        configureOrbitPlot(g);
        g.Title->SetText("Title");
        g.DefineGraph();
    };
    openShown();
    // Selected directly, without clicks, so the test does not depend on hit testing. The positions
    // are read afterwards, so any change in them comes from the nudge.
    graph->XB->Label->SetSelect(true);
    graph->Title->SetSelect(true);
    const Integer xbLeft = graph->XB->Label->cleft;
    const Integer titleTop = graph->Title->ctop;
    const Integer ylLeft = graph->YL->Label->cleft;

    (*services)->alt = alt;
    // No DefineGraph() follows: the boxes checked below can have moved only if HandleNudge()
    // itself draws the titles again.
    graph->HandleNudge(key.toStdString());
    QCOMPARE(QPoint(int(graph->XB->Label->ngx), int(graph->XB->Label->ngy)), moved);
    QCOMPARE(QPoint(int(graph->Title->ngx), int(graph->Title->ngy)), moved);
    QCOMPARE(graph->YL->Label->ngx, 0); // not selected
    // Redrawn where they now are.
    QCOMPARE(graph->XB->Label->cleft, xbLeft + moved.x());
    QCOMPARE(graph->Title->ctop, titleTop + moved.y());
    QCOMPARE(graph->YL->Label->cleft, ylLeft);
}

void TestGraphInteraction::zoomWithEqualXChangesOnlyY()
{
    openShown();
    const QPoint c = centreOf(*graph);
    // Read before the zoom, because the same pixel stands for another value afterwards. The pixel
    // 40 rows higher up gives the larger value.
    const double yTop = graph->YL->CToVal(c.y() - 40);
    const double yBottom = graph->YL->CToVal(c.y() + 40);

    // The corners are picture pixels in the order left, top, right, bottom. With left equal to
    // right there is no width to zoom to, so the x range stays as it was asked for, -16 to 16.
    graph->DoZoomToSel(c.x(), c.y() - 40, c.x(), c.y() + 40);
    QVERIFY(!graph->UErr);
    QVERIFY(graph->canReturn());
    QCOMPARE(graph->XB->LastMin, -16.0);
    QCOMPARE(graph->XB->LastMax, 16.0);
    QCOMPARE(graph->YL->LastMin, yBottom);
    QCOMPARE(graph->YL->LastMax, yTop);
    // A successful zoom has the content drawn exactly once.
    QCOMPARE(host->events, QStringList{"DrawContent"});
}

void TestGraphInteraction::twoZoomsAndOneReturn()
{
    // With these two flags the host answers a drag by zooming and a click in the plot area by
    // returning, so the whole round trip is made with the mouse.
    host->zoomOnDrag = true;
    host->selectOnClick = true;
    openShown();
    const Ranges first = rangesOf(*graph);

    for (int zoom = 0; zoom < 2; ++zoom) {
        // Taken again for each zoom, since the new tick labels may change the layout.
        const QPoint c = centreOf(*graph);
        QTest::mousePress(graph.get(), Qt::LeftButton, {}, c - QPoint(30, 20));
        QTest::mouseMove(graph.get(), c + QPoint(50, 40));
        QTest::mouseRelease(graph.get(), Qt::LeftButton, {}, c + QPoint(50, 40));
        QVERIFY(!graph->UErr);
        QVERIFY(graph->XB->VMax - graph->XB->VMin < first.xMax - first.xMin);
    }
    QCOMPARE(host->eventsNamed("DrawContent").size(), 2);

    // One click undoes both zooms: what is saved is the state before the first one, and the second
    // zoom does not overwrite it.
    click(centreOf(*graph));
    QCOMPARE(rangesOf(*graph), first);
    QCOMPARE(graph->XB->LastMin, -16.0);
    QCOMPARE(graph->YL->LastMax, 16.0);
    // The return uses up what was saved, and it draws the content once more, which makes three
    // drawings in all.
    QVERIFY(!graph->canReturn());
    QCOMPARE(host->eventsNamed("DrawContent").size(), 3);
}

void TestGraphInteraction::returnNeedsASavedZoom()
{
    openShown();
    // With nothing saved this is a quiet no-op: not even a redraw is asked for.
    graph->RetFromZoom();
    QVERIFY(host->events.isEmpty());

    const QPoint c = centreOf(*graph);
    graph->DoZoomToSel(c.x() - 50, c.y() - 50, c.x() + 50, c.y() + 50);
    const Ranges zoomed = rangesOf(*graph);
    // Forgets the saved ranges but keeps the plot zoomed, so the return after it has to change
    // nothing.
    graph->CantReturn();
    host->events.clear();
    graph->RetFromZoom();
    QVERIFY(host->events.isEmpty());
    QCOMPARE(rangesOf(*graph), zoomed);
}

void TestGraphInteraction::zoomNeedsUsableAxes()
{
    openShown();
    const Ranges before = rangesOf(*graph);
    // The selected area itself is fine, so the axis is the only reason to refuse. A refusal must
    // leave the ranges, the saved zoom and the content untouched.
    graph->XC->Enabled = false;
    const QPoint c = centreOf(*graph);
    graph->DoZoomToSel(c.x() - 50, c.y() - 50, c.x() + 50, c.y() + 50);
    QVERIFY(graph->UErr);
    QVERIFY(!graph->canReturn());
    QCOMPARE(rangesOf(*graph), before);
    QVERIFY(host->events.isEmpty());
}

void TestGraphInteraction::keyboardZoom_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    // 2 means half the width and 0.5 twice the width. Key presses multiply, so + twice gives 4.
    QTest::addColumn<double>("zoom"); // how many times narrower the shown range is asked to be
    QTest::addColumn<bool>("canReturn");
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    QTest::newRow("+ zooms in") << QList<int>{Qt::Key_Plus} << none << 2.0 << true;
    QTest::newRow("= is + without Shift") << QList<int>{Qt::Key_Equal} << none << 2.0 << true;
    QTest::newRow("+ twice") << QList<int>{Qt::Key_Plus, Qt::Key_Plus} << none << 4.0 << true;
    QTest::newRow("- zooms out") << QList<int>{Qt::Key_Minus} << none << 0.5 << true;
    // Keypad keys carry a modifier of their own, which must not be mistaken for one that makes the
    // key somebody else's, as Ctrl does in a later row.
    QTest::newRow("+ on the keypad") << QList<int>{Qt::Key_Plus} << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                     << 2.0 << true;
    // After a return the ranges must equal the first ones exactly, so this row shares the value 1
    // with those where nothing happens.
    QTest::newRow("+ then 0 returns") << QList<int>{Qt::Key_Plus, Qt::Key_0} << none << 1.0 << false;
    QTest::newRow("0 alone: no change") << QList<int>{Qt::Key_0} << none << 1.0 << false;
    QTest::newRow("Ctrl++ is not the plot's")
        << QList<int>{Qt::Key_Plus} << Qt::KeyboardModifiers(Qt::ControlModifier) << 1.0 << false;
    QTest::newRow("a letter: no change") << QList<int>{Qt::Key_Z} << none << 1.0 << false;
}

// The focused plot zooms about the centre of what it shows, and returns, without a mouse.
void TestGraphInteraction::keyboardZoom()
{
    QFETCH(QList<int>, keys);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(double, zoom);
    QFETCH(bool, canReturn);
    openShown();
    graph->setFocusPolicy(Qt::StrongFocus);
    graph->setFocus();
    const Ranges first = rangesOf(*graph);
    const double centre = (first.xMin + first.xMax) / 2;
    for (int key : keys)
        QTest::keyClick(graph.get(), Qt::Key(key), modifiers);

    QVERIFY(!graph->UErr);
    QCOMPARE(graph->canReturn(), canReturn);
    // No zoom is left to undo in these rows, so the return at the end of the test does not apply.
    if (zoom == 1.0) {
        QCOMPARE(rangesOf(*graph), first);
        return;
    }
    // The range asked for; the axis then widens it to its ticks.
    const double halfAsked = (first.xMax - first.xMin) / 2 / zoom;
    QVERIFY2(std::abs(graph->XC->LastMin - (centre - halfAsked)) < 1e-9 * halfAsked
                 && std::abs(graph->XC->LastMax - (centre + halfAsked)) < 1e-9 * halfAsked,
             qPrintable(QStringLiteral("asked %1 .. %2").arg(graph->XC->LastMin).arg(graph->XC->LastMax)));
    // A single 0 leads back to the first ranges, also after two presses of +. sendEvent() delivers
    // at once and takes no ownership, so the event can live on the stack.
    QKeyEvent back(QEvent::KeyPress, Qt::Key_0, Qt::NoModifier, QStringLiteral("0"));
    QCoreApplication::sendEvent(graph.get(), &back);
    QCOMPARE(rangesOf(*graph), first);
}

void TestGraphInteraction::keyboardZoomNeedsUsableAxes()
{
    openShown();
    const Ranges before = rangesOf(*graph);
    graph->YC->Active = false;
    graph->ZoomAboutCentre(2);
    QVERIFY(graph->UErr);
    QVERIFY(!graph->canReturn());
    QVERIFY(host->events.isEmpty());
    // The axis is usable again, which leaves the factor 0 as the reason to refuse: dividing a
    // range by it gives no range at all.
    graph->YC->Active = true;
    graph->ZoomAboutCentre(0);
    QVERIFY(graph->UErr);
    QCOMPARE(rangesOf(*graph), before);
}

void TestGraphInteraction::repeatedZooms_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("reachesTheLimit");

    // Each zoom to 20 x 20 pixels shrinks the ranges about twentyfold: near zero a double
    // resolves them all the way down, elsewhere they soon fall below its resolution.
    QTest::newRow("into the origin") << 0.0 << 0.0 << false;
    // Doubles near 5.3 are about 9e-16 apart. A range 32 wide, shrunk twentyfold each time, gets
    // down to that after roughly a dozen zooms, well within the sixty tried.
    QTest::newRow("into (5.3, -7.1)") << 5.3 << -7.1 << true;
}

void TestGraphInteraction::repeatedZooms()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(bool, reachesTheLimit);
    openShown();
    const Ranges first = rangesOf(*graph);

    int refused = 0;
    for (int zoom = 0; zoom < 60; ++zoom) {
        // The point is looked up afresh each time, because the zoom before has changed which pixel
        // it falls on.
        const Integer px = graph->XC->Coord(x);
        const Integer py = graph->YC->Coord(y);
        QVERIFY(!graph->RErr);
        const Ranges before = rangesOf(*graph);
        // A deep copy: the reference from ImageOf() would show the later drawing too and so
        // compare equal to itself.
        const QImage picture = ImageOf(*graph->GPict).copy();
        const int contentBefore = int(host->eventsNamed("DrawContent").size());

        // The box reaches 10 pixels to either side, far more than the rounding of the point to a
        // pixel, so the point has to remain strictly inside the new ranges.
        graph->DoZoomToSel(px - 10, py - 10, px + 10, py + 10);
        if (graph->UErr) {
            ++refused; // the plot stays exactly as it was
            QCOMPARE(rangesOf(*graph), before);
            QCOMPARE(ImageOf(*graph->GPict), picture);
            QCOMPARE(host->eventsNamed("DrawContent").size(), contentBefore);
        } else {
            const Ranges now = rangesOf(*graph);
            QVERIFY2(now.xMin < x && x < now.xMax && now.yMin < y && y < now.yMax, qPrintable(describe(now)));
            // The scale grows as the range shrinks, and a range of zero width would make it
            // infinite.
            QVERIFY(std::isfinite(graph->XB->VToPix) && std::isfinite(graph->YL->VToPix));
        }
    }
    QCOMPARE(refused > 0, reachesTheLimit);
    QVERIFY((*services)->messages.isEmpty());

    // However many zooms succeeded or were refused in between, one return restores the first
    // ranges to the last bit.
    graph->RetFromZoom();
    QVERIFY(!graph->UErr);
    QCOMPARE(rangesOf(*graph), first);
}

void TestGraphInteraction::scrolledPositionsArePictureCoordinates()
{
    QScrollBar h(Qt::Horizontal), v(Qt::Vertical);
    // Handed to the host before the graph opens.
    host->hBar = &h;
    host->vBar = &v;
    openShown(400, 300);
    graph->HandleHScroll(100);
    graph->HandleVScroll(50);

    // The screen shows picture pixel (100, 50) at (1, 1), inside the border.
    (*services)->ticks += 100;
    // 151 - 1 + 100 = 250 and 101 - 1 + 50 = 150, the reverse of the sum in onScreen().
    QTest::mouseClick(graph.get(), Qt::LeftButton, {}, QPoint(151, 101));
    QCOMPARE(host->events, QStringList{"Click(3,0,250,150)"});

    // The rectangle is clamped to the frame as it lies on the screen, then reported in the
    // picture. The frame's left edge is 100 pixels off the left of the screen here.
    host->events.clear();
    QTest::mousePress(graph.get(), Qt::LeftButton, {}, QPoint(151, 101));
    // Row 161 on the screen is 161 - 1 + 50 = 210 in the picture. The x of -200 is beyond the
    // frame's left edge, although that edge is itself off the screen, and comes back as GLeft().
    QTest::mouseRelease(graph.get(), Qt::LeftButton, {}, QPoint(-200, 161));
    QCOMPARE(host->events, QStringList{QStringLiteral("DragSelect(%1,150,250,210)").arg(graph->GLeft())});
}

// The pixel that shows a mark on the screen is the pixel a press there reports.
void TestGraphInteraction::pointerAndPictureAgree()
{
    openShown();
    const QPoint from = centreOf(*graph);
    const QPoint to = from + QPoint(37, 23);
    // The two marks are painted straight into the picture, one pixel each, in pure colours that
    // the search below can tell from the rest of the plot.
    graph->GT->ForeColor = RGB(255, 0, 0);
    graph->GT->FillRect(from.x(), from.y(), 1, 1);
    graph->GT->ForeColor = RGB(0, 0, 255);
    graph->GT->FillRect(to.x(), to.y(), 1, 1);
    const QImage shown = graph->grab().toImage();
    // If a mark is not found its point stays (0, 0), and the comparison of the events then fails.
    QPoint red, blue;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) == qRgb(255, 0, 0))
                red = QPoint(x, y);
            if (shown.pixel(x, y) == qRgb(0, 0, 255))
                blue = QPoint(x, y);
        }

    (*services)->ticks += 100;
    QTest::mouseClick(graph.get(), Qt::LeftButton, {}, red);
    QCOMPARE(host->events, QStringList{QStringLiteral("Click(3,0,%1,%2)").arg(from.x()).arg(from.y())});
    host->events.clear();
    // The marks are 37 and 23 pixels apart, well over the limit for a click, so this is reported
    // as a drag.
    QTest::mousePress(graph.get(), Qt::LeftButton, {}, red);
    QTest::mouseMove(graph.get(), blue);
    QTest::mouseRelease(graph.get(), Qt::LeftButton, {}, blue);
    QCOMPARE(
        host->events,
        QStringList{
            QStringLiteral("DragSelect(%1,%2,%3,%4)").arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y())});
}

// After a drag, a press that does not move shows no rectangle to where the drag ended.
void TestGraphInteraction::pressStartsANewRectangle()
{
    openShown();
    // Already in screen pixels, so it can be used both for the mouse events and for comparing with
    // the grabbed image.
    const QPoint c = onScreen(*graph, centreOf(*graph));
    QTest::mousePress(graph.get(), Qt::LeftButton, {}, c - QPoint(60, 50));
    QTest::mouseMove(graph.get(), c + QPoint(70, 40));
    QTest::mouseRelease(graph.get(), Qt::LeftButton, {}, c + QPoint(70, 40));
    // Taken after the first drag has ended, when its rectangle should be gone. Anything that
    // differs later comes from the second press.
    const QImage before = graph->grab().toImage();

    QTest::mousePress(graph.get(), Qt::LeftButton, {}, c);
    QVERIFY(graph->selection());
    const QList<QPoint> changed = differences(before, graph->grab().toImage());
    // At most the pressed pixel itself: the rectangle has no extent yet.
    QVERIFY2(changed.size() <= 1 && (changed.isEmpty() || changed.first() == c),
             qPrintable(QStringLiteral("%1 pixels changed").arg(changed.size())));
    QTest::mouseRelease(graph.get(), Qt::LeftButton, {}, c);
}

void TestGraphInteraction::deselectingLeavesNoFrame_data()
{
    QTest::addColumn<QString>("deselectBy");

    QTest::newRow("a click in the plot area") << QStringLiteral("plot");
    QTest::newRow("a click elsewhere") << QStringLiteral("elsewhere");
    QTest::newRow("a click on a selected title") << QStringLiteral("title");
}

// Every title that a click deselects is drawn again without its frame, and nothing else changes.
void TestGraphInteraction::deselectingLeavesNoFrame()
{
    QFETCH(QString, deselectBy);
    host->selectOnClick = true;
    host->onOpen = openTitledPlot;
    host->onDrawContent = drawMarks;
    openShown();
    // Has the content drawn, here the dots of drawMarks(), so the reference picture includes what
    // the selection frames will cover.
    graph->GetContent();
    const QImage unselected = ImageOf(*graph->GPict).copy();

    click(centreOf(*graph->XB->Label));
    (*services)->shift = true;
    click(centreOf(*graph->Title));
    (*services)->shift = false;
    QVERIFY(graph->XB->Label->Selected && graph->Title->Selected);
    // The frames must show up in the picture, otherwise the comparison at the end would hold
    // without anything having been erased.
    QVERIFY(ImageOf(*graph->GPict) != unselected);

    // All three clicks come without Shift, so each has to clear both titles. Clicking one selected
    // title also deselects the other.
    const QPoint at = deselectBy == "plot"        ? centreOf(*graph)
                      : deselectBy == "elsewhere" ? QPoint(3, 3)
                                                  : centreOf(*graph->XB->Label);
    click(at);
    QVERIFY(!graph->XB->Label->Selected && !graph->Title->Selected);
    QCOMPARE(differences(ImageOf(*graph->GPict), unselected), QList<QPoint>{});
}

// A title nudged over the frame, the ticks, the tick labels and the data leaves all of them whole
// where it was: the picture matches one where the title was drawn in its new place from the start.
void TestGraphInteraction::nudgedTitleLeavesNoHoles()
{
    host->selectOnClick = true;
    host->onOpen = openTitledPlot;
    host->onDrawContent = drawMarks;
    openShown();
    graph->GetContent();

    // A second plot, with a host of its own, serves as the reference. It is opened at the same
    // size because the pictures are compared pixel by pixel.
    GraphTestHost otherHost;
    otherHost.onOpen = [](Graph& g) {
        configureOrbitPlot(g);
        g.Title->SetText("Title");
        // The sum of the nudges made below: three steps of 10 up with Alt and three of 1 to the
        // right without it.
        g.XB->Label->Nudge(3, -30, true);
        g.DefineGraph();
    };
    otherHost.onDrawContent = drawMarks;
    auto expected = openGraph(otherHost, graph->width(), graph->height());
    expected->GetContent();

    click(centreOf(*graph->XB->Label));
    QVERIFY(graph->XB->Label->Selected);
    (*services)->alt = true;
    for (int up = 0; up < 3; ++up)
        graph->HandleNudge(std::string(1, ArrowKey::Up));
    (*services)->alt = false;
    for (int right = 0; right < 3; ++right)
        graph->HandleNudge(std::string(1, ArrowKey::Right));

    // Selected, the title differs by its frame alone.
    const SString& label = *graph->XB->Label;
    // QRect takes a width and a height, so column cright and row cbot are just outside the box;
    // the selection frame has to stay within it.
    const QRect box(int(label.cleft), int(label.ctop), int(label.cright - label.cleft),
                    int(label.cbot - label.ctop));
    for (const QPoint& p : differences(ImageOf(*graph->GPict), ImageOf(*expected->GPict)))
        QVERIFY2(box.contains(p), qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));

    // Still in the plot area, where a click without Shift clears the selection. After it no pixel
    // may differ, not even inside the title's box.
    click(centreOf(*graph) + QPoint(0, 40));
    QVERIFY(!label.Selected);
    QCOMPARE(differences(ImageOf(*graph->GPict), ImageOf(*expected->GPict)), QList<QPoint>{});
}

// Supplies main() with the application object that widgets need. The moc file is included after it
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestGraphInteraction)
#include "tst_graphinteraction.moc"
