// The plot in SVG and PDF files: shapes at their exact positions and true to size, dense dots
// kept small, and every file opened by the renderers a reader uses.
#include "ResultCheck.h"
#include "gui/GraphWidget.h"
#include "gui/PlotExport.h"
#include "orbitplot/OrbitScene.h"
#include "orbitplot/OverlayStyle.h"
#include "orbitplot/VectorDots.h"
#include "plot/Axis.h"
#include "tests/plot/GraphTestHost.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr int plotSide = 670;

// A precessing ellipse in n steps over turns turns, as a long run traces it.
std::deque<Point> orbit(int n, double turns)
{
    std::deque<Point> points;
    for (int i = 0; i < n; ++i) {
        const double phi = i * turns * 2 * std::numbers::pi / n;
        const double r = 10 / (1 + 0.5 * std::cos(0.93 * phi));
        points.emplace_back(r * std::cos(phi), r * std::sin(phi));
    }
    return points;
}

// An orbit plot of -halfRange .. halfRange on both axes showing a scene of points.
struct ScenePlot {
    GraphTestHost host;
    std::unique_ptr<GraphWidget> graph;
    std::deque<Point> points;
    std::vector<std::size_t> runStarts{0};
    OverlayChoice overlays;
    MovingArrow arrow;

    ScenePlot(double halfRange, std::deque<Point> shown, OverlayChoice choice = {})
        : points(std::move(shown)),
          overlays(choice)
    {
        host.onOpen = [halfRange](Graph& g) {
            configureOrbitPlot(g);
            // Without grid and lines at zero, which would cross the shapes measured.
            for (Axis* axis : {g.XB.get(), g.YL.get()}) {
                axis->SetShoGrid(false);
                axis->SetShoLAZ(false);
                axis->SetRange(-halfRange, halfRange);
            }
            g.DefineGraph();
        };
        host.onDrawContent = [this](Graph& g) {
            const OrbitScene scene{points, runStarts, overlays, {Model::Schwarzschild, 0}, {}, {}, {}};
            OrbitPlot::drawScene(g, scene, arrow);
        };
        graph = openGraph(host, plotSide, plotSide);
    }

    Result<void, QString> write(const QString& path, ImageFormat type) const
    {
        return PlotExport::write({path, type, 1}, graph->FWidth, graph->FHeight, 1,
                                 [this](Graphics& g) { graph->DrawWhole(g); });
    }
};

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs a renderer; an empty text when it succeeded, else what it said.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120'000) || process.exitCode() != 0)
        return program + QStringLiteral(": ") + QString::fromLocal8Bit(process.readAllStandardError());
    return {};
}

QImage renderedSvg(const QString& svg, QString* error)
{
    const QString png = svg + QStringLiteral(".png");
    *error = run(QStringLiteral("rsvg-convert"), {QStringLiteral("-o"), png, svg});
    return QImage(png);
}

QImage renderedPdf(const QString& pdf, int dpi, QString* error)
{
    *error =
        run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdf, pdf});
    return QImage(pdf + QStringLiteral(".png"));
}

// How much of colour c a rendered pixel holds, 0 .. 1, from how far it lies from white towards c
// (renderers blend a shape's edge with the white ground).
double inkOf(QRgb pixel, Color c)
{
    const double white = 255 * 3 - (c.r + c.g + c.b);
    const double left = 255 * 3 - (qRed(pixel) + qGreen(pixel) + qBlue(pixel));
    const bool hue =
        std::abs(qRed(pixel) - c.r) + std::abs(qGreen(pixel) - c.g) + std::abs(qBlue(pixel) - c.b)
        < std::abs(255 - qRed(pixel)) * 2 + 120;
    return hue ? std::clamp(left / white, 0.0, 1.0) : 0.0;
}

// The ink at a point between pixel centres, interpolated from the four around it.
double inkBetweenPixels(const QImage& image, QPointF at, Color c)
{
    const double x = at.x() - 0.5;
    const double y = at.y() - 0.5;
    const int left = int(std::floor(x));
    const int top = int(std::floor(y));
    const double fx = x - left;
    const double fy = y - top;
    const auto ink = [&](int dx, int dy) { return inkOf(image.pixel(left + dx, top + dy), c); };
    return (1 - fy) * ((1 - fx) * ink(0, 0) + fx * ink(1, 0)) + fy * ((1 - fx) * ink(0, 1) + fx * ink(1, 1));
}

// The ink of colour c in a square of an image: its amount and its centre of mass.
struct Ink {
    double amount = 0;
    QPointF centre;
};

Ink inkIn(const QImage& image, Color c, const QRect& square)
{
    Ink ink;
    QPointF moment;
    for (int y = square.top(); y <= square.bottom(); ++y)
        for (int x = square.left(); x <= square.right(); ++x) {
            const double w = inkOf(image.pixel(x, y), c);
            ink.amount += w;
            moment += w * QPointF(x + 0.5, y + 0.5);
        }
    if (ink.amount > 0)
        ink.centre = moment / ink.amount;
    return ink;
}

bool haveRenderers()
{
    return !QStandardPaths::findExecutable(QStringLiteral("rsvg-convert")).isEmpty()
           && !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
}

constexpr Color black{0, 0, 0};

} // namespace

class TestVectorExport : public QObject {
    Q_OBJECT

private slots:
    void init();
    void svgDeclaresItsPixelSize();
    void dotLiesAtItsExactPosition_data();
    void dotLiesAtItsExactPosition();
    void horizonIsRoundWhenZoomedIn();
    void specialOrbitsAreDashedEllipses();
    void sparsePathIsOnePolyline();
    void dotsWrittenOnceEach_data();
    void dotsWrittenOnceEach();
    void millionDotsAreSmallAndShowThePicture_data();
    void millionDotsAreSmallAndShowThePicture();

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    QString path(const char* name) const { return m_folder->filePath(QLatin1String(name)); }
};

void TestVectorExport::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

void TestVectorExport::svgDeclaresItsPixelSize()
{
    const ScenePlot plot(16, orbit(1000, 1));
    VERIFY_OK(plot.write(path("o.svg"), ImageFormat::Svg));
    const QByteArray svg = contents(path("o.svg"));
    QVERIFY(svg.contains("width=\"670px\" height=\"670px\""));
    QVERIFY(svg.contains("viewBox=\"0 0 670 670\""));
    if (!haveRenderers())
        QSKIP("rsvg-convert is not installed");
    QString error;
    const QImage shown = renderedSvg(path("o.svg"), &error);
    QCOMPARE(error, QString());
    QCOMPARE(shown.size(), QSize(plotSide, plotSide));
}

void TestVectorExport::dotLiesAtItsExactPosition_data()
{
    // Values whose exact positions lie 0.4 and 0.3 of a pixel beyond a pixel's centre in the
    // directions given: the screen's rounding would move the dot by that much.
    QTest::addColumn<double>("fractionX");
    QTest::addColumn<double>("fractionY");
    QTest::newRow("right and down") << 0.4 << 0.3;
    QTest::newRow("left and up") << -0.4 << -0.3;
    QTest::newRow("on a pixel") << 0.0 << 0.0;
}

void TestVectorExport::dotLiesAtItsExactPosition()
{
    QFETCH(double, fractionX);
    QFETCH(double, fractionY);
    if (!haveRenderers())
        QSKIP("pdftoppm is not installed");
    ScenePlot plot(16, {});
    const Axis& ax = *plot.graph->XC;
    const Axis& ay = *plot.graph->YC;
    // From a pixel's position back to the value there, then moved by the fraction.
    const double x = ax.VMin + (100 + fractionX) / ax.VToPix;
    const double y = ay.VMin + (150 - fractionY) / ay.VToPix;
    plot.points = {Point(x, y)};
    VERIFY_OK(plot.write(path("dot.pdf"), ImageFormat::Pdf));
    constexpr int dpi = 600;
    constexpr double zoom = dpi / 72.0;
    QString error;
    const QImage page = renderedPdf(path("dot.pdf"), dpi, &error);
    QCOMPARE(error, QString());
    const QPointF exact(ax.positionOf(x), ay.positionOf(y));
    const QPointF expected = exact * zoom;
    const QPoint near = expected.toPoint();
    const Ink dot = inkIn(page, black, QRect(near - QPoint(40, 40), QSize(81, 81)));
    // A dot is 5 pixels across: its area is that of a disk of radius 2.5 when round and whole.
    const double disk = std::numbers::pi * std::pow(2.5 * zoom, 2);
    QVERIFY2(std::abs(dot.amount - disk) < 0.03 * disk, qPrintable(QString::number(dot.amount / disk)));
    const QPointF off = (dot.centre - expected) / zoom;
    QVERIFY2(std::hypot(off.x(), off.y()) < 0.05,
             qPrintable(QStringLiteral("%1, %2 pixels off").arg(off.x()).arg(off.y())));
}

void TestVectorExport::horizonIsRoundWhenZoomedIn()
{
    if (!haveRenderers())
        QSKIP("pdftoppm is not installed");
    // Zoomed out so far that the horizon is 11 pixels across, where whole pixels would make it
    // lumpy by several per cent.
    const ScenePlot plot(60, {}, {true, false, false});
    VERIFY_OK(plot.write(path("horizon.pdf"), ImageFormat::Pdf));
    QString error;
    constexpr int dpi = 600;
    const QImage page = renderedPdf(path("horizon.pdf"), dpi, &error);
    QCOMPARE(error, QString());
    const double zoom = dpi / 72.0;
    const QPointF centre(plot.graph->XC->positionOf(0) * zoom, plot.graph->YC->positionOf(0) * zoom);
    const Ink disk =
        inkIn(page, OverlayStyle::horizon, QRect(centre.toPoint() - QPoint(200, 200), QSize(401, 401)));
    QVERIFY(disk.amount > 0);
    // The disk's edge along 72 rays from its centre: where the ink falls to half, between pixels.
    std::vector<double> edges;
    for (int k = 0; k < 72; ++k) {
        const QPointF ray(std::cos(k * std::numbers::pi / 36), std::sin(k * std::numbers::pi / 36));
        double previous = 1;
        for (double t = 0; t < 200; t += 0.25) {
            const double ink = inkBetweenPixels(page, disk.centre + t * ray, OverlayStyle::horizon);
            if (ink < 0.5) {
                edges.push_back(t - 0.25 * (0.5 - ink) / std::max(previous - ink, 1e-9));
                break;
            }
            previous = ink;
        }
    }
    QCOMPARE(edges.size(), std::size_t(72));
    const auto [low, high] = std::minmax_element(edges.begin(), edges.end());
    const double variation = (*high - *low) / *low;
    QVERIFY2(variation < 0.01, qPrintable(QString::number(variation)));
    const double radius = std::sqrt(disk.amount / std::numbers::pi) / zoom;
    const double expected = 2 * plot.graph->XC->VToPix; // Schwarzschild: r = 2 GM
    QVERIFY2(std::abs(radius - expected) < 0.05, qPrintable(QString::number(radius)));
}

void TestVectorExport::specialOrbitsAreDashedEllipses()
{
    const ScenePlot without(16, {});
    const ScenePlot with(16, {}, {false, true, false});
    VERIFY_OK(without.write(path("without.svg"), ImageFormat::Svg));
    VERIFY_OK(with.write(path("with.svg"), ImageFormat::Svg));
    const QString plain = QString::fromUtf8(contents(path("without.svg")));
    const QString svg = QString::fromUtf8(contents(path("with.svg")));
    // ISCO and photon orbit: two dashed outlines, and not one line more than the frame's.
    static const QRegularExpression ellipseStart(QStringLiteral("<(ellipse|circle)"));
    QCOMPARE(svg.count(ellipseStart), 2);
    QVERIFY(svg.contains(QStringLiteral("stroke-dasharray")));
    QCOMPARE(svg.count(QStringLiteral("<polyline")), plain.count(QStringLiteral("<polyline")));
}

void TestVectorExport::sparsePathIsOnePolyline()
{
    // 40 points 1.6 units (some 33 pixels) apart: no dot hides the lines between them.
    std::deque<Point> points;
    for (int i = 0; i < 40; ++i)
        points.emplace_back(10 * std::cos(i * 0.16), 10 * std::sin(i * 0.16));
    const ScenePlot without(16, points);
    const ScenePlot with(16, points, {false, false, true});
    VERIFY_OK(without.write(path("without.svg"), ImageFormat::Svg));
    VERIFY_OK(with.write(path("with.svg"), ImageFormat::Svg));
    static const QRegularExpression polyline(QStringLiteral("<polyline[^>]*points=\"([^\"]*)\""));
    QStringList plain;
    for (const QRegularExpressionMatch& m :
         polyline.globalMatch(QString::fromUtf8(contents(path("without.svg")))))
        plain << m.captured(1);
    QStringList added;
    for (const QRegularExpressionMatch& m :
         polyline.globalMatch(QString::fromUtf8(contents(path("with.svg")))))
        if (!plain.removeOne(m.captured(1)))
            added << m.captured(1);
    QCOMPARE(added.size(), 1);
    QCOMPARE(added.front().trimmed().split(QLatin1Char(' ')).size(), 40);
}

void TestVectorExport::dotsWrittenOnceEach_data()
{
    QTest::addColumn<int>("distinct");
    QTest::addColumn<int>("repeats");
    QTest::addColumn<int>("disks");
    QTest::addColumn<int>("images");
    const int threshold = int(OrbitPlot::dotLayerThreshold);
    QTest::newRow("a few, once") << 500 << 1 << 500 << 0;
    QTest::newRow("a few, each ten times") << 500 << 10 << 500 << 0;
    QTest::newRow("at the threshold") << threshold << 2 << threshold << 0;
    QTest::newRow("beyond it, a layer") << threshold + 1 << 2 << 0 << 1;
}

void TestVectorExport::dotsWrittenOnceEach()
{
    QFETCH(int, distinct);
    QFETCH(int, repeats);
    QFETCH(int, disks);
    QFETCH(int, images);
    // Distinct dots on a grid a pixel apart, each of them repeated a hair away from the first.
    std::deque<Point> points;
    for (int r = 0; r < repeats; ++r)
        for (int i = 0; i < distinct; ++i)
            points.emplace_back(-15 + 0.05 * (i % 600) + 1e-9 * r, -15 + 0.05 * (i / 600));
    const ScenePlot plot(16, std::move(points));
    VERIFY_OK(plot.write(path("o.svg"), ImageFormat::Svg));
    const QString svg = QString::fromUtf8(contents(path("o.svg")));
    static const QRegularExpression ellipse(QStringLiteral("<(ellipse|circle)[^>]*>"));
    QCOMPARE(svg.count(ellipse), disks);
    QCOMPARE(svg.count(QStringLiteral("<image")), images);
}

void TestVectorExport::millionDotsAreSmallAndShowThePicture_data()
{
    QTest::addColumn<bool>("svg");
    QTest::newRow("SVG") << true;
    QTest::newRow("PDF") << false;
}

void TestVectorExport::millionDotsAreSmallAndShowThePicture()
{
    QFETCH(bool, svg);
    const ImageFormat type = svg ? ImageFormat::Svg : ImageFormat::Pdf;
    const ScenePlot plot(16, orbit(1'000'000, 400), {true, true, false});
    const QString file = path(type == ImageFormat::Svg ? "o.svg" : "o.pdf");
    VERIFY_OK(plot.write(file, type));
    VERIFY_OK(plot.write(path("o.png"), ImageFormat::Png));
    const qint64 size = QFileInfo(file).size();
    QVERIFY2(size <= 5'000'000, qPrintable(QString::number(size)));
    if (!haveRenderers())
        QSKIP("rsvg-convert or pdftoppm is not installed");
    QString error;
    const QImage shown = type == ImageFormat::Svg ? renderedSvg(file, &error) : renderedPdf(file, 72, &error);
    QCOMPARE(error, QString());
    const QImage picture(path("o.png"));
    QCOMPARE(shown.size(), picture.size());
    // Both show the same ring of dots. The file's dots are round and half a pixel off the
    // picture's grid (a pixel's centre is its coordinate there), so their edges may move by a
    // pixel: a pixel counts as differing when the other picture has nothing like it that near.
    const auto dottedAt = [](const QImage& image, int x, int y) {
        return image.rect().contains(x, y) && inkOf(image.pixel(x, y), black) > 0.5;
    };
    const auto dottedNear = [&](const QImage& image, int x, int y, bool dotted) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (dottedAt(image, x + dx, y + dy) == dotted)
                    return true;
        return false;
    };
    int dotted = 0;
    int differing = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const bool inPicture = dottedAt(picture, x, y);
            dotted += inPicture;
            differing += !dottedNear(shown, x, y, inPicture);
        }
    QVERIFY(dotted > 10'000);
    QVERIFY2(differing < dotted / 200, qPrintable(QStringLiteral("%1 of %2").arg(differing).arg(dotted)));
}

QTEST_MAIN(TestVectorExport)
#include "tst_vectorexport.moc"
