// What a class reads off a saved plot with the special orbits on: each label beside its own
// circle (touching it, or at the end of a leader line), nearer to it than to any other circle,
// and over none of the orbits' dots, for a table of starts, spins, kept orbits and text sizes.
// Judged from the SVG file alone, as a reader's viewer would show it.
#include "WindowTest.h"

#include "window/PlotFiles.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QRectF>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <set>

namespace {

struct SvgCircle {
    QPointF centre;
    double r;
    QString colour;
};

struct SvgText {
    QString text;
    QString colour;
    QRectF box;
};

struct SvgLine {
    QPointF from;
    QPointF to;
    QString colour;
};

// The shapes of a saved plot: the dashed special circles, the filled ones (the horizon and the
// dots), the texts with their boxes measured in their own font, and the lines of two points.
struct SvgPlot {
    std::vector<SvgCircle> dashed;
    std::vector<SvgCircle> filled;
    std::vector<SvgText> texts;
    std::vector<SvgLine> lines;
};

SvgPlot readSvg(const QByteArray& svg)
{
    SvgPlot plot;
    QXmlStreamReader xml(svg);
    QString stroke, fill;
    bool dashes = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == u"g") {
            stroke = a.value("stroke").toString();
            fill = a.value("fill").toString();
            dashes = a.hasAttribute("stroke-dasharray");
        } else if (xml.name() == u"circle") {
            const SvgCircle c{{a.value("cx").toDouble(), a.value("cy").toDouble()},
                              a.value("r").toDouble(),
                              dashes ? stroke : fill};
            (dashes ? plot.dashed : plot.filled).push_back(c);
        } else if (xml.name() == u"polyline") {
            const QStringList points = a.value("points").toString().simplified().split(' ');
            if (points.size() == 2) {
                const auto at = [](const QString& p) {
                    const QStringList xy = p.split(',');
                    return QPointF(xy.value(0).toDouble(), xy.value(1).toDouble());
                };
                plot.lines.push_back({at(points[0]), at(points[1]), stroke});
            }
        } else if (xml.name() == u"text") {
            QFont font(a.value("font-family").toString());
            font.setPixelSize(int(a.value("font-size").toDouble()));
            const QFontMetricsF metrics(font);
            const QPointF at(a.value("x").toDouble(), a.value("y").toDouble());
            const QString colour = a.value("fill").toString();
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            plot.texts.push_back({text, colour,
                                  QRectF(at.x(), at.y() - metrics.ascent(), metrics.horizontalAdvance(text),
                                         metrics.ascent() + metrics.descent())});
        }
    }
    return plot;
}

// How far box lies from the circle's line; 0 when the line passes through it.
double distance(const SvgCircle& c, const QRectF& box)
{
    const double nx = std::clamp(c.centre.x(), box.left(), box.right()) - c.centre.x();
    const double ny = std::clamp(c.centre.y(), box.top(), box.bottom()) - c.centre.y();
    const double fx = std::max(std::abs(box.left() - c.centre.x()), std::abs(box.right() - c.centre.x()));
    const double fy = std::max(std::abs(box.top() - c.centre.y()), std::abs(box.bottom() - c.centre.y()));
    const double nearest = std::hypot(nx, ny);
    const double farthest = std::hypot(fx, fy);
    if (nearest > c.r)
        return nearest - c.r;
    if (farthest < c.r)
        return c.r - farthest;
    return 0;
}

bool overlaps(const SvgCircle& dot, const QRectF& box)
{
    const double nx = std::clamp(dot.centre.x(), box.left(), box.right()) - dot.centre.x();
    const double ny = std::clamp(dot.centre.y(), box.top(), box.bottom()) - dot.centre.y();
    return std::hypot(nx, ny) < dot.r;
}

// The circle a label's name stands for: of its colour, the smaller for "pro", the larger for
// "retro", the only one otherwise.
const SvgCircle* named(const std::vector<SvgCircle>& circles, const QString& colour, const QString& name)
{
    std::vector<const SvgCircle*> ofColour;
    for (const SvgCircle& c : circles)
        if (c.colour == colour)
            ofColour.push_back(&c);
    if (ofColour.empty())
        return nullptr;
    const auto smaller = [](const SvgCircle* a, const SvgCircle* b) { return a->r < b->r; };
    if (name.endsWith(QLatin1String(" retro")))
        return *std::max_element(ofColour.begin(), ofColour.end(), smaller);
    return *std::min_element(ofColour.begin(), ofColour.end(), smaller);
}

const QMap<QString, QString> kindColours{
    {"ISCO", "#1e6ee6"}, {"photon orbit", "#e67800"}, {"ergosphere", "#aa46c8"}};

QString colourOfName(const QString& name)
{
    for (auto it = kindColours.begin(); it != kindColours.end(); ++it)
        if (name.startsWith(it.key()))
            return it.value();
    return {};
}

// The few pixels a label may lie from its circle: two clear, up to 2 sqrt 2 at a corner, half a
// pixel of search and a pixel of the file's text measure.
constexpr double touching = 4.5;

} // namespace

Q_DECLARE_METATYPE(OverlayChoice)

class TestLabelClearance : public WindowTest<WindowFixture> {
    Q_OBJECT

private slots:
    void labelsBesideTheirCircles_data();
    void labelsBesideTheirCircles();
};

void TestLabelClearance::labelsBesideTheirCircles_data()
{
    QTest::addColumn<double>("spin");
    QTest::addColumn<double>("omFrac");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<double>("scale");
    for (const double spin : {0.0, 0.5, 0.9, 0.99})
        for (const double omFrac : {0.9, -0.9})
            for (const bool kept : {false, true})
                for (const double scale : {1.0, 2.0, 3.0})
                    QTest::addRow("a %g, %s, %s, %gx", spin, omFrac > 0 ? "prograde" : "retrograde",
                                  kept ? "kept orbit" : "alone", scale)
                        << spin << omFrac << kept << scale;
}

void TestLabelClearance::labelsBesideTheirCircles()
{
    QFETCH(double, spin);
    QFETCH(double, omFrac);
    QFETCH(bool, kept);
    QFETCH(double, scale);
    w().setOverlays({true, true, false});
    const auto run = [&](double fraction) {
        OrbitStart start;
        start.r0 = 15;
        start.omFrac = fraction;
        start.spin = spin;
        start.tdiv = 200;
        w().applyStart(start);
        w().PBReset()->click();
        for (int i = 0; i < 10; ++i)
            w().PB100()->click();
    };
    if (kept) {
        run(omFrac * 0.8);
        w().keepForComparison();
    }
    run(omFrac);
    graph().setPlotScale(scale);

    QTemporaryDir folder;
    const QString file = folder.filePath("plot.svg");
    rec().saveDialog = [file](const QString&, const QString&, const QStringList&, const QString&) {
        return std::optional<SaveChoice>(SaveChoice{file.toStdString(), {}});
    };
    PlotFiles::saveImage(graph(), "Save", "plot.svg");
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const SvgPlot plot = readSvg(saved.readAll());
    QVERIFY(!plot.dashed.empty());
    std::vector<SvgCircle> horizon; // a line too, which carries no label
    std::vector<SvgCircle> dots;
    for (const SvgCircle& c : plot.filled)
        (c.r > 6 ? horizon : dots).push_back(c);
    QVERIFY(dots.size() > 10); // a retrograde start at a 0.99 falls in within a few dozen steps

    std::set<const SvgCircle*> namedCircles;
    for (const SvgText& text : plot.texts) {
        const QStringList names = text.text.split(QStringLiteral(", "));
        if (colourOfName(names.front()).isEmpty())
            continue; // not a special orbit's label
        const QString what = text.text + QStringLiteral(" at ") + QString::number(text.box.x()) + ","
                             + QString::number(text.box.y());
        std::vector<const SvgCircle*> own;
        for (const QString& name : names) {
            const SvgCircle* c = named(plot.dashed, colourOfName(name), name);
            QVERIFY2(c, qPrintable(what + ": no circle for " + name));
            own.push_back(c);
            namedCircles.insert(c);
        }
        for (const SvgCircle& dot : dots)
            QVERIFY2(!overlaps(dot, text.box), qPrintable(what + ": over a dot"));
        double nearest = 1e9;
        for (const SvgCircle* c : own)
            nearest = std::min(nearest, distance(*c, text.box));
        const bool leader = std::any_of(plot.lines.begin(), plot.lines.end(), [&](const SvgLine& l) {
            return text.box.adjusted(-1, -1, 1, 1).contains(l.to)
                   && std::any_of(own.begin(), own.end(), [&](const SvgCircle* c) {
                          return std::abs(std::hypot(l.from.x() - c->centre.x(), l.from.y() - c->centre.y())
                                          - c->r)
                                 < 1.5;
                      });
        });
        if (leader)
            continue;
        QVERIFY2(nearest <= touching,
                 qPrintable(what + ": " + QString::number(nearest) + " from its circle"));
        for (const SvgCircle& other : horizon)
            QVERIFY2(distance(other, text.box) > nearest, qPrintable(what + ": nearer the horizon"));
        for (const SvgCircle& other : plot.dashed)
            if (std::none_of(own.begin(), own.end(), [&](const SvgCircle* c) { return c->r == other.r; }))
                QVERIFY2(distance(other, text.box) > nearest,
                         qPrintable(what + ": nearer the circle of radius " + QString::number(other.r)));
    }
    QString all;
    for (const SvgText& t : plot.texts)
        all += t.text + "|";
    if (scale == 3 && spin != 0) // the Schwarzschild circles' two labels still fit beside them
        QEXPECT_FAIL("", "at 3x the orbit fills the frame: labels outside the frame are still to come",
                     Continue);
    QVERIFY2(
        namedCircles.size() == plot.dashed.size(),
        qPrintable("a circle without a label: " + all)); // every circle named, alone or with its neighbours
}

QTEST_MAIN(TestLabelClearance)
#include "tst_labelclearance.moc"
