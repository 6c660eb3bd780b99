// The main window on a screen with more device pixels than logical ones (run with QT_SCALE_FACTOR
// set; without it, at ratio 1): the plot's picture has the screen's pixels, the dots are drawn at
// that resolution, the screen shows the picture device pixel for device pixel, and the moving
// arrow of the connecting lines leaves nothing behind when it moves on.
#include "WindowTest.h"
#include "gui/PixelPainting.h"

#include "graphics/Picture.h"
#include "plot/Axis.h"

#include <QImage>
#include <QPushButton>
#include <cmath>

namespace {
const QColor arrowColor(200, 30, 30);

double expectedRatio()
{
    bool ok = false;
    const double ratio = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? ratio : 1.0;
}
} // namespace

class TestHiDpi : public WindowTest<WindowFixture> {
    Q_OBJECT

private slots:
    void pictureHasTheScreensPixels();
    void dotsAreDrawnAtTheScreensResolution();
    void screenShowsThePictureDevicePixelForDevicePixel();
    void resizeKeepsTheRatio();
    void movingArrowLeavesNothingBehind();

private:
    const Picture& picture() const { return *graph().GPict; }
    int device(Integer logical) const { return static_cast<int>(DeviceEdge(logical, picture().ratio())); }
};

void TestHiDpi::pictureHasTheScreensPixels()
{
    const double ratio = expectedRatio();
    QCOMPARE(graph().devicePixelRatioF(), ratio);
    QCOMPARE(picture().ratio(), ratio);
    QCOMPARE(picture().Width(), graph().MaxWidth);
    QCOMPARE(ImageOf(picture()).width(), int(std::ceil(graph().MaxWidth * ratio)));
    QCOMPARE(ImageOf(picture()).height(), int(std::ceil(graph().MaxHeight * ratio)));
}

// The start's dots lie well apart at 100 steps a period: each one is a disk of round(5 * ratio)
// device pixels across, around its logical centre. The latest lies an eighth of a turn on, clear
// of the axes' lines.
void TestHiDpi::dotsAreDrawnAtTheScreensResolution()
{
    const Point latest = fixture().stepClearOfTheAxes();
    const Integer px = graph().XC->Coord(latest.x());
    const Integer py = graph().YC->Coord(latest.y());
    const QImage image = ImageOf(picture());
    const double ratio = picture().ratio();
    const int side = int(std::lround(5 * ratio));
    const QPoint centre(int((px + 0.5) * ratio), int((py + 0.5) * ratio));
    const auto black = [&](int x, int y) { return image.pixel(x, y) == qRgb(0, 0, 0); };
    QVERIFY(black(centre.x(), centre.y()));
    int left = centre.x(), right = centre.x(), top = centre.y(), bottom = centre.y();
    while (black(left - 1, centre.y()))
        --left;
    while (black(right + 1, centre.y()))
        ++right;
    while (black(centre.x(), top - 1))
        --top;
    while (black(centre.x(), bottom + 1))
        ++bottom;
    QCOMPARE(right - left + 1, side);
    QCOMPARE(bottom - top + 1, side);
}

// Painting copies the picture without resampling: the widget's device pixels inside its border are
// the picture's, at whole and fractional ratios alike.
void TestHiDpi::screenShowsThePictureDevicePixelForDevicePixel()
{
    w().PB100()->click();
    const QImage shown = graph().grab().toImage();
    QCOMPARE(shown.devicePixelRatio(), picture().ratio());
    const QImage image = ImageOf(picture());
    const int inset = device(1);
    const int last = device(graph().width() - 1) - 1;
    int compared = 0;
    for (int y = inset; y < last; y += 3)
        for (int x = inset; x < last; x += 3) {
            QCOMPARE(shown.pixel(x, y), image.pixel(x - inset, y - inset));
            ++compared;
        }
    QVERIFY(compared > 10000);
}

// A window made larger grows the picture at the same ratio, and redraws into it.
void TestHiDpi::resizeKeepsTheRatio()
{
    QVERIFY(fixture().resizeContent(w().centralWidget()->size() + QSize(400, 300)));
    QCOMPARE(picture().ratio(), expectedRatio());
    QCOMPARE(ImageOf(picture()).width(), int(std::ceil(graph().MaxWidth * expectedRatio())));
    QVERIFY(graph().MaxWidth >= graph().width());
}

// Only the latest point carries the arrow: the pixels it covered are put back when it moves,
// exactly, even where logical pixels have unequal device widths.
void TestHiDpi::movingArrowLeavesNothingBehind()
{
    w().setOverlays({false, false, true});
    w().sim().OmFrac = 0.9;
    w().sim().tdiv = 100;
    w().PBReset_Action();
    w().PB1()->click(); // the arrow needs a step to point along
    const double reach = 12 * picture().ratio();
    for (int step = 0; step < 30; ++step) {
        w().PB1()->click();
        const Point latest = w().thePoints.back();
        const double lx = (graph().XC->Coord(latest.x()) + 0.5) * picture().ratio();
        const double ly = (graph().YC->Coord(latest.y()) + 0.5) * picture().ratio();
        const QImage image = ImageOf(picture());
        int arrow = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == arrowColor) {
                    ++arrow;
                    QVERIFY2(
                        std::hypot(x - lx, y - ly) <= reach,
                        qPrintable(QStringLiteral("step %1: arrow pixel at %2, %3").arg(step).arg(x).arg(y)));
                }
        QVERIFY(arrow > 0);
    }
}

QTEST_MAIN(TestHiDpi)
#include "tst_hidpi.moc"
