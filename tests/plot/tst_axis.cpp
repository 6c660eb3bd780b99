// The axis model: initialisation, setters, Enable through the axis, mapping both ways, masters,
// label measurement, and ranges at the limits of a double.

#include "AxisTestFrame.h"
#include "plot/AxisScale.h"
#include "plot/SString.h"

#include <QTest>

#include <cmath>
#include <limits>

namespace {
// Any comparison with NaN is false, so NaN slips past range checks that test for "outside" instead
// of "not inside". The rows that use it pin down where it ends up.
const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();
// The most negative Integer has no positive counterpart, so negating it or subtracting a frame
// edge from it overflows. The tests feed it in for that reason.
constexpr Integer IntegerMin = std::numeric_limits<Integer>::min();
constexpr Integer IntegerMax = std::numeric_limits<Integer>::max();
} // namespace

// The tests follow the order an axis needs: InitOK first, then SetRange and SetCoords in either
// order, then Enable, and only then Coord or CToVal. SetRange and SetCoords both disable the axis,
// so Enable has to come after them. Failures show in two flags of the graph: UErr when the axis
// cannot be used, RErr when a value lies outside its range.
class TestAxis : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void initOKClampsTypeAndSetsLabels_data();
    void initOKClampsTypeAndSetsLabels();
    void initOKWithoutGraphReportsBothLabels();
    void undefinedTypeIsRefusedBySetCoords();
    void setCoordsCopiesTheEdge_data();
    void setCoordsCopiesTheEdge();
    void setRangeRefusesEmptyRanges_data();
    void setRangeRefusesEmptyRanges();
    void setRangeStoresAndDisables();
    void setMinTPixClamps_data();
    void setMinTPixClamps();
    void zTickFormatByStep_data();
    void zTickFormatByStep();

    void enableWithoutFrameSetsUErr();
    void enableAppliesInclZeroAndNoAdj();
    void failedEnableKeepsTheRange();
    void coordMapsOntoTheFrame_data();
    void coordMapsOntoTheFrame();
    void coordOfUnusableAxisSetsUErr();
    void positionOfIsCoordUnrounded_data();
    void positionOfIsCoordUnrounded();
    void cToValInvertsCoord_data();
    void cToValInvertsCoord();
    void cToValOfUnusableAxisIsZero();
    void containsTheTolerantRange_data();
    void containsTheTolerantRange();
    void deepZoomKeepsValuesOnTheFrame_data();
    void deepZoomKeepsValuesOnTheFrame();
    void rangeEndsBeyondTheFrameMapOntoItsEdge();

    void setMasterRefusals();
    void slaveTakesMasterRangeAndDropsDecorations();
    void slaveOfDisabledMasterIsReported();

    void tickWidthMeasuresTheEndLabels_data();
    void tickWidthMeasuresTheEndLabels();
    void setColorColoursBothLabels();
    void disableAndDeactivateDeselectTheTitle();
    void closeReleasesTheLabels();

    void extremeRangesEnableOrRefuse();

private:
    // Qt Test calls init() and cleanup() around each test function and each data row, so every row
    // starts with a new graph whose error flags and message list carry nothing over from the row
    // before.
    std::unique_ptr<AxisTestFrame> m_frame;
};

void TestAxis::init()
{
    // make_unique builds the new frame before the assignment would release an old one. Only the
    // reset in cleanup() keeps the two from existing at once.
    m_frame = std::make_unique<AxisTestFrame>();
    // The right and bottom edges are therefore both at 450, and the centre is at 250 both ways.
    // The expected pixels in the mapping tests are worked out from these numbers.
    m_frame->setFrame(50, 50, 400, 400);
}

// Each frame puts back the services it replaced, so frames must not overlap.
void TestAxis::cleanup() { m_frame.reset(); }

void TestAxis::initOKClampsTypeAndSetsLabels_data()
{
    QTest::addColumn<Integer>("type");
    QTest::addColumn<Integer>("xyType");
    QTest::addColumn<Integer>("powerJustH");
    QTest::newRow("bottom") << Integer(1) << Integer(1) << Integer(-1);
    QTest::newRow("top") << Integer(-1) << Integer(-1) << Integer(-1);
    QTest::newRow("left") << Integer(2) << Integer(2) << Integer(-1);
    QTest::newRow("right") << Integer(-2) << Integer(-2) << Integer(1);
    // The size is limited to 2 and the sign is kept: 5 becomes 2 and -9 becomes -2.
    QTest::newRow("5 becomes left") << Integer(5) << Integer(2) << Integer(-1);
    // A right axis keeps its power label right of the anchor, however it was named.
    QTest::newRow("-9 becomes right") << Integer(-9) << Integer(-2) << Integer(1);
    // InitOK still succeeds for type 0. The refusal comes later, from SetCoords, as
    // undefinedTypeIsRefusedBySetCoords shows.
    QTest::newRow("0 stays undefined") << Integer(0) << Integer(0) << Integer(-1);
}

void TestAxis::initOKClampsTypeAndSetsLabels()
{
    QFETCH(Integer, type);
    Axis axis;
    // The second argument becomes Active, and it is false here. The frame's axis() passes true, so
    // this is the place where an inactive start is checked.
    QVERIFY(axis.InitOK(type, false, &m_frame->graph));
    QTEST(axis.XYType, "xyType");
    QCOMPARE(axis.Active, false);
    QCOMPARE(axis.Gph, &m_frame->graph);
    QCOMPARE(axis.Enabled, false);
    // QCOMPARE allows doubles a small relative error, so the last bits need not match. That
    // tolerance shrinks to nothing when zero is expected, so comparisons with 0.0 elsewhere are
    // exact.
    QCOMPARE(axis.InvLog10, 1 / std::log(10.0));
    QVERIFY(m_frame->messages->messages.isEmpty());

    QVERIFY(axis.Label);
    QCOMPARE(axis.Label->justh, 0);
    QCOMPARE(axis.Label->justv, 0);
    QCOMPARE(QString::fromStdString(axis.Label->bFont), QStringLiteral("Helvetica"));
    QCOMPARE(axis.Label->bSize, 10);
    QCOMPARE(axis.Label->bBold, false);

    QVERIFY(axis.PLabel);
    QTEST(axis.PLabel->justh, "powerJustH");
    QCOMPARE(axis.PLabel->justv, 1);
    QCOMPARE(axis.PLabel->bSize, 10);
    QCOMPARE(axis.PLabel->bBold, true);
    QCOMPARE(axis.PLabel->bItal, false);
}

// Without a graph both labels fail to get their target, and both are reported in this order: the
// first failure must not end InitOK before the power label is tried. The messages reach the
// frame's recorder although the axis knows no graph.
void TestAxis::initOKWithoutGraphReportsBothLabels()
{
    Axis axis;
    QCOMPARE(axis.InitOK(1, true, nullptr), false);
    const QStringList expected{QStringLiteral("Axis.InitOK: Label Target Error"),
                               QStringLiteral("Axis.InitOK: PLabel Target Error")};
    QCOMPARE(m_frame->messages->messages, expected);
}

void TestAxis::undefinedTypeIsRefusedBySetCoords()
{
    Axis axis;
    axis.InitOK(0, true, &m_frame->graph);
    // The range is a valid one, so the later refusal can only come from the undefined type.
    axis.SetRange(-16, 16);
    axis.SetCoords();
    QCOMPARE(m_frame->messages->messages, QStringList{QStringLiteral("SetCoords: Undefined Axis Type")});
    QCOMPARE(axis.CLength, 0);
    QCOMPARE(axis.CofAxis, 0);

    // SetCoords left the axis without a length, so there is nothing to scale the range onto.
    // Enable reports this through UErr and adds no message.
    axis.Enable();
    QCOMPARE(axis.Enabled, false);
    QCOMPARE(m_frame->graph.UErr, true);
}

// CofMin is the pixel of the range's low end, CofAxis the axis's own edge, CofOpp the opposite
// edge, and CLength the frame's extent along the axis. Pixels count downwards, so a vertical axis
// starts at the bottom: for "left", CofMin is 60 + 300 = 360 and CLength is the height, 300.
void TestAxis::setCoordsCopiesTheEdge_data()
{
    QTest::addColumn<Integer>("type");
    QTest::addColumn<Integer>("cofMin");
    QTest::addColumn<Integer>("cofAxis");
    QTest::addColumn<Integer>("cofOpp");
    QTest::addColumn<Integer>("cLength");
    // Frame: left 50, top 60, width 400, height 300, so right 450 and bottom 360.
    QTest::newRow("bottom") << Integer(1) << Integer(50) << Integer(360) << Integer(60) << Integer(400);
    QTest::newRow("top") << Integer(-1) << Integer(50) << Integer(60) << Integer(360) << Integer(400);
    QTest::newRow("left") << Integer(2) << Integer(360) << Integer(50) << Integer(450) << Integer(300);
    QTest::newRow("right") << Integer(-2) << Integer(360) << Integer(450) << Integer(50) << Integer(300);
}

void TestAxis::setCoordsCopiesTheEdge()
{
    QFETCH(Integer, type);
    // Left and top differ, and so do width and height, so that an edge or a length taken from the
    // wrong direction shows up. The square frame from init() would hide it.
    m_frame->setFrame(50, 60, 400, 300);
    auto axis = m_frame->axis(type, -16, 16);
    QVERIFY(axis->Enabled);

    // Calling SetCoords again disables the axis even though the frame has not changed. Whoever
    // calls it has to call Enable afterwards.
    axis->SetCoords();
    QCOMPARE(axis->Enabled, false);
    QTEST(axis->CofMin, "cofMin");
    QTEST(axis->CofAxis, "cofAxis");
    QTEST(axis->CofOpp, "cofOpp");
    QTEST(axis->CLength, "cLength");
}

void TestAxis::setRangeRefusesEmptyRanges_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::newRow("empty 5..5") << 5.0 << 5.0;
    QTest::newRow("inverted 5..1") << 5.0 << 1.0;
    // A check written as min >= max would let this row through, since that comparison is false for
    // NaN. The range has to be refused unless min < max holds.
    QTest::newRow("NaN end") << NaN << 1.0;
}

// A refused range changes nothing but UErr: the old range, its LastMin and LastMax copies and the
// enabled state all stay, so the axis can go on being used as it was.
void TestAxis::setRangeRefusesEmptyRanges()
{
    QFETCH(double, min);
    QFETCH(double, max);
    auto axis = m_frame->axis(1, -16, 16, 5);
    axis->SetRange(min, max);
    QCOMPARE(m_frame->graph.UErr, true);
    QCOMPARE(axis->VMin, -16.0);
    QCOMPARE(axis->VMax, 16.0);
    QCOMPARE(axis->LastMin, -16.0);
    QCOMPARE(axis->LastMax, 16.0);
    QCOMPARE(axis->Enabled, true);
}

// An accepted range goes into both pairs, LastMin/LastMax and VMin/VMax, and the axis is disabled,
// because its scale still belongs to the old range until Enable runs again.
void TestAxis::setRangeStoresAndDisables()
{
    auto axis = m_frame->axis(1, -16, 16);
    axis->SetRange(2, 3);
    QCOMPARE(axis->LastMin, 2.0);
    QCOMPARE(axis->LastMax, 3.0);
    QCOMPARE(axis->VMin, 2.0);
    QCOMPARE(axis->VMax, 3.0);
    QCOMPARE(axis->Enabled, false);
    QCOMPARE(m_frame->graph.UErr, false);
}

// The sign is dropped first and the size checked afterwards: -5 becomes 5 and is kept, while -2
// becomes 2, which is too small and gives 7. The smallest size shown to be kept is 3.
void TestAxis::setMinTPixClamps_data()
{
    QTest::addColumn<Integer>("given");
    QTest::addColumn<Integer>("stored");
    QTest::newRow("-5 gives 5") << Integer(-5) << Integer(5);
    QTest::newRow("2 gives 7") << Integer(2) << Integer(7);
    QTest::newRow("0 gives 7") << Integer(0) << Integer(7);
    QTest::newRow("-2 gives 7") << Integer(-2) << Integer(7);
    QTest::newRow("3 stays") << Integer(3) << Integer(3);
    // Plain negation would overflow here, so the result is held at the largest Integer.
    QTest::newRow("most negative Integer") << IntegerMin << IntegerMax;
}

void TestAxis::setMinTPixClamps()
{
    QFETCH(Integer, given);
    Axis axis;
    axis.InitOK(1, true, &m_frame->graph);
    axis.SetMinTPix(given);
    QTEST(axis.MinTPix, "stored");
}

// The pattern gains one decimal for each decade the step falls below 1: 0.5 and 0.1 both need one,
// 0.05 and 0.01 both need two.
void TestAxis::zTickFormatByStep_data()
{
    QTest::addColumn<double>("step");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("5") << 5.0 << "-#0";
    QTest::newRow("1") << 1.0 << "-#0";
    QTest::newRow("0.5") << 0.5 << "-#0.0";
    // Three places in tickStep's sequence make a decade, so -3 is 0.1, -6 is 0.01 and -9 is 0.001.
    // A computed step can be a rounding error away from the literal, and it must still get the
    // decimals of its own decade.
    QTest::newRow("0.1 of the sequence") << tickStep(-3) << "-#0.0";
    QTest::newRow("0.05") << 0.05 << "-#0.00";
    QTest::newRow("0.01 of the sequence") << tickStep(-6) << "-#0.00";
    QTest::newRow("0.005") << 0.005 << "-#0.000";
    QTest::newRow("0.001 of the sequence") << tickStep(-9) << "-#0.000";
    QTest::newRow("0.0005") << 0.0005 << "-#0.0000";
}

void TestAxis::zTickFormatByStep()
{
    QFETCH(double, step);
    // The axis is used without InitOK: the format depends on the step alone and needs neither
    // graph nor labels.
    QTEST(QString::fromStdString(Axis().zTickFormat(step)), "pattern");
}

// The graph does have a frame, set in init(), but an axis takes it over only in SetCoords. Since
// that call is left out, Enable finds no length.
void TestAxis::enableWithoutFrameSetsUErr()
{
    Axis axis;
    axis.InitOK(1, true, &m_frame->graph);
    axis.SetRange(-16, 16);
    axis.Enable();
    QCOMPARE(axis.Enabled, false);
    QCOMPARE(m_frame->graph.UErr, true);
}

void TestAxis::enableAppliesInclZeroAndNoAdj()
{
    // The setters reach the scale: |-0.5| includes zero in 2..10, NoAdj keeps 0.3..9.7.
    Axis axis;
    axis.InitOK(1, true, &m_frame->graph);
    // The frame has to be set before SetCoords, which copies it. A later change of the graph's
    // frame would not reach this axis by itself.
    m_frame->setFrame(50, 50, 300, 300);
    axis.SetCoords();
    axis.SetInclZero(-0.5);
    QCOMPARE(axis.RTIZ, 0.5);
    axis.SetRange(2, 10);
    axis.Enable();
    QVERIFY(axis.Enabled);
    QCOMPARE(axis.VMin, 0.0);
    QCOMPARE(axis.VMax, 10.0);
    QCOMPARE(axis.TickN, -2);
    // 300 pixels for the 10 units of 0..10. Had zero not been included, the 8 units of 2..10 would
    // have given 37.5.
    QCOMPARE(axis.VToPix, 30.0);
    // The tolerance is 1e-5 of the span, also at an end on zero.
    QCOMPARE(axis.VMinF, -0.0001);
    QCOMPARE(axis.VMaxF, 10.0001);

    axis.SetInclZero(0);
    axis.SetNoAdj(true);
    // The new range disables the axis but leaves the coordinates alone, so Enable may follow
    // without another SetCoords.
    axis.SetRange(0.3, 9.7);
    axis.Enable();
    QCOMPARE(axis.VMin, 0.3);
    QCOMPARE(axis.VMax, 9.7);
}

void TestAxis::failedEnableKeepsTheRange()
{
    auto axis = m_frame->axis(1, -16, 16, 5);
    QVERIFY(axis->Enabled);
    // The graph shrinks the frame to nothing while the axis is enabled.
    axis->CLength = 0;
    // Enable works the scale out afresh even on an enabled axis. When it fails, the axis must end
    // up disabled and not keep the scale it had.
    axis->Enable();
    QCOMPARE(axis->Enabled, false);
    QCOMPARE(m_frame->graph.UErr, true);

    // Too narrow a range for its ticks to be counted: refused, the range left as it was given.
    m_frame->graph.UErr = false;
    // Epsilon is the gap between 1 and the next double, so this range holds just five distinct
    // values, both ends included. Ticks placed inside it would fall on one another.
    const double end = 1 + 4 * std::numeric_limits<double>::epsilon();
    axis->SetRange(1, end);
    // This fetches the length of 400 again after it was set to 0 above, so the refusal that
    // follows is due to the range and not to the length.
    axis->SetCoords();
    axis->Enable();
    QCOMPARE(axis->Enabled, false);
    QCOMPARE(m_frame->graph.UErr, true);
    QCOMPARE(axis->VMin, 1.0);
    QCOMPARE(axis->VMax, end);
}

void TestAxis::coordMapsOntoTheFrame_data()
{
    QTest::addColumn<Integer>("type");
    QTest::addColumn<double>("value");
    QTest::addColumn<Integer>("pixel");
    QTest::addColumn<bool>("clamped");

    // Frame 50 .. 450 both ways, range -16 .. 16 with MinTPix 5: 12.5 pixels per unit.
    QTest::newRow("bottom -16") << Integer(1) << -16.0 << Integer(50) << false;
    QTest::newRow("bottom 0") << Integer(1) << 0.0 << Integer(250) << false;
    QTest::newRow("bottom 16") << Integer(1) << 16.0 << Integer(450) << false;
    // 3.2 * 12.5 = 40 pixels from the centre at 250, giving 290. On a left axis the same 40 count
    // upwards and give 210.
    QTest::newRow("bottom 3.2") << Integer(1) << 3.2 << Integer(290) << false;
    // The range reaches 32 * 1e-5 = 0.00032 beyond each end, so this value still counts as inside.
    // It lands on the edge pixel without setting RErr.
    QTest::newRow("bottom 16.0001 is tolerated") << Integer(1) << 16.0001 << Integer(450) << false;
    QTest::newRow("bottom 20 clamped") << Integer(1) << 20.0 << Integer(450) << true;
    QTest::newRow("bottom -20 clamped") << Integer(1) << -20.0 << Integer(50) << true;
    QTest::newRow("bottom +inf clamped") << Integer(1) << Inf << Integer(450) << true;
    QTest::newRow("bottom -inf clamped") << Integer(1) << -Inf << Integer(50) << true;
    // NaN goes to the low end of the range, which is the left edge here and the bottom edge, 450,
    // on a left axis.
    QTest::newRow("bottom NaN clamped low") << Integer(1) << NaN << Integer(50) << true;
    QTest::newRow("top 0") << Integer(-1) << 0.0 << Integer(250) << false;
    QTest::newRow("left 16") << Integer(2) << 16.0 << Integer(50) << false;
    QTest::newRow("left -16") << Integer(2) << -16.0 << Integer(450) << false;
    QTest::newRow("left 3.2") << Integer(2) << 3.2 << Integer(210) << false;
    QTest::newRow("left 20 clamped") << Integer(2) << 20.0 << Integer(50) << true;
    QTest::newRow("left -20 clamped") << Integer(2) << -20.0 << Integer(450) << true;
    QTest::newRow("left NaN clamped low") << Integer(2) << NaN << Integer(450) << true;
    QTest::newRow("right 0") << Integer(-2) << 0.0 << Integer(250) << false;
}

void TestAxis::coordMapsOntoTheFrame()
{
    QFETCH(Integer, type);
    QFETCH(double, value);
    auto axis = m_frame->axis(type, -16, 16, 5);
    // This also proves that Enable did not widen the range: 400 pixels / 32 units = 12.5. With any
    // other scale the pixels in the table would not apply.
    QCOMPARE(axis->VToPix, 12.5);
    QTEST(axis->Coord(value), "pixel");
    QTEST(m_frame->graph.RErr, "clamped");
    // A value out of range is reported in RErr alone. UErr is kept for an axis that cannot be used
    // at all.
    QCOMPARE(m_frame->graph.UErr, false);
}

void TestAxis::coordOfUnusableAxisSetsUErr()
{
    auto axis = m_frame->axis(1, -16, 16, 5);
    axis->SetActive(false);
    // The 0 returned is no position within the frame, but it is an ordinary Integer, so a caller
    // has to look at UErr to recognise the failure.
    QCOMPARE(axis->Coord(0), 0);
    QCOMPARE(m_frame->graph.UErr, true);

    m_frame->graph.UErr = false;
    // Made active again so that Disable alone accounts for the second refusal. UErr was cleared
    // just before, or the first failure would satisfy the second check.
    axis->SetActive(true);
    axis->Disable();
    QCOMPARE(axis->Coord(0), 0);
    QCOMPARE(m_frame->graph.UErr, true);
    QCOMPARE(m_frame->graph.RErr, false);
}

void TestAxis::positionOfIsCoordUnrounded_data()
{
    QTest::addColumn<Integer>("type");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("position");

    // The frame of coordMapsOntoTheFrame: 12.5 pixels per unit; 3.23 lies 0.375 beyond 290.
    QTest::newRow("bottom 3.23") << Integer(1) << 3.23 << 290.375;
    // -3.23 * 12.5 = -40.375, and 250 - 40.375 = 209.625. The left axis reaches the same number
    // for +3.23, because its pixels run the other way.
    QTest::newRow("bottom -3.23") << Integer(1) << -3.23 << 209.625;
    QTest::newRow("bottom 16") << Integer(1) << 16.0 << 450.0;
    // Unrounded, this value would lie at 450.00125, a little outside the frame. positionOf holds
    // it to 450, so that a tolerated value does not stick out.
    QTest::newRow("bottom 16.0001 held to the edge") << Integer(1) << 16.0001 << 450.0;
    QTest::newRow("bottom -16.0001 held to the edge") << Integer(1) << -16.0001 << 50.0;
    QTest::newRow("bottom NaN on the start") << Integer(1) << NaN << 50.0;
    QTest::newRow("left 3.23 counts upwards") << Integer(2) << 3.23 << 209.625;
    QTest::newRow("left -16.0001 held to the edge") << Integer(2) << -16.0001 << 450.0;
}

void TestAxis::positionOfIsCoordUnrounded()
{
    QFETCH(Integer, type);
    QFETCH(double, value);
    QFETCH(double, position);
    auto axis = m_frame->axis(type, -16, 16, 5);
    QCOMPARE(axis->positionOf(value), position);
    // Rounding to the nearest pixel moves a position by half a pixel at most: 290.375 becomes 290,
    // a shift of 0.375. The comparison is made only for values that mapsInside accepts.
    if (axis->mapsInside(value))
        QVERIFY(std::abs(axis->positionOf(value) - double(axis->pixelOf(value))) <= 0.5);
}

void TestAxis::cToValInvertsCoord_data()
{
    QTest::addColumn<Integer>("type");
    QTest::addColumn<Integer>("pixel");
    QTest::addColumn<double>("value");
    QTest::newRow("bottom left edge") << Integer(1) << Integer(50) << -16.0;
    QTest::newRow("bottom centre") << Integer(1) << Integer(250) << 0.0;
    QTest::newRow("bottom right edge") << Integer(1) << Integer(450) << 16.0;
    // (290 - 250) / 12.5 = 3.2. On the vertical axes the subtraction is reversed: (250 - 210) /
    // 12.5 = 3.2.
    QTest::newRow("bottom 290") << Integer(1) << Integer(290) << 3.2;
    QTest::newRow("left top edge") << Integer(2) << Integer(50) << 16.0;
    QTest::newRow("left bottom edge") << Integer(2) << Integer(450) << -16.0;
    QTest::newRow("left 210") << Integer(2) << Integer(210) << 3.2;
    QTest::newRow("right 210") << Integer(-2) << Integer(210) << 3.2;
}

void TestAxis::cToValInvertsCoord()
{
    QFETCH(Integer, type);
    QFETCH(Integer, pixel);
    QFETCH(double, value);
    auto axis = m_frame->axis(type, -16, 16, 5);
    QCOMPARE(axis->CToVal(pixel), value);
    // The value may come back a rounding error short of 3.2. Coord must still return 290, so it
    // has to round to the nearest pixel; cutting off the fraction would give 289.
    QCOMPARE(axis->Coord(axis->CToVal(pixel)), pixel);
}

// Unlike Coord, CToVal reports no error: it returns 0 and leaves UErr alone. That 0 looks the same
// as the true value at pixel 250, so callers must check the pixel and the axis themselves if the
// difference matters.
void TestAxis::cToValOfUnusableAxisIsZero()
{
    auto axis = m_frame->axis(1, -16, 16, 5);
    // Beyond the frame edges, even by one pixel, and at the far ends of the Integer range.
    for (Integer pixel : {Integer(49), Integer(451), Integer(1000), IntegerMin, IntegerMax})
        QCOMPARE(axis->CToVal(pixel), 0.0);

    axis->SetActive(false);
    QCOMPARE(axis->CToVal(300), 0.0);
    axis->SetActive(true);
    axis->Disable();
    QCOMPARE(axis->CToVal(300), 0.0);
    QCOMPARE(m_frame->graph.UErr, false);
}

void TestAxis::containsTheTolerantRange_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("inside");
    // The ends stretch by 1e-5 of the span: 16.00032.
    QTest::newRow("16") << 16.0 << true;
    QTest::newRow("16.0001") << 16.0001 << true;
    // 16.001 is beyond 16.00032, whereas 16.0001 is not. The two rows enclose the tolerance from
    // both sides.
    QTest::newRow("16.001") << 16.001 << false;
    QTest::newRow("-16.0001") << -16.0001 << true;
    QTest::newRow("-16.001") << -16.001 << false;
    QTest::newRow("NaN") << NaN << false;
}

void TestAxis::containsTheTolerantRange()
{
    QFETCH(double, value);
    auto axis = m_frame->axis(1, -16, 16, 5);
    QTEST(axis->Contains(value), "inside");
    // Zero lies in the middle of the range, so only the state of the axis can make Contains refuse
    // it. Being inactive and being disabled are tried separately, since either one is enough.
    axis->SetActive(false);
    QCOMPARE(axis->Contains(0), false);
    axis->SetActive(true);
    axis->Disable();
    QCOMPARE(axis->Contains(0), false);
}

void TestAxis::deepZoomKeepsValuesOnTheFrame_data()
{
    QTest::addColumn<Integer>("type");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    // A positive number lies beyond the high end, a negative one beyond the low end, whichever way
    // the axis runs on the screen.
    QTest::addColumn<double>("pixelsBeyond"); // beyond the nearer end, in pixels of the scale
    QTest::addColumn<Integer>("pixel");
    QTest::addColumn<bool>("clamped");

    // 14.9945 .. 15.0055 on 400 pixels becomes 14.994 .. 15.006 at 33333 pixels per unit: a
    // tolerance of 1e-5 of the value (1.5e-4) would reach 5 pixels beyond the frame.
    QTest::newRow("3 px right of a deep zoom: clamped")
        << Integer(1) << 14.9945 << 15.0055 << 3.0 << Integer(450) << true;
    QTest::newRow("3 px left of a deep zoom: clamped")
        << Integer(1) << 14.9945 << 15.0055 << -3.0 << Integer(50) << true;
    // The tolerance is 1e-5 of the span: 0.004 pixels on 400.
    QTest::newRow("0.002 px right: on the edge")
        << Integer(1) << 14.9945 << 15.0055 << 0.002 << Integer(450) << false;
    // 0.3 pixels would round to the edge pixel anyway, yet RErr must be set. The value decides,
    // not the pixel: 0.3 pixels are 9e-6 units, and the tolerance is 0.012 * 1e-5 = 1.2e-7.
    QTest::newRow("0.3 px right: clamped") << Integer(1) << 14.9945 << 15.0055 << 0.3 << Integer(450) << true;
    QTest::newRow("3 px above, left axis: clamped")
        << Integer(2) << 14.9945 << 15.0055 << 3.0 << Integer(50) << true;
    QTest::newRow("3 px below, negative range")
        << Integer(2) << -15.0055 << -14.9945 << -3.0 << Integer(450) << true;
    // A tolerance of 1e-5 of the value would be 10 units here, a thousand times the 0.01 that the
    // range spans.
    QTest::newRow("far from zero: 1e6 .. 1e6 + 0.01")
        << Integer(1) << 1e6 << 1e6 + 0.01 << 2.0 << Integer(450) << true;
    QTest::newRow("ordinary range: -16 .. 16") << Integer(1) << -16.0 << 16.0 << 2.0 << Integer(450) << true;
}

void TestAxis::deepZoomKeepsValuesOnTheFrame()
{
    QFETCH(Integer, type);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, pixelsBeyond);
    QFETCH(bool, clamped);
    auto axis = m_frame->axis(type, min, max, 5);
    QVERIFY(axis->Enabled);
    // The ends are read back from the axis because Enable may have widened the given range to fit
    // its ticks, as it does with 14.9945 .. 15.0055. Distances measured from the given ends would
    // be wrong.
    const double end = pixelsBeyond > 0 ? axis->VMax : axis->VMin;
    const double value = end + pixelsBeyond / axis->VToPix;
    QTEST(axis->Coord(value), "pixel");
    QTEST(m_frame->graph.RErr, "clamped");
    // Contains and Coord must apply the same tolerance: a value is contained exactly when Coord
    // maps it without setting RErr.
    QCOMPARE(axis->Contains(value), !clamped);
}

void TestAxis::rangeEndsBeyondTheFrameMapOntoItsEdge()
{
    // What the square adjustment leaves: a frame of the whole pixels the range needs at the
    // reference scale, 400 of the 400.96 that -16 .. 16 takes at 12.53 pixels per unit.
    for (Integer type : {Integer(1), Integer(2)}) {
        auto axis = m_frame->axis(type, -16, 16, 5);
        // The scale is replaced after Enable, which would otherwise work it out again from range
        // and frame.
        axis->VToPix = 12.53;
        // The high end lies at the right edge of a bottom axis but at the top edge of a left one.
        const Integer edge = type == 1 ? 450 : 50;
        QCOMPARE(axis->Coord(16), edge);
        // 31.99 * 12.53 = 400.83 pixels from the start, which would round to 451, or to 49 on the
        // left axis. The value is inside the range, so it is held to the edge without RErr.
        QCOMPARE(axis->Coord(15.99), edge);
        QCOMPARE(m_frame->graph.RErr, false);
    }
}

void TestAxis::setMasterRefusals()
{
    // The master is declared before its slave and so is destroyed after it. The slave's pointer
    // stays valid for as long as the slave exists.
    auto bottom = m_frame->axis(1, -16, 16);
    auto top = m_frame->axis(-1, -16, 16);
    auto left = m_frame->axis(2, -16, 16);
    auto otherTop = m_frame->axis(-1, -16, 16);

    // A horizontal axis cannot follow a vertical one. The refusal is silent: Master stays null,
    // and the check at the end finds no message.
    top->SetMaster(left.get());
    QCOMPARE(top->Master, nullptr);

    top->SetMaster(bottom.get());
    QCOMPARE(top->Master, bottom.get());
    // A slave cannot be a master: no chains.
    otherTop->SetMaster(top.get());
    QCOMPARE(otherTop->Master, nullptr);
    // Refusals leave an existing master in place; none clears it.
    top->SetMaster(left.get());
    QCOMPARE(top->Master, bottom.get());
    top->SetMaster(nullptr);
    QCOMPARE(top->Master, nullptr);
    QVERIFY(m_frame->messages->messages.isEmpty());
}

void TestAxis::slaveTakesMasterRangeAndDropsDecorations()
{
    auto bottom = m_frame->axis(1, -16, 16, 5);
    auto top = m_frame->axis(-1, 2, 10);
    // These settings and the range 2..10 are given so that there is something to lose: linked to
    // its master, the axis must end up with none of them.
    top->SetInclZero(0.5);
    top->SetShoLAZ(true);
    top->SetShoGrid(true);
    top->SetMaster(bottom.get());
    top->Enable();

    QVERIFY(top->Enabled);
    QCOMPARE(top->VMin, -16.0);
    QCOMPARE(top->VMax, 16.0);
    QCOMPARE(top->NoAdj, true);
    QCOMPARE(top->RTIZ, 0.0);
    QCOMPARE(top->ShoLAZ, false);
    QCOMPARE(top->ShoGrid, false);
    // Both axes have the same range, and NoAdj keeps the slave from adjusting its own, so a value
    // falls on the same pixel of either edge.
    QCOMPARE(top->Coord(0), bottom->Coord(0));

    // The dropped decorations stay dropped once the axis is unslaved.
    top->SetMaster(nullptr);
    top->SetRange(2, 10);
    // The axis now enables with its own 2..10. With RTIZ at 0 and NoAdj still set, the low end
    // stays at 2, where SetInclZero(0.5) might have drawn it to zero.
    top->Enable();
    QCOMPARE(top->NoAdj, true);
    QCOMPARE(top->VMin, 2.0);
}

void TestAxis::slaveOfDisabledMasterIsReported()
{
    auto bottom = m_frame->axis(1, -16, 16);
    auto top = m_frame->axis(-1, 2, 10);
    QVERIFY(top->Enabled);
    top->SetMaster(bottom.get());
    // The master is disabled after the link is made, so the failure is found by the slave's Enable
    // and not by SetMaster. A master therefore has to be enabled before its slaves.
    bottom->Disable();
    top->Enable();
    QCOMPARE(m_frame->messages->messages, QStringList{QStringLiteral("Axis.Enable: Can't link to Master")});
    QCOMPARE(top->Enabled, false);
    // The slave keeps its own range and has not taken over the -16 of the unusable master.
    QCOMPARE(top->VMin, 2.0);
}

void TestAxis::tickWidthMeasuresTheEndLabels_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<Integer>("width");
    // At 9 pixels every character of the recording context is 4.5 pixels wide.
    QTest::newRow("-16..16: \"-16\" is 13.5") << -16.0 << 16.0 << Integer(13);
    QTest::newRow("0..50000: \"50\" is 9") << 0.0 << 50000.0 << Integer(9);
    QTest::newRow("-0.003..0.003: \"-3.0\" is 18") << -0.003 << 0.003 << Integer(18);
    QTest::newRow("0..5: \"5.0\" is 13.5") << 0.0 << 5.0 << Integer(13);
}

void TestAxis::tickWidthMeasuresTheEndLabels()
{
    QFETCH(double, min);
    QFETCH(double, max);
    auto axis = m_frame->axis(2, min, max, 5);
    RecordingGraphics& gt = m_frame->gt;
    // Measuring needs the tick labels' own font, so TickWidth has to change the context. These
    // settings are there to show that it puts back what it found, or whatever is drawn next would
    // come out in the wrong font.
    gt.TextFont = "Times";
    gt.TextSize = 13;
    gt.Bold = true;
    gt.Italic = true;

    QTEST(axis->TickWidth(), "width");
    QCOMPARE(QString::fromStdString(gt.TextFont), QStringLiteral("Times"));
    QCOMPARE(gt.TextSize, 13.0);
    QCOMPARE(gt.Bold, true);
    QCOMPARE(gt.Italic, true);
}

void TestAxis::setColorColoursBothLabels()
{
    auto axis = m_frame->axis(1, -16, 16);
    const Color blue = RGB(0, 0, 255);
    axis->SetColor(blue);
    QCOMPARE(axis->AxisColor, blue);
    QCOMPARE(axis->Label->bColor, blue);
    QCOMPARE(axis->PLabel->bColor, blue);

    const Color grey = RGB(90, 90, 90);
    axis->SetGridColor(grey);
    QCOMPARE(axis->GridColor, grey);
    // Choosing a grid colour is enough to have the grid shown; SetShoGrid was not called.
    QCOMPARE(axis->ShoGrid, true);
}

void TestAxis::disableAndDeactivateDeselectTheTitle()
{
    auto axis = m_frame->axis(1, -16, 16);
    axis->Label->SetSelect(true);
    // Activating an axis leaves the title's selection alone. Only the step to inactive drops it.
    axis->SetActive(true);
    QCOMPARE(axis->Label->Selected, true);
    axis->SetActive(false);
    QCOMPARE(axis->Label->Selected, false);

    // Selected again, because the step before cleared it. The axis is still inactive here, so
    // Disable must drop the selection in that state too.
    axis->Label->SetSelect(true);
    axis->Disable();
    QCOMPARE(axis->Label->Selected, false);
    QCOMPARE(axis->Enabled, false);
}

void TestAxis::closeReleasesTheLabels()
{
    auto axis = m_frame->axis(1, 0, 50000);
    // Close releases the labels but not the axis, which can still receive calls. Each setter that
    // passes something on to a label therefore has to check that the label is there.
    axis->Close();
    QCOMPARE(axis->Label.get(), nullptr);
    QCOMPARE(axis->PLabel.get(), nullptr);
    // Nothing below may touch a released label.
    axis->SetLabel("x");
    axis->SetColor(RGB(1, 2, 3));
    axis->SetActive(false);
    axis->Disable();
}

void TestAxis::extremeRangesEnableOrRefuse()
{
    // Ranges at the limits of a double: each either enables or is refused with UErr, and then
    // maps, measures and draws without undefined behaviour and with a bounded number of ticks.
    struct Range {
        double min;
        double max;
    };
    std::vector<Range> ranges;
    for (int e = -300; e <= 300; e += 50) {
        const double span = std::pow(10.0, e);
        ranges.push_back({-span / 2, span / 2});
        // Doubles near 1e300 lie about 1e284 apart, so adding a span of up to 1e250 changes
        // nothing and the range is empty. Only the last span, 1e300, gives a real one.
        ranges.push_back({1e300, 1e300 + span});
    }
    // The absolute value keeps min below max for the negative end too. For 1.7976e308 the sum
    // exceeds the largest double, so that range has an infinite upper end.
    for (double end : {1e308, -1e308, 1.7976e308})
        ranges.push_back({end - std::abs(end) / 3, end + std::abs(end) / 3});
    // Two steps to the next double give the narrowest range that still has a value between its
    // ends. From 0 these are the smallest denormal numbers.
    for (double start : {0.0, 1.0, 1e308, -std::numeric_limits<double>::max()})
        ranges.push_back({start, std::nextafter(std::nextafter(start, Inf), Inf)});
    ranges.push_back({-Inf, Inf});
    ranges.push_back({0, Inf});

    // One axis goes through all the ranges, so whatever a refused or extreme range leaves behind
    // must not spoil the next one. SetCoords is needed only once, because SetRange keeps the
    // frame.
    Axis axis;
    axis.InitOK(1, true, &m_frame->graph);
    axis.SetCoords();
    // With the grid and the line at zero switched on, Draw has more lines to produce, and the
    // limit on their number below covers them as well.
    axis.SetShoGrid(true);
    axis.SetShoLAZ(true);
    int enabled = 0;
    for (const Range& r : ranges) {
        const QByteArray name = QByteArray::number(r.min) + " .. " + QByteArray::number(r.max);
        // Cleared for each range, as are the recorded calls, so that the flag and the line count
        // belong to this range alone.
        m_frame->graph.UErr = false;
        m_frame->gt.clear();
        axis.SetRange(r.min, r.max);
        // A span that rounds to zero is refused by SetRange already; the old range then stays.
        if (m_frame->graph.UErr) {
            // An empty span is the only reason SetRange may have here. Infinite ends and the
            // narrowest spans have to get past it and are left for Enable to decide.
            QCOMPARE(r.max - r.min, 0.0);
            continue;
        }
        axis.Enable();
        // Exactly one of the two must hold: enabled without an error, or refused with one. This
        // has to be checked before the Coord calls below, which set UErr themselves on a disabled
        // axis.
        QVERIFY2(axis.Enabled != m_frame->graph.UErr, name.constData());
        enabled += axis.Enabled;

        // The calls are made on refused axes as well. The midpoint is not always a number: for
        // -Inf .. Inf it is NaN, and for the largest ends the sum overflows to infinity.
        for (double v : {r.min, r.max, 0.0, (r.min + r.max) / 2, Inf, -Inf, NaN})
            (void)axis.Coord(v);
        for (Integer p : {Integer(50), Integer(450), IntegerMin, IntegerMax})
            (void)axis.CToVal(p);
        (void)axis.TickWidth();
        axis.Draw();
        QVERIFY2(m_frame->gt.callsOf(QStringLiteral("DrawLine")).size() <= 2 * MaxTicks + 1,
                 name.constData());
    }
    // Some must come through, or the walk proves nothing about drawing and mapping.
    QVERIFY(enabled > 0);
}

QTEST_MAIN(TestAxis)
#include "tst_axis.moc"
