// The drawing primitives of Graph, recorded. The fixture's frame is 400 x 400 pixels at (16, 16)
// over 0 .. 100 on both axes, so a value v lies at pixel 16 + 4 v across and 416 - 4 v down.
#include "GraphTestHost.h"
#include "RecordingGraphics.h"
#include "RecordingServices.h"
#include "gui/GraphWidget.h"

#include <QTest>

#include <cmath>
#include <functional>
#include <limits>

namespace {
// NaN makes every ordered comparison false, while an infinity compares as an ordinary value beyond
// the range. A range check can therefore catch one and let the other through, so the tests need
// both.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// The three error flags as one value, so that a single QCOMPARE covers them and a failure shows
// the whole combination. The order r, u, t matters: flags() and the rows of arrows_data() fill it
// by position.
struct Flags {
    bool r, u, t;
    friend bool operator==(const Flags&, const Flags&) = default;
};

// QCOMPARE finds this overload through the argument's type and prints its result when two Flags
// differ. The returned string is allocated on the heap and QTest frees it, so a pointer to a
// literal or a local buffer must not be returned here.
char* toString(const Flags& f)
{
    return QTest::toString(QStringLiteral("RErr %1 UErr %2 TErr %3").arg(f.r).arg(f.u).arg(f.t));
}

// A primitive, and one drawn with a bad value.
using Primitive = std::function<void(Graph&, double)>;
using Drawing = std::function<void(Graph&)>;
} // namespace
// Needed for Drawing to serve as a column type in addColumn and QFETCH. The macro has to stand at
// global scope, hence after the closing brace of the unnamed namespace.
Q_DECLARE_METATYPE(Drawing)

class TestGraphPrimitives : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void point_data();
    void point();
    void shapes_data();
    void shapes();
    void lines_data();
    void lines();
    void lineOnUnusableAxisDrawsNothing();
    void arrows_data();
    void arrows();
    void errorBars_data();
    void errorBars();
    void bars_data();
    void bars();
    void interruptedCurve();
    void contains_data();
    void contains();
    void badValuesDrawNothing_data();
    void badValuesDrawNothing();

private:
    Flags flags() const { return {graph->RErr, graph->UErr, graph->TErr}; }

    // Members are destroyed in reverse order, so the graph goes first, while the recording its GT
    // points to, the host and the services still exist. Keep graph last.
    std::unique_ptr<ScopedRecordingServices> services;
    GraphTestHost host;
    RecordingGraphics gt;
    std::unique_ptr<GraphWidget> graph;
};

// Runs before each test function and again before each data row, so no flag, colour or recorded
// call carries over. The onOpen handler must be set before openGraph(), because the GT and the
// axis ranges it installs are what the checks below rely on.
void TestGraphPrimitives::init()
{
    services = std::make_unique<ScopedRecordingServices>();
    host.onOpen = [this](Graph& g) {
        g.GT = &gt;
        for (Axis* axis : {g.XB.get(), g.YL.get()}) {
            axis->SetNoTix(true);
            axis->SetNoAdj(true);
            axis->SetRange(0, 100);
        }
        g.DefineGraph();
    };
    // 432 pixels leave a margin of 16 on either side of the 400 pixel frame: 16 + 400 + 16.
    graph = openGraph(host, 432, 432);
    QVERIFY(!graph->UErr);
    QCOMPARE(graph->GLeft(), 16);
    QCOMPARE(graph->GBot(), 416);
    // 400 pixels over 100 units give 4 pixels per unit. The pixel numbers expected in the tables
    // are worked out from this scale and the two frame edges above, so a change of layout is
    // reported here and not as many wrong coordinates.
    QCOMPARE(graph->XB->VToPix, 4.0);
    // Drops whatever was recorded while the graph was opened and laid out, so the log a test
    // compares holds just its own drawing.
    gt.clear();
}

// Also a check on every test: a message reported to the services fails the test that caused it,
// even if its drawing was right. The list is copied first because it belongs to the services
// released below.
void TestGraphPrimitives::cleanup()
{
    // Released before checking, so that a failed check leaves nothing installed behind.
    const QStringList messages = (*services)->messages;
    graph.reset();
    services.reset();
    QCOMPARE(messages, QStringList{});
}

void TestGraphPrimitives::point_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QStringList>("drawn");

    // 25 across is 16 + 100 = 116 and 50 down is 416 - 200 = 216. The oval starts 2 pixels before
    // that on both axes, so its 5 pixels, 114 to 118, have the point in the middle.
    QTest::newRow("inside: a 5 x 5 dot centred on the pixel")
        << 25.0 << 50.0 << QStringList{"FillOval(114,214,5,5)"};
    // The ends of the range count as inside. The dot is drawn whole even there: from (14,414) it
    // reaches 2 pixels beyond the frame, as only its centre is tested against the range.
    QTest::newRow("on the corner") << 0.0 << 0.0 << QStringList{"FillOval(14,414,5,5)"};
    QTest::newRow("x beyond the range") << 101.0 << 50.0 << QStringList{};
    QTest::newRow("y below the range") << 50.0 << -1.0 << QStringList{};
}

void TestGraphPrimitives::point()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QStringList, drawn);

    // Set beforehand so that the rows inside the range prove DrawPoint clears it; a flag that
    // began clear would pass without that.
    graph->RErr = true; // cleared before mapping
    graph->DrawPoint(x, y);
    QCOMPARE(gt.log(), drawn);
    // RErr is expected exactly when nothing was drawn, so the empty list in a row stands for both
    // the missing dot and the flag.
    QCOMPARE(graph->RErr, drawn.isEmpty());
}

void TestGraphPrimitives::shapes_data()
{
    QTest::addColumn<Integer>("shape");
    QTest::addColumn<QStringList>("drawn");

    // All at (25, 50): pixel (116, 216).
    const QStringList dot{"FillOval(114,214,5,5)"};
    // The diagonal arms reach 2 pixels from the centre, the upright ones 3. Shapes 6 and 7 reuse
    // these lists, so a change here alters two shapes each.
    const QStringList diagonal{"DrawLine(114,214,118,218)", "DrawLine(114,218,118,214)"};
    const QStringList upright{"DrawLine(116,213,116,219)", "DrawLine(113,216,119,216)"};
    QTest::newRow("0: dot") << Integer(0) << dot;
    QTest::newRow("1: open circle") << Integer(1) << QStringList{"DrawOval(114,214,5,5)"};
    QTest::newRow("2: filled square") << Integer(2) << QStringList{"FillRect(114,214,5,5)"};
    // The outline is expected with 4 by 4 where the filled square has 5 by 5, from the same
    // corner. The two sizes differ on purpose in this table and must not be made equal without
    // checking what DrawRect covers.
    QTest::newRow("3: open square") << Integer(3) << QStringList{"DrawRect(114,214,4,4)"};
    QTest::newRow("4: diagonal cross") << Integer(4) << diagonal;
    QTest::newRow("5: upright cross") << Integer(5) << upright;
    // The circle is drawn before the cross. It is 7 wide, 113 to 119, which encloses the diagonal
    // arms and just meets the ends of the upright ones.
    QTest::newRow("6: circle with diagonal cross")
        << Integer(6) << QStringList{"DrawOval(113,213,7,7)"} + diagonal;
    QTest::newRow("7: circle with upright cross")
        << Integer(7) << QStringList{"DrawOval(113,213,7,7)"} + upright;
    // Pixel rows grow downwards, so the corner at 220 is the lowest and the triangle points down.
    // The open one below is a pixel smaller in each direction: 3 instead of 4 to the sides, 2
    // instead of 3 up and 3 instead of 4 down.
    QTest::newRow("8: filled triangle") << Integer(8) << QStringList{"FillPolygon(112,213,116,220,120,213)"};
    QTest::newRow("9: open triangle") << Integer(9) << QStringList{"DrawPolygon(113,214,116,219,119,214)"};
    // The first number after the triangles gives the dot again, just as 0 does.
    QTest::newRow("10: dot") << Integer(10) << dot;
}

void TestGraphPrimitives::shapes()
{
    QFETCH(Integer, shape);
    QFETCH(QStringList, drawn);

    graph->DrawShape(25, 50, shape);
    QCOMPARE(gt.log(), drawn);
    // Without this the calls of the first drawing would still be there and the check for an empty
    // recording would fail. The second drawing, at x = -5, shows that each shape obeys the range,
    // whatever its number.
    gt.clear();
    graph->DrawShape(-5, 50, shape);
    QVERIFY(gt.calls.empty());
    QVERIFY(graph->RErr);
}

// The ends are x1, y1, x2, y2. A line is drawn from its left end, or from its lower end when it is
// vertical, whichever way round it was given. TErr reports a cut: it is cleared by a line drawn
// whole, set by one that was shortened, and left as it was when nothing is drawn.
void TestGraphPrimitives::lines_data()
{
    QTest::addColumn<QList<double>>("ends");
    QTest::addColumn<bool>("tErrBefore");
    QTest::addColumn<QStringList>("drawn");
    QTest::addColumn<bool>("tErrAfter");

    QTest::newRow("inside: unchanged")
        << QList<double>{10, 10, 20, 30} << true << QStringList{"DrawLine(56,376,96,296)"} << false;
    QTest::newRow("either order") << QList<double>{20, 30, 10, 10} << true
                                  << QStringList{"DrawLine(56,376,96,296)"} << false;
    QTest::newRow("vertical inside, either order: the lower end first")
        << QList<double>{50, 30, 50, 10} << true << QStringList{"DrawLine(216,376,216,296)"} << false;
    // An end lying exactly on the edge is not a cut, so TErr is cleared.
    QTest::newRow("ends on the frame's corners: nothing cut")
        << QList<double>{100, 0, 0, 100} << true << QStringList{"DrawLine(16,16,416,416)"} << false;
    QTest::newRow("beyond both sides: the full width")
        << QList<double>{-1, 50, 101, 50} << false << QStringList{"DrawLine(16,216,416,216)"} << true;
    // Run with TErr set and, in the next row, clear: only the pair shows that the flag is left
    // alone and not written with a fixed value.
    QTest::newRow("wholly left: nothing, TErr kept")
        << QList<double>{-20, 10, -10, 20} << true << QStringList{} << true;
    QTest::newRow("wholly left: nothing, TErr kept clear")
        << QList<double>{-20, 10, -10, 20} << false << QStringList{} << false;
    QTest::newRow("vertical across: cut at both edges")
        << QList<double>{50, 110, 50, -10} << false << QStringList{"DrawLine(216,416,216,16)"} << true;
    QTest::newRow("vertical beyond the X range")
        << QList<double>{120, 10, 120, 20} << false << QStringList{} << false;
    QTest::newRow("diagonal through both corners")
        << QList<double>{-50, -50, 150, 150} << false << QStringList{"DrawLine(16,416,416,16)"} << true;
    // The slope is 10, so the line reaches y = 100 at x = 55, which is pixel 16 + 220 = 236. The
    // cut has to move x along with y; clamping y alone would end the line at x = 60, pixel 256,
    // and change its direction.
    QTest::newRow("steep, cut at the top")
        << QList<double>{50, 50, 60, 150} << false << QStringList{"DrawLine(216,216,236,16)"} << true;
    QTest::newRow("falling, cut at the bottom")
        << QList<double>{50, 50, 60, -50} << false << QStringList{"DrawLine(216,216,236,416)"} << true;
    // Mapping this end first would give 4 * 1e308, which overflows a double to infinity, so the
    // cut has to be made before the conversion to pixels.
    QTest::newRow("vertical out to 1e308: cut at the top")
        << QList<double>{50, 50, 50, 1e308} << false << QStringList{"DrawLine(216,216,216,16)"} << true;
    QTest::newRow("entering from above")
        << QList<double>{40, 150, 50, 50} << false << QStringList{"DrawLine(196,16,216,216)"} << true;
}

void TestGraphPrimitives::lines()
{
    QFETCH(QList<double>, ends);
    QFETCH(bool, tErrBefore);
    QFETCH(QStringList, drawn);
    QFETCH(bool, tErrAfter);

    // Each row chooses the state beforehand, as the result may depend on it.
    graph->TErr = tErrBefore;
    graph->DrawALine(ends[0], ends[1], ends[2], ends[3]);
    QCOMPARE(gt.log(), drawn);
    QCOMPARE(graph->TErr, tErrAfter);
    // Unlike TErr, RErr follows from this line alone: set when no part of it lies in the frame,
    // clear when any part was drawn.
    QCOMPARE(graph->RErr, drawn.isEmpty());
    QVERIFY(!graph->UErr);
}

// Both ends lie well inside the ranges, so the position cannot be the reason that nothing is
// drawn. UErr is what tells this case from a line outside the frame, which sets RErr and leaves
// UErr clear.
void TestGraphPrimitives::lineOnUnusableAxisDrawsNothing()
{
    graph->YC->Enabled = false;
    graph->DrawALine(10, 10, 20, 20);
    QVERIFY(graph->UErr);
    QVERIFY(gt.calls.empty());
}

// An arrow is x, y and its extent along both axes, not its tip. The head is as long as half the
// arrow but at most 10 pixels: 25 pixels would give 12.5 and are held to 10, while 15 give 8. It
// is as wide as it is long, so the base corners lie 5 or 4 pixels to either side of the shaft.
void TestGraphPrimitives::arrows_data()
{
    QTest::addColumn<QList<double>>("arrow");
    QTest::addColumn<QStringList>("drawn");
    QTest::addColumn<Flags>("flags");

    // From (50, 50), pixel (216, 216); 4 pixels per unit.
    QTest::newRow("25 px: a head 10 long and 10 across")
        << QList<double>{50, 50, 6.25, 0}
        << QStringList{"DrawLine(216,216,241,216)", "FillPolygon(241,216,231,211,231,221)"}
        << Flags{false, false, false};
    QTest::newRow("25 px upwards") << QList<double>{50, 50, 0, 6.25}
                                   << QStringList{"DrawLine(216,216,216,191)",
                                                  "FillPolygon(216,191,211,201,221,201)"}
                                   << Flags{false, false, false};
    // Half of 15 is 7.5, which rounds away from zero to 8 pixels.
    QTest::newRow("15 px: a head half the arrow")
        << QList<double>{50, 50, 3.75, 0}
        << QStringList{"DrawLine(216,216,231,216)", "FillPolygon(231,216,223,212,223,220)"}
        << Flags{false, false, false};
    QTest::newRow("10 px: the shaft only")
        << QList<double>{50, 50, 2.5, 0} << QStringList{"DrawLine(216,216,226,216)"}
        << Flags{false, false, false};
    // Too short to show is not an error: nothing is drawn, yet the flags stay clear, unlike the
    // arrow beyond the frame in the last row.
    QTest::newRow("2 px: nothing") << QList<double>{50, 50, 0.5, 0} << QStringList{}
                                   << Flags{false, false, false};
    // The tip would be at 105, pixel 436. The shaft is cut at 416 and the head left out, since a
    // head at the edge would show a tip where there is none.
    QTest::newRow("tip beyond the frame: the shaft to the edge, no head")
        << QList<double>{95, 50, 10, 0} << QStringList{"DrawLine(396,216,416,216)"}
        << Flags{false, false, true};
    QTest::newRow("wholly beyond the frame")
        << QList<double>{150, 50, 10, 0} << QStringList{} << Flags{true, false, false};
}

void TestGraphPrimitives::arrows()
{
    QFETCH(QList<double>, arrow);
    QFETCH(QStringList, drawn);
    QFETCH(Flags, flags);

    graph->DrawVector(arrow[0], arrow[1], arrow[2], arrow[3]);
    QCOMPARE(gt.log(), drawn);
    // The local variable from QFETCH hides the method of the same name, hence this->.
    QCOMPARE(this->flags(), flags);
}

void TestGraphPrimitives::errorBars_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<QList<double>>("bar"); // x, y, plus, minus
    QTest::addColumn<QStringList>("drawn");
    QTest::addColumn<bool>("tErr");

    // The bar runs from 50 - 5 = 45, pixel 196, to 50 + 10 = 60, pixel 256. The cap at the minus
    // end comes first, then the one at the plus end, then the bar; caps reach 3 pixels to either
    // side.
    QTest::newRow("horizontal inside: two caps and the bar")
        << false << QList<double>{50, 50, 10, 5}
        << QStringList{"DrawLine(196,219,196,213)", "DrawLine(256,219,256,213)", "DrawLine(196,216,256,216)"}
        << false;
    // A cap marks a true end, so the end at 105 gets none and the bar just stops at the edge, with
    // TErr set.
    QTest::newRow("horizontal, one end beyond the right edge: one cap")
        << false << QList<double>{95, 50, 10, 5}
        << QStringList{"DrawLine(376,219,376,213)", "DrawLine(376,216,416,216)"} << true;
    // TErr is set although nothing is drawn, because both ends were tested and lie outside.
    // DrawALine differs here: a line wholly outside leaves TErr as it was.
    QTest::newRow("horizontal, both ends beyond the right edge: nothing")
        << false << QList<double>{150, 50, 10, 5} << QStringList{} << true;
    QTest::newRow("horizontal across both edges: no caps")
        << false << QList<double>{50, 50, 60, 60} << QStringList{"DrawLine(16,216,416,216)"} << true;
    // Here the height itself is out of range, and TErr ends clear: it speaks only of the ends
    // along the bar, and RErr reports the rest.
    QTest::newRow("horizontal at a height beyond the range: nothing")
        << false << QList<double>{50, 150, 1, 1} << QStringList{} << false;
    QTest::newRow("vertical inside") << true << QList<double>{50, 50, 10, 5}
                                     << QStringList{"DrawLine(219,236,213,236)", "DrawLine(219,176,213,176)",
                                                    "DrawLine(216,236,216,176)"}
                                     << false;
    QTest::newRow("vertical, lower end below the frame")
        << true << QList<double>{50, 2, 10, 5}
        << QStringList{"DrawLine(219,368,213,368)", "DrawLine(216,416,216,368)"} << true;
    QTest::newRow("vertical, both ends above the frame: nothing")
        << true << QList<double>{50, 150, 10, 5} << QStringList{} << true;
}

void TestGraphPrimitives::errorBars()
{
    QFETCH(bool, vertical);
    QFETCH(QList<double>, bar);
    QFETCH(QStringList, drawn);
    QFETCH(bool, tErr);

    // Starting from the opposite value makes each row fail if the call does not write TErr.
    graph->TErr = !tErr; // every error bar sets it afresh
    if (vertical)
        graph->DrawYUBar(bar[0], bar[1], bar[2], bar[3]);
    else
        graph->DrawXUBar(bar[0], bar[1], bar[2], bar[3]);
    QCOMPARE(gt.log(), drawn);
    QCOMPARE(graph->TErr, tErr);
    // RErr is checked only for bars that drew nothing; the table makes no claim about it when
    // something was drawn.
    if (drawn.isEmpty())
        QVERIFY(graph->RErr);
}

void TestGraphPrimitives::bars_data()
{
    QTest::addColumn<Color>("color");
    QTest::addColumn<QList<double>>("bar"); // x, y, width
    QTest::addColumn<QStringList>("drawn");

    const Color red = RGB(255, 0, 0);
    // The bar is centred on x: 50 - 5 = 45 is pixel 196, and 10 units are 40 pixels. It stands on
    // the bottom edge at 416 with a negative height, as 25 units reach 100 pixels upwards.
    QTest::newRow("black: hollow") << RGB(0, 0, 0) << QList<double>{50, 25, 10}
                                   << QStringList{"DrawRect(196,416,40,-100)"};
    QTest::newRow("coloured: filled, outlined in black")
        << red << QList<double>{50, 25, 10}
        << QStringList{"FillRect(196,416,40,-100)", "DrawRect(196,416,40,-100)"};
    QTest::newRow("beyond the top: cut at the frame edge")
        << red << QList<double>{50, 150, 10}
        << QStringList{"FillRect(196,416,40,-400)", "DrawRect(196,416,40,-400)"};
    // 0.1 units are 0.4 pixels, which round to no width. The black outline must be left out as
    // well, or a stray line would remain.
    QTest::newRow("zero pixels wide: nothing") << red << QList<double>{50, 25, 0.1} << QStringList{};
    QTest::newRow("zero height: nothing") << red << QList<double>{50, 0, 10} << QStringList{};
}

void TestGraphPrimitives::bars()
{
    QFETCH(Color, color);
    QFETCH(QList<double>, bar);
    QFETCH(QStringList, drawn);

    graph->SetColor(color);
    graph->DrawBar(bar[0], bar[1], bar[2]);
    QCOMPARE(gt.log(), drawn);
    // Two calls mean a filled bar: the fill takes the current colour and the outline black. The
    // colour recorded with each call is compared, because ForeColor by itself shows only the state
    // at the end.
    if (drawn.size() == 2) {
        QCOMPARE(gt.calls[0].color, color);
        QCOMPARE(gt.calls[1].color, graph->CBlack);
    }
    // The outline's black must not stay behind, or whatever is drawn after a bar would lose its
    // colour.
    QCOMPARE(gt.ForeColor, color);
}

void TestGraphPrimitives::interruptedCurve()
{
    graph->CurveStart(10, 10);
    graph->CurveTo(20, 20);
    QVERIFY(!graph->RErr);
    // The step is dropped whole, not cut at the edge as DrawALine would do. The next point inside
    // then only gives a new start, so the curve resumes with the step from (30, 30) to (40, 40).
    graph->CurveTo(150, 20); // outside: this step and the next are not drawn
    QVERIFY(graph->RErr);
    graph->CurveTo(30, 30);
    graph->CurveTo(40, 40);
    graph->CurveTo(notANumber, 40); // a bad value interrupts it the same way
    graph->CurveTo(50, 50);
    graph->CurveTo(60, 60);
    QCOMPARE(gt.log(), (QStringList{"DrawLine(56,376,96,336)", "DrawLine(136,296,176,256)",
                                    "DrawLine(216,216,256,176)"}));

    gt.clear();
    graph->CurveStart(-10, 10); // a start outside draws nothing up to the next point inside
    graph->CurveTo(10, 10);
    graph->CurveTo(20, 10);
    QCOMPARE(gt.log(), QStringList{"DrawLine(56,376,96,376)"});
}

void TestGraphPrimitives::contains_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("inside");

    QTest::newRow("inside") << 50.0 << 50.0 << true;
    // Both edges belong to the range, in keeping with the dot drawn on the corner in point_data().
    QTest::newRow("on the edge") << 100.0 << 0.0 << true;
    QTest::newRow("x beyond") << 101.0 << 50.0 << false;
    QTest::newRow("y below") << 50.0 << -1.0 << false;
    // A check written as "not below and not above" would accept NaN, since both comparisons are
    // false; it has to ask whether the value lies between the limits.
    QTest::newRow("NaN") << notANumber << 50.0 << false;
}

void TestGraphPrimitives::contains()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(bool, inside);
    QCOMPARE(graph->GphContains(x, y), inside);
}

// Builds a row for each primitive with each value, 56 in all: 10 positions with 5 values and 2
// extents with 3. The diagonal line is listed with the positions although it would pass through
// the frame: with 1e308 its span is 2e308, which overflows a double, and nothing is expected.
void TestGraphPrimitives::badValuesDrawNothing_data()
{
    QTest::addColumn<Drawing>("drawing");

    // Where the bad value is a position, 1e308 lies beyond the range and is not drawn either.
    const QList<std::pair<const char*, Primitive>> positions{
        {"DrawPoint", [](Graph& g, double v) { g.DrawPoint(v, 50); }},
        {"DrawShape", [](Graph& g, double v) { g.DrawShape(50, v, 8); }},
        {"DrawALine", [](Graph& g, double v) { g.DrawALine(v, 50, 50, 60); }},
        {"DrawALine diagonal", [](Graph& g, double v) { g.DrawALine(-v, -v, v, v); }},
        {"DrawVector", [](Graph& g, double v) { g.DrawVector(v, 50, 5, 5); }},
        {"DrawVector length", [](Graph& g, double v) { g.DrawVector(50, 50, v, 5); }},
        {"DrawXUBar", [](Graph& g, double v) { g.DrawXUBar(v, 50, 5, 5); }},
        {"DrawYUBar", [](Graph& g, double v) { g.DrawYUBar(50, v, 5, 5); }},
        {"DrawBar", [](Graph& g, double v) { g.DrawBar(v, 25, 10); }},
        {"CurveTo",
         [](Graph& g, double v) {
             // Starts inside, so that the bad point alone is the reason for the missing step and
             // for RErr.
             g.CurveStart(50, 50);
             g.CurveTo(v, 60);
         }},
    };
    // Where it is an extent reaching out from inside, a finite far value is cut at the frame
    // edge like any long line (see lines()), so only the non-finite values apply.
    const QList<std::pair<const char*, Primitive>> extents{
        {"DrawALine vertical", [](Graph& g, double v) { g.DrawALine(50, 50, 50, v); }},
        {"DrawBar width", [](Graph& g, double v) { g.DrawBar(50, 25, v); }},
    };
    const QList<std::pair<const char*, double>> nonFinite{{"NaN", notANumber}, {"+inf", inf}, {"-inf", -inf}};
    const QList<std::pair<const char*, double>> huge{{"1e308", 1e308}, {"-1e308", -1e308}};

    // The inner lambda copies the primitive and the value. The lists are local and gone by the
    // time a row is run, so capturing by reference would leave it dangling.
    auto addRows = [](const auto& primitives, const auto& values) {
        for (const auto& [name, primitive] : primitives)
            for (const auto& [valueName, value] : values)
                QTest::addRow("%s, %s", name, valueName)
                    << Drawing([primitive, value](Graph& g) { primitive(g, value); });
    };
    addRows(positions, nonFinite);
    addRows(positions, huge);
    addRows(extents, nonFinite);
}

void TestGraphPrimitives::badValuesDrawNothing()
{
    QFETCH(Drawing, drawing);
    drawing(*graph);
    QCOMPARE(gt.log(), QStringList{});
    // An empty log alone could also mean a silent return; the caller must be told as well. The
    // graph is new for each row, so the flag comes from this drawing.
    QVERIFY(graph->RErr);
}

QTEST_MAIN(TestGraphPrimitives)
#include "tst_graphprimitives.moc"
