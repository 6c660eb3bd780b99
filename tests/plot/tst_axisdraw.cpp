// Drawing of an axis: ticks, tick labels, the power-of-ten label, grid and the line at zero,
// on the recording context, and one picture of all four edges to look at.

#include "AxisTestFrame.h"
#include "graphics/Picture.h"
#include "gui/PixelPainting.h"
#include "plot/AxisScale.h"
#include "plot/SString.h"

#include <QDir>
#include <QTest>

#include <cmath>

namespace {

const Color Red = RGB(255, 0, 0);
const Color Blue = RGB(0, 0, 255);
const Color Grey = RGB(180, 180, 180);

// Stands in for the power label: keeps its text and where, and after how many context calls,
// it was drawn, so the tests see the anchor without depending on label layout.
class RecordingLabel : public SString {
public:
    struct Drawing {
        std::string text;
        Integer x;
        Integer y;
        std::size_t callsBefore;
    };

    explicit RecordingLabel(const RecordingGraphics& gt) : m_gt(gt) {}

    std::vector<Drawing> drawings;

    using SString::Draw;
    void SetText(const std::string& s) override { text = s; }
    void Draw(Integer x, Integer y) override { drawings.push_back({text, x, y, m_gt.calls.size()}); }

private:
    const RecordingGraphics& m_gt;
};

RecordingLabel& recordPowerLabel(Axis& axis, const RecordingGraphics& gt)
{
    auto label = std::make_unique<RecordingLabel>(gt);
    RecordingLabel& ref = *label;
    axis.PLabel = std::move(label);
    return ref;
}

QStringList textsOf(const std::vector<RecordingGraphics::Call>& calls)
{
    QStringList texts;
    for (const auto& c : calls)
        texts << c.text;
    return texts;
}

using Line = std::vector<Integer>;

// The lines that start on the bottom edge at y = 450 and end at the given y.
std::vector<Integer> xsOfLinesFrom450To(const RecordingGraphics& gt, Integer y2)
{
    std::vector<Integer> xs;
    for (const auto& c : gt.callsOf(QStringLiteral("DrawLine")))
        if (c.args[1] == 450 && c.args[3] == y2 && c.args[0] == c.args[2])
            xs.push_back(c.args[0]);
    return xs;
}

bool hasLine(const RecordingGraphics& gt, const Line& line)
{
    for (const auto& c : gt.callsOf(QStringLiteral("DrawLine")))
        if (c.args == line)
            return true;
    return false;
}

const RecordingGraphics::Call* findString(const RecordingGraphics& gt, const QString& text)
{
    for (const auto& c : gt.calls)
        if (c.op == QLatin1String("DrawString") && c.text == text)
            return &c;
    return nullptr;
}

} // namespace

class TestAxisDraw : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void bottomAxisOfTheWorkedExample();
    void thousandsGetThePowerLabelBesideTheLastLabel();
    void thousandthsGetANegativeExponent();
    void edgeGeometry_data();
    void edgeGeometry();
    void lineAtZeroOnlyInsideTheRange_data();
    void lineAtZeroOnlyInsideTheRange();
    void noTixKeepsGridAndLineAtZero();
    void noMinTixDrawsOnlyMajors();
    void unusableAxesDrawNothing();
    void tickLoopIsCapped();
    void closedAxisDrawsWithoutPowerLabel();
    void pictureOfTheFourEdges();

private:
    std::unique_ptr<AxisTestFrame> m_frame;
};

void TestAxisDraw::init()
{
    m_frame = std::make_unique<AxisTestFrame>();
    m_frame->setFrame(50, 50, 400, 400);
}

// Each frame puts back the services it replaced, so frames must not overlap.
void TestAxisDraw::cleanup() { m_frame.reset(); }

void TestAxisDraw::bottomAxisOfTheWorkedExample()
{
    RecordingGraphics& gt = m_frame->gt;
    auto axis = m_frame->axis(1, -16, 16, 5);
    RecordingLabel& power = recordPowerLabel(*axis, gt);
    axis->SetColor(Blue);
    axis->SetShoGrid(true);
    gt.ForeColor = Red;
    gt.TextFont = "Times";
    gt.TextSize = 12;

    axis->Draw();

    // Labels every 2 with pattern "-#0", in the axis colour, 9 pixels, the plot's font.
    QStringList expected;
    for (int v = -16; v <= 16; v += 2)
        expected << QString::number(v);
    const auto strings = gt.callsOf(QStringLiteral("DrawString"));
    QCOMPARE(textsOf(strings), expected);
    for (const auto& s : strings) {
        QCOMPARE(s.color, Blue);
        QCOMPARE(s.textState.size, 9.0);
        QCOMPARE(QString::fromStdString(s.textState.font), QStringLiteral("Times"));
        QCOMPARE(s.args[1], 465); // 15 below the frame's bottom edge
    }
    // Centred on their ticks: "0" (4.5 wide) at 250 - 2, "-16" (13.5) at 50 - 6, "16" at 450 - 4.
    QCOMPARE(findString(gt, QStringLiteral("0"))->args[0], 248);
    QCOMPARE(findString(gt, QStringLiteral("-16"))->args[0], 44);
    QCOMPARE(findString(gt, QStringLiteral("16"))->args[0], 446);

    // Major ticks (5 long) every 25 pixels; three minor ticks (3 long) between each pair.
    std::vector<Integer> majors;
    for (Integer x = 50; x <= 450; x += 25)
        majors.push_back(x);
    QCOMPARE(xsOfLinesFrom450To(gt, 455), majors);
    const auto minors = xsOfLinesFrom450To(gt, 453);
    QCOMPARE(minors.size(), std::size_t(48));
    for (std::size_t k = 0; k < minors.size(); ++k) {
        const double exact = 50 + 6.25 * static_cast<double>(k / 3 * 4 + k % 3 + 1);
        QVERIFY2(std::abs(static_cast<double>(minors[k]) - exact) <= 0.5,
                 qPrintable(QString::number(minors[k])));
    }

    // Grid at the even values inside the frame, not on its edges, in the grid colour, last.
    std::vector<RecordingGraphics::Call> grid;
    for (const auto& c : gt.callsOf(QStringLiteral("DrawLine")))
        if (c.args[1] == 449)
            grid.push_back(c);
    QCOMPARE(grid.size(), std::size_t(15));
    for (std::size_t k = 0; k < grid.size(); ++k) {
        QCOMPARE(grid[k].args, (Line{75 + 25 * Integer(k), 449, 75 + 25 * Integer(k), 51}));
        QCOMPARE(grid[k].color, Grey);
    }
    QCOMPARE(gt.calls.back().args, grid.back().args);
    QCOMPARE(gt.calls.size(), std::size_t(17 + 48 + 17 + 15));

    QVERIFY(power.drawings.empty()); // TPower 0
    QCOMPARE(gt.ForeColor, Red);
    QCOMPARE(gt.TextSize, 12.0);
    QCOMPARE(QString::fromStdString(gt.TextFont), QStringLiteral("Times"));
    QCOMPARE(m_frame->graph.UErr, false);
    QCOMPARE(m_frame->graph.RErr, false);
}

void TestAxisDraw::thousandsGetThePowerLabelBesideTheLastLabel()
{
    RecordingGraphics& gt = m_frame->gt;
    m_frame->setFrame(50, 50, 500, 500);
    auto axis = m_frame->axis(1, 0, 50000);
    RecordingLabel& power = recordPowerLabel(*axis, gt);
    axis->SetShoGrid(true);
    axis->Draw();

    QStringList expected;
    for (int v = 0; v <= 50; v += 5)
        expected << QString::number(v);
    QCOMPARE(textsOf(gt.callsOf(QStringLiteral("DrawString"))), expected);

    // Right-aligned under "50": its tick at 550, half its width (9) is 4; 25 below the edge.
    QCOMPARE(power.drawings.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(power.drawings[0].text), QStringLiteral("x10^3^"));
    QCOMPARE(power.drawings[0].x, 554);
    QCOMPARE(power.drawings[0].y, 575);
    // Right after the last label, before the grid.
    QCOMPARE(gt.calls[power.drawings[0].callsBefore - 1].text, QStringLiteral("50"));
    QCOMPARE(gt.calls.size() - power.drawings[0].callsBefore, std::size_t(9));
}

void TestAxisDraw::thousandthsGetANegativeExponent()
{
    RecordingGraphics& gt = m_frame->gt;
    m_frame->setFrame(50, 50, 200, 200);
    auto axis = m_frame->axis(1, -0.003, 0.003);
    RecordingLabel& power = recordPowerLabel(*axis, gt);
    axis->Draw();

    QCOMPARE(axis->TPower, -3);
    QCOMPARE(textsOf(gt.callsOf(QStringLiteral("DrawString"))),
             (QStringList{"-3", "-2", "-1", "0", "1", "2", "3"}));
    QCOMPARE(power.drawings.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(power.drawings[0].text), QStringLiteral("x10^-3^"));
    // Minor step 0.2 thousandths: 30 steps over 200 pixels, 7 of them majors.
    const auto lines = gt.callsOf(QStringLiteral("DrawLine"));
    QCOMPARE(lines.size(), std::size_t(31));
    QCOMPARE(
        std::count_if(lines.begin(), lines.end(), [](const auto& c) { return c.args[3] == c.args[1] + 5; }),
        std::ptrdiff_t(7));
}

void TestAxisDraw::edgeGeometry_data()
{
    QTest::addColumn<Integer>("type");
    QTest::addColumn<Line>("majorTick");
    QTest::addColumn<Line>("minorTick");
    QTest::addColumn<Line>("label");
    QTest::addColumn<Line>("gridLine");
    QTest::addColumn<Line>("powerAnchor");

    // Frame 50 .. 550 both ways, range 0 .. 50000 in thousands: major 5, minor 1, 10 px each.
    // The tick of 25 lies at 300 on every edge, the minor tick of 1 at 60 (X) or 540 (Y), the
    // last label "50" at 550 (X) or 50 (Y); "25" and "50" are 9 pixels wide.
    QTest::newRow("bottom") << Integer(1) << Line{300, 550, 300, 555} << Line{60, 550, 60, 553}
                            << Line{296, 565} << Line{300, 549, 300, 51} << Line{554, 575};
    QTest::newRow("top") << Integer(-1) << Line{300, 50, 300, 45} << Line{60, 50, 60, 47} << Line{296, 43}
                         << Line{300, 51, 300, 549} << Line{554, 34};
    QTest::newRow("left") << Integer(2) << Line{50, 300, 45, 300} << Line{50, 540, 47, 540} << Line{34, 303}
                          << Line{51, 300, 549, 300} << Line{43, 63};
    QTest::newRow("right") << Integer(-2) << Line{550, 300, 555, 300} << Line{550, 540, 553, 540}
                           << Line{558, 303} << Line{549, 300, 51, 300} << Line{558, 63};
}

void TestAxisDraw::edgeGeometry()
{
    QFETCH(Integer, type);
    QFETCH(Line, majorTick);
    QFETCH(Line, minorTick);
    QFETCH(Line, label);
    QFETCH(Line, gridLine);
    QFETCH(Line, powerAnchor);

    RecordingGraphics& gt = m_frame->gt;
    m_frame->setFrame(50, 50, 500, 500);
    auto axis = m_frame->axis(type, 0, 50000);
    RecordingLabel& power = recordPowerLabel(*axis, gt);
    axis->SetShoGrid(true);
    axis->Draw();

    QVERIFY2(hasLine(gt, majorTick), qPrintable(gt.log().join(QLatin1Char('\n'))));
    QVERIFY(hasLine(gt, minorTick));
    QVERIFY(hasLine(gt, gridLine));
    const auto* text = findString(gt, QStringLiteral("25"));
    QVERIFY(text);
    QCOMPARE(text->args, label);
    QCOMPARE(power.drawings.size(), std::size_t(1));
    QCOMPARE((Line{power.drawings[0].x, power.drawings[0].y}), powerAnchor);
}

void TestAxisDraw::lineAtZeroOnlyInsideTheRange_data()
{
    QTest::addColumn<Integer>("type");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<Line>("line");
    QTest::newRow("bottom -16..16") << Integer(1) << -16.0 << 16.0 << true << Line{250, 450, 250, 50};
    QTest::newRow("left -16..16") << Integer(2) << -16.0 << 16.0 << true << Line{50, 250, 450, 250};
    QTest::newRow("2..10 has no zero") << Integer(1) << 2.0 << 10.0 << false << Line{};
    QTest::newRow("ends at 0") << Integer(1) << -10.0 << 0.0 << false << Line{};
    QTest::newRow("starts at 0") << Integer(1) << 0.0 << 10.0 << false << Line{};
}

void TestAxisDraw::lineAtZeroOnlyInsideTheRange()
{
    QFETCH(Integer, type);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(bool, drawn);
    QFETCH(Line, line);

    RecordingGraphics& gt = m_frame->gt;
    auto axis = m_frame->axis(type, min, max, 5);
    axis->SetColor(Blue);
    axis->SetShoLAZ(true);
    axis->SetShoGrid(true);
    gt.ForeColor = Red;
    axis->Draw();

    // Anything in black is the line at zero: ticks are blue and the grid grey.
    std::vector<RecordingGraphics::Call> black;
    for (const auto& c : gt.calls)
        if (c.color == m_frame->graph.CBlack)
            black.push_back(c);
    QCOMPARE(black.size(), std::size_t(drawn ? 1 : 0));
    if (drawn) {
        QCOMPARE(black[0].args, line);
        QCOMPARE(gt.calls.back().args, line); // over the grid
    }
    QCOMPARE(gt.ForeColor, Red);
}

void TestAxisDraw::noTixKeepsGridAndLineAtZero()
{
    RecordingGraphics& gt = m_frame->gt;
    auto axis = m_frame->axis(1, -50000, 50000, 5);
    RecordingLabel& power = recordPowerLabel(*axis, gt);
    axis->SetNoTix(true);
    axis->SetShoGrid(true);
    axis->SetShoLAZ(true);
    axis->Draw();

    QVERIFY(gt.callsOf(QStringLiteral("DrawString")).empty());
    QVERIFY(power.drawings.empty());
    QVERIFY(xsOfLinesFrom450To(gt, 455).empty());
    QVERIFY(xsOfLinesFrom450To(gt, 453).empty());
    QVERIFY(hasLine(gt, {250, 450, 250, 50}));
    QVERIFY(hasLine(gt, {130, 449, 130, 51})); // the grid line of -30 thousand
}

void TestAxisDraw::noMinTixDrawsOnlyMajors()
{
    RecordingGraphics& gt = m_frame->gt;
    auto axis = m_frame->axis(1, -16, 16, 5);
    axis->SetNoMinTix(true);
    axis->Draw();

    QCOMPARE(gt.callsOf(QStringLiteral("DrawString")).size(), std::size_t(17));
    QCOMPARE(xsOfLinesFrom450To(gt, 455).size(), std::size_t(17));
    QCOMPARE(gt.callsOf(QStringLiteral("DrawLine")).size(), std::size_t(17));
}

void TestAxisDraw::unusableAxesDrawNothing()
{
    auto axis = m_frame->axis(1, -16, 16, 5);
    axis->SetActive(false);
    axis->Draw();
    QVERIFY(m_frame->gt.calls.empty());
    QCOMPARE(m_frame->graph.UErr, false);

    axis->SetActive(true);
    axis->Disable();
    axis->Draw();
    QVERIFY(m_frame->gt.calls.empty());
    QCOMPARE(m_frame->graph.UErr, true);
}

void TestAxisDraw::tickLoopIsCapped()
{
    // The graph widens the range of an enabled axis behind its back: at the old scale the new
    // range would hold five million minor ticks.
    auto axis = m_frame->axis(1, 0, 10);
    QCOMPARE(axis->TickN, -2);
    axis->VMax = 1e6;
    axis->Draw();
    QCOMPARE(Integer(m_frame->gt.callsOf(QStringLiteral("DrawLine")).size()), MaxTicks);
    QCOMPARE(m_frame->graph.RErr, true); // ticks beyond the old range were clamped
}

void TestAxisDraw::closedAxisDrawsWithoutPowerLabel()
{
    auto axis = m_frame->axis(1, 0, 50000);
    axis->Close();
    axis->Draw();
    QCOMPARE(m_frame->gt.callsOf(QStringLiteral("DrawString")).size(), std::size_t(11));
}

void TestAxisDraw::pictureOfTheFourEdges()
{
    Picture picture(600, 600, 1, PaintPixels);
    QVERIFY(picture.isValid());
    Graphics& gt = *picture.graphics();
    m_frame->graph.GT = &gt;
    m_frame->setFrame(100, 100, 400, 400);
    gt.TextFont = "Helvetica";
    gt.TextSize = 12;
    gt.DrawRect(100, 100, 400, 400);

    auto bottom = m_frame->axis(1, -16, 16, 5);
    auto top = m_frame->axis(-1, 0, 50000);
    auto left = m_frame->axis(2, -0.003, 0.003);
    auto right = m_frame->axis(-2, -16, 16);
    for (Axis* a : {bottom.get(), left.get()}) {
        a->SetShoGrid(true);
        a->SetShoLAZ(true);
    }
    for (Axis* a : {bottom.get(), top.get(), left.get(), right.get()})
        a->Draw();

    const QString dir = qEnvironmentVariable("QUILLON_TEST_OUTPUT", QDir::tempPath());
    QVERIFY(ImageOf(picture).save(QDir(dir).filePath(QStringLiteral("axis_edges.png"))));

    const QImage& image = ImageOf(picture);
    const auto at = [&](int x, int y) { return image.pixelColor(x, y).rgb() & 0xffffff; };
    QCOMPARE(at(300, 150), 0x000000u); // vertical line at zero of the bottom axis
    QCOMPARE(at(150, 300), 0x000000u); // horizontal line at zero of the left axis
    QCOMPARE(at(125, 150), 0xb4b4b4u); // bottom grid line at -14
    QCOMPARE(at(300, 504), 0x000000u); // major tick of 0 below the frame
    QCOMPARE(at(300, 506), 0xffffffu); // and it is 5 pixels long
    QCOMPARE(at(500, 367), 0x000000u); // frame edge: the left grid line of -1 stops short
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));
}

QTEST_MAIN(TestAxisDraw)
#include "tst_axisdraw.moc"
