// The special orbits' labels: each beside its own circle and nearer to it than to any other, clear
// of the other circles, of each other and of the dots; circles too close to tell apart share one
// label; a label with no room beside its circle goes out along a leader.
#include "orbitplot/DotArea.h"
#include "orbitplot/OverlayLabels.h"

#include <QTest>
#include <cmath>
#include <numbers>

using OverlayLabels::Circle;
using OverlayLabels::Ring;

namespace {

// Every letter 6 pixels wide, every line 10 high: boxes to check by hand.
std::pair<double, double> fixedMeasure(const std::string& text) { return {6.0 * double(text.size()), 10.0}; }

const RectF frame{0, 0, 400, 400};
constexpr double pi = std::numbers::pi;

Circle circle(double r, const std::string& name, double angle) { return {{200, 200, r, r}, name, {}, angle}; }

double angleOf(const RectF& box)
{
    return std::atan2(200 - (box.top + box.height / 2), box.left + box.width / 2 - 200);
}

} // namespace

class TestOverlayLabels : public QObject {
    Q_OBJECT

private slots:
    void crosses_data();
    void crosses();
    void distance_data();
    void distance();
    void besideItsOwnCircle_data();
    void besideItsOwnCircle();
    void closeCirclesShareALabel();
    void movesRoundTheDots();
    void leaderWhenNoRoomBeside();
};

Q_DECLARE_METATYPE(Ring)

void TestOverlayLabels::crosses_data()
{
    QTest::addColumn<Ring>("ring");
    QTest::addColumn<RectF>("box");
    QTest::addColumn<bool>("expected");
    const Ring r50{0, 0, 50, 50};
    QTest::newRow("inside") << r50 << RectF{-10, -10, 20, 10} << false;
    QTest::newRow("outside") << r50 << RectF{40, -60, 30, 10} << false; // corner at 49.2 from the far side
    QTest::newRow("over the top") << r50 << RectF{-10, -55, 20, 10} << true;
    QTest::newRow("around it all") << r50 << RectF{-60, -60, 120, 120} << true;
    // Axes of different scales: the ring is an ellipse 100 wide and 20 high.
    QTest::newRow("ellipse, beside its top") << Ring{0, 0, 100, 20} << RectF{-5, -30, 10, 5} << false;
    QTest::newRow("ellipse, on its side") << Ring{0, 0, 100, 20} << RectF{95, -5, 10, 10} << true;
    QTest::newRow("no ring") << Ring{0, 0, 0, 0} << RectF{-1, -1, 2, 2} << false;
}

void TestOverlayLabels::crosses()
{
    QFETCH(Ring, ring);
    QFETCH(RectF, box);
    QFETCH(bool, expected);
    QCOMPARE(OverlayLabels::crosses(ring, box), expected);
}

void TestOverlayLabels::distance_data()
{
    QTest::addColumn<RectF>("box");
    QTest::addColumn<double>("expected");
    // The ring of radius 50 about the origin.
    QTest::newRow("outside, straight above") << RectF{-10, -70, 20, 10} << 10.0; // its foot at 60
    QTest::newRow("inside, about the centre") << RectF{-10, -10, 20, 20} << 50 - std::sqrt(200.0);
    QTest::newRow("across the line") << RectF{-10, -55, 20, 10} << 0.0;
    QTest::newRow("outside, by a corner") << RectF{30, 40, 10, 10} << 0.0; // corner (30, 40) on the ring
}

void TestOverlayLabels::distance()
{
    QFETCH(RectF, box);
    QFETCH(double, expected);
    QVERIFY(std::abs(OverlayLabels::distance({0, 0, 50, 50}, box) - expected) < 1e-9);
}

void TestOverlayLabels::besideItsOwnCircle_data()
{
    QTest::addColumn<double>("angle");
    QTest::newRow("upper right") << pi / 6;
    QTest::newRow("top") << pi / 2;
    QTest::newRow("lower left") << -5 * pi / 6;
}

void TestOverlayLabels::besideItsOwnCircle()
{
    QFETCH(double, angle);
    // Circles 50 pixels apart: room for a label between any two, in any direction.
    const std::vector<Circle> circles{circle(60, "inner", angle), circle(110, "middle", angle),
                                      circle(160, "outer", angle)};
    const auto labels =
        OverlayLabels::place(circles, {}, {-100, -100, 600, 600}, fixedMeasure, OrbitPlot::DotArea());
    QCOMPARE(labels.size(), std::size_t(3));
    for (const OverlayLabels::Label& label : labels) {
        QCOMPARE(label.names.size(), std::size_t(1));
        QVERIFY(!label.leader);
        const Ring own = circles[label.names[0]].ring;
        const double d = OverlayLabels::distance(own, label.box);
        // Two pixels clear, up to 2 sqrt 2 where a corner faces the circle, and half a pixel of search.
        QVERIFY2(d >= 2 && d <= 3.4, (label.text + " at " + std::to_string(d)).c_str());
        for (const Circle& other : circles)
            if (other.ring.rx != own.rx)
                QVERIFY(OverlayLabels::distance(other.ring, label.box) > d);
        QVERIFY(std::abs(angleOf(label.box) - angle) < 0.2); // where it was asked, nothing in the way
    }
}

void TestOverlayLabels::closeCirclesShareALabel()
{
    // 6 pixels apart, less than a line of text: nowhere between them for a label of one alone.
    const std::vector<Circle> circles{circle(100, "a", pi / 2), circle(106, "b", pi / 2)};
    const auto labels = OverlayLabels::place(circles, {}, frame, fixedMeasure, OrbitPlot::DotArea());
    QCOMPARE(labels.size(), std::size_t(1));
    QCOMPARE(labels[0].text, std::string("b, a"));
    QVERIFY(OverlayLabels::distance(circles[1].ring, labels[0].box) <= 3);
    QVERIFY(!OverlayLabels::crosses(circles[0].ring, labels[0].box));
}

void TestOverlayLabels::movesRoundTheDots()
{
    OrbitPlot::DotArea dots(0, 0, 400, 400);
    dots.addBox({150, 60, 100, 60}); // over the top of the circle, where the label was asked
    const std::vector<Circle> circles{circle(100, "ISCO", pi / 2)};
    const auto labels = OverlayLabels::place(circles, {}, frame, fixedMeasure, dots);
    QCOMPARE(labels.size(), std::size_t(1));
    QVERIFY(!dots.touches(labels[0].box));
    QVERIFY(OverlayLabels::distance(circles[0].ring, labels[0].box) <= 3);
}

void TestOverlayLabels::leaderWhenNoRoomBeside()
{
    // Dots fill a band 20 pixels wide along both sides of the circle: the label goes beyond them.
    OrbitPlot::DotArea dots(0, 0, 400, 400);
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x) {
            const double r = std::hypot(x + 0.5 - 200, y + 0.5 - 200);
            if (std::abs(r - 100) < 20)
                dots.addBox({double(x), double(y), 1, 1});
        }
    const std::vector<Circle> circles{circle(100, "ISCO", pi / 2)};
    const auto labels = OverlayLabels::place(circles, {}, frame, fixedMeasure, dots);
    QCOMPARE(labels.size(), std::size_t(1));
    QVERIFY(labels[0].leader);
    QVERIFY(!dots.touches(labels[0].box));
    const auto [from, to] = *labels[0].leader;
    QVERIFY(std::abs(std::hypot(from.x - 200, from.y - 200) - 100) < 1e-9); // on the circle
    QCOMPARE(to.x, std::clamp(from.x, labels[0].box.left, labels[0].box.right()));
}

QTEST_APPLESS_MAIN(TestOverlayLabels)
#include "tst_overlaylabels.moc"
