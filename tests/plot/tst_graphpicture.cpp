// A whole plot drawn into the real picture with the installed fonts: title, four axes, grid, lines
// at zero, every marker, lines, arrows, error bars, bars and a curve. Saved to the test output
// folder as graph_gallery.png for a reader to look at; the checks pin a few pixels that show each
// part landed where the mapping puts it.
#include "GraphTestHost.h"
#include "RecordingServices.h"
#include "gui/PixelPainting.h"

#include "graphics/Picture.h"
#include "graphics/PixelCoverage.h"

#include <QDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {
const Color blue = RGB(40, 90, 200);
const Color red = RGB(200, 30, 30);

void configureGallery(Graph& g)
{
    g.Title->SetText("Every primitive, with $abg$, r^2^ and \\italic\\");
    for (Axis* axis : {g.XB.get(), g.YL.get()}) {
        axis->SetRange(-10, 10);
        axis->SetShoGrid(true);
        axis->SetShoLAZ(true);
        axis->SetMinTPix(5);
    }
    g.XB->SetLabel("x (units of GM)");
    g.YL->SetLabel("y|(GM)");
    g.XT->SetActive(true);
    g.XT->SetMaster(g.XB.get());
    g.XT->SetLabel("top: the same x");
    g.YR->SetActive(true);
    g.YR->SetMaster(g.YL.get());
    g.YR->SetLabel("right|y");
    g.SetSquare(true);
}

void drawGallery(Graph& g)
{
    for (Integer shape = 0; shape <= 9; ++shape)
        g.DrawShape(-9 + 1.5 * double(shape), 8, shape);

    g.DrawALine(-12, -4, 12, 6); // cut at both sides
    g.DrawALine(2, -9, 9, -2);

    g.DrawVector(-8, -3, 3, 3);
    g.DrawVector(-8, -3, 4, 0);
    g.DrawVector(-8, -3, 0, -3);
    g.DrawVector(-8, -3, 0.2, -0.2); // under 10 pixels: the shaft only

    g.DrawXUBar(4, 4, 1.5, 1);
    g.DrawYUBar(6, 4, 2, 1);
    g.DrawXUBar(9, 2, 3, 1); // beyond the right edge: one cap

    g.DrawBar(-3, -7, 1); // black: hollow
    g.SetColor(blue);
    g.DrawBar(-1.5, -5, 1);
    g.DrawBar(0, 3, 1);
    g.SetColor(red);
    g.CurveStart(-10, 0);
    for (int i = 1; i <= 200; ++i) {
        const double x = -10 + 0.1 * i;
        g.CurveTo(x, 12 * std::sin(x / 2)); // leaves the range at its crests
    }
    g.SetColor(g.CBlack);
    for (int i = 0; i < 60; ++i)
        g.DrawPoint(4 + 2.5 * std::cos(i * 0.105), -5 + 2.5 * std::sin(i * 0.105));
}
} // namespace

class TestGraphPicture : public QObject {
    Q_OBJECT

private slots:
    void gallery();
    void dotsMatchTheGeneralPath();
};

void TestGraphPicture::gallery()
{
    ScopedRecordingServices services;
    GraphTestHost host;
    host.onOpen = [](Graph& g) {
        configureGallery(g);
        g.DefineGraph();
    };
    host.onDrawContent = drawGallery;
    auto g = openGraph(host, 760, 640);
    g->GetContent();
    QVERIFY(!g->UErr);
    QVERIFY(services->messages.isEmpty());

    const QImage& image = ImageOf(*g->GPict);
    const QDir out(qEnvironmentVariable("QUILLON_TEST_OUTPUT", QDir::tempPath()));
    QVERIFY(image.copy(0, 0, 760, 640).save(out.filePath("graph_gallery.png")));

    auto pixel = [&](double x, double y) {
        return QColor(image.pixel(int(g->XC->Coord(x)), int(g->YC->Coord(y))));
    };
    QCOMPARE(pixel(-1.25, -2.5), QColor(blue.r, blue.g, blue.b)); // inside the filled bar
    QCOMPARE(pixel(-3.25, -3.5), QColor(Qt::white));              // inside the hollow one
    QCOMPARE(pixel(-9 + 3, 8), QColor(Qt::black));                // the filled square marker
    QCOMPARE(QColor(image.pixel(int(g->GLeft()), int(g->GTop()))), QColor(Qt::black)); // frame
    // The curve is cut where it leaves the range and resumes inside.
    QCOMPARE(pixel(-10 + 0.1 * 20, 12 * std::sin(-4.0)), QColor(red.r, red.g, red.b));
}

// A redraw stamps its dots through a fast path. Here the same dots are placed by the plain
// definition (the offset from the range's start rounded to the nearest pixel, held on the
// frame, for values inside the tolerant range) and painted row by row from the general oval
// coverage: the two pictures must agree pixel for pixel.
void TestGraphPicture::dotsMatchTheGeneralPath()
{
    ScopedRecordingServices services;
    GraphTestHost host;
    host.onOpen = [](Graph& g) {
        configureOrbitPlot(g);
        g.DefineGraph();
    };
    auto g = openGraph(host, 700, 560);
    QVERIFY(!g->UErr);
    const Axis& xAxis = *g->XC;
    const Axis& yAxis = *g->YC;

    // A lattice over the frame and beyond it, and values at and around each range end in
    // tenths of a pixel, crossed with a few values inside.
    std::vector<double> xs, ys;
    for (int i = -30; i <= 30; ++i) {
        xs.push_back(0.6 * i);
        ys.push_back(0.55 * i + 0.01);
    }
    for (int tenth = -40; tenth <= 40; ++tenth) {
        xs.push_back(xAxis.VMin + 0.1 * tenth / xAxis.VToPix);
        xs.push_back(xAxis.VMax + 0.1 * tenth / xAxis.VToPix);
        ys.push_back(yAxis.VMin + 0.1 * tenth / yAxis.VToPix);
        ys.push_back(yAxis.VMax + 0.1 * tenth / yAxis.VToPix);
    }
    std::vector<std::pair<double, double>> points;
    for (std::size_t i = 0; i < xs.size(); ++i)
        for (std::size_t j = i % 7; j < ys.size(); j += 7)
            points.emplace_back(xs[i], ys[j]);
    QVERIFY(points.size() > 2000);

    QImage expected = ImageOf(*g->GPict).copy();
    const auto place = [](const Axis& a, double v) {
        const double offset = std::round((v - a.VMin) * a.VToPix);
        const Integer steps = Integer(std::clamp(offset, 0.0, double(a.CLength)));
        return std::abs(a.XYType) == 2 ? a.CofMin - steps : a.CofMin + steps;
    };
    for (const auto& [x, y] : points) {
        g->DrawPoint(x, y);
        if (!xAxis.Contains(x) || !yAxis.Contains(y))
            continue;
        const Integer px = place(xAxis, x), py = place(yAxis, y);
        const OvalCoverage dot(Box::of(px - 2, py - 2, 5, 5));
        for (Integer row = py - 2; row <= py + 2; ++row) {
            const Span span = dot.row(row);
            for (Integer column = Integer(span.left); column <= Integer(span.right); ++column)
                expected.setPixel(int(column), int(row), qRgb(0, 0, 0));
        }
    }
    QCOMPARE(ImageOf(*g->GPict), expected);
}

QTEST_MAIN(TestGraphPicture)
#include "tst_graphpicture.moc"
