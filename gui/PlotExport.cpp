/*
 * Turns a plot's drawing callback into PNG, SVG or PDF output, or puts a finished image on the
 * clipboard. targetFor() settles path, type and scale by looking the dialog's filter text up in
 * filterTable. write() then opens a WholeFile and passes it to encode(), which goes through
 * render() for PNG and through writeSvg() or writePdf() for vectors. The callback runs once for
 * each encoding, before the call returns.
 */
#include "gui/PlotExport.h"

#include "graphics/Picture.h"
#include "gui/PainterGraphics.h"
#include "gui/PixelPainting.h"
#include "gui/VectorFileGraphics.h"
#include "gui/WholeFile.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace PlotExport {

namespace {

// A context that draws plot pixels onto any paint device at scale device pixels each.
class ScaledGraphics : public PainterGraphics {
public:
    ScaledGraphics(QPaintDevice* device, double scale) { beginScaled(device, scale); }
};

struct Filter {
    const char* text;
    ImageFormat type;
    int scale;
};

// targetFor() finds an entry by its exact text and falls back to the first one, so both the
// wording and the first place matter.
const std::array<Filter, 5> filterTable{{
    {"PNG picture, plot size (*.png)", ImageFormat::Png, 1},
    {"PNG picture, 2x (*.png)", ImageFormat::Png, 2},
    {"PNG picture, 4x (*.png)", ImageFormat::Png, 4},
    {"SVG drawing (*.svg)", ImageFormat::Svg, 1},
    {"PDF document (*.pdf)", ImageFormat::Pdf, 1},
}};

QString suffixOf(ImageFormat type)
{
    switch (type) {
    case ImageFormat::Svg: return QStringLiteral("svg");
    case ImageFormat::Pdf: return QStringLiteral("pdf");
    case ImageFormat::Png: break;
    }
    return QStringLiteral("png");
}

// PDF's unit, and the plot's: one plot pixel is one point on the page.
constexpr double pointsPerInch = 72;

// The generator states an SVG's size in millimetres, which viewers turn into more pixels than
// were asked for (894 for 670 at 96 dpi): the file is to open at the plot's own size.
QByteArray withSizeInPixels(QByteArray svg, QSize size)
{
    static const QRegularExpression millimetres(QStringLiteral(R"(width="[^"]*" height="[^"]*")"));
    const qsizetype header = svg.indexOf("<svg");
    // Only the opening svg tag is searched, so width and height attributes of elements further
    // down stay as they are.
    const QString opening = QString::fromUtf8(svg.mid(header, svg.indexOf('>', header) - header));
    const QRegularExpressionMatch m = millimetres.match(opening);
    if (header < 0 || !m.hasMatch())
        return svg;
    const QByteArray pixels =
        QStringLiteral(R"(width="%1px" height="%2px")").arg(size.width()).arg(size.height()).toUtf8();
    return svg.replace(header + m.capturedStart(), m.capturedLength(), pixels);
}

void writeSvg(QIODevice& file, QSizeF size, double unit, const Draw& draw)
{
    // The drawing is gathered in memory because its header is changed before the bytes go to the
    // file.
    QByteArray text;
    QBuffer buffer(&text);
    const QSize whole = size.toSize();
    {
        // This block ends the context first and the generator after it, so the SVG is complete in
        // text before it is read below.
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(whole);
        svg.setViewBox(QRect(QPoint(0, 0), whole));
        svg.setTitle(QCoreApplication::translate("PlotExport", "Quillon plot"));
        VectorFileGraphics g(&svg, unit);
        draw(g);
    }
    file.write(withSizeInPixels(std::move(text), whole));
}

void writePdf(QIODevice& file, QSizeF size, double unit, const Draw& draw)
{
    QPdfWriter pdf(&file);
    pdf.setCreator(QStringLiteral("Quillon"));
    pdf.setTitle(QCoreApplication::translate("PlotExport", "Quillon plot"));
    // ExactMatch keeps Qt from swapping in a standard paper size that is merely close.
    pdf.setPageSize(QPageSize(size, QPageSize::Point, QString(), QPageSize::ExactMatch));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    // The page is already unit times the plot in points, so the drawing needs the same factor: 600
    // plot pixels at unit 1.5 make 900 points, and at 1200 dpi each plot pixel takes 1.5 * 1200 /
    // 72 = 25 device pixels, 15000 across the page.
    VectorFileGraphics g(&pdf, unit * pdf.resolution() / pointsPerInch);
    draw(g);
}

} // namespace

QStringList filters()
{
    QStringList texts;
    for (const Filter& filter : filterTable)
        texts << QLatin1String(filter.text);
    return texts;
}

// A recognised suffix beats the filter: plot.pdf under the 4x PNG filter is a PDF at scale 1,
// while plot.png there keeps 4. Any other name is kept whole and added to, so plot.v2 under the
// SVG filter becomes plot.v2.svg.
Target targetFor(const QString& path, const QString& filter)
{
    const auto chosen = std::find_if(filterTable.begin(), filterTable.end(),
                                     [&](const Filter& f) { return filter == QLatin1String(f.text); });
    const Filter& f = chosen == filterTable.end() ? filterTable.front() : *chosen;
    if (const std::optional<ImageFormat> named = imageFormatOf(path.toStdString()))
        return {path, *named, *named == ImageFormat::Png && f.type == ImageFormat::Png ? f.scale : 1};
    return {path + QLatin1Char('.') + suffixOf(f.type), f.type, f.scale};
}

QImage render(Integer width, Integer height, double scale, const Draw& draw)
{
    // The screen's own kind of picture where it can be had: the same pixel coverage, round dots
    // and lines a plot pixel thick at any scale.
    Picture picture(width, height, scale, PaintPixels);
    if (picture.isValid()) {
        draw(*picture.graphics());
        // ImageOf() only wraps the picture's pixels, which go with picture at the return, so the
        // result needs a copy of its own.
        QImage image = ImageOf(picture).copy();
        image.setDevicePixelRatio(1);
        return image;
    }
    // Beyond the scales a picture takes: QPainter at that scale.
    QImage image(int(std::ceil(double(width) * scale)), int(std::ceil(double(height) * scale)),
                 QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.fill(Qt::white);
    ScaledGraphics g(&image, scale);
    draw(g);
    return image;
}

Result<void, QString> encode(QIODevice& out, const Target& target, Integer width, Integer height, double unit,
                             const Draw& draw)
{
    const QSizeF size(std::ceil(double(width) * unit), std::ceil(double(height) * unit));
    switch (target.type) {
    case ImageFormat::Png: {
        // The factors multiply: unit 1.5 at 2x draws each plot pixel 3 device pixels wide, and
        // render() rounds the total up itself.
        const QImage image = render(width, height, unit * target.scale, draw);
        if (image.isNull())
            return Failure{QStringLiteral("the picture does not fit in memory")};
        if (!image.save(&out, "PNG"))
            return Failure{QStringLiteral("the picture could not be encoded")};
        break;
    }
    case ImageFormat::Svg: writeSvg(out, size, unit, draw); break;
    case ImageFormat::Pdf: writePdf(out, size, unit, draw); break;
    }
    return {};
}

Result<void, QString> write(const Target& target, Integer width, Integer height, double unit,
                            const Draw& draw)
{
    WholeFile file(target.path);
    if (Result<void, QString> opened = file.open(); !opened.ok())
        return opened;
    // A write the disk refused fails the encoder too: the disk's reason is the one to tell.
    if (Result<void, QString> encoded = encode(file, target, width, height, unit, draw);
        !encoded.ok() && file.reason().isEmpty()) {
        file.discard();
        return encoded;
    }
    // A failed encoding also gets here when the file holds a reason, so that the caller is told
    // that one.
    return file.commitWhole();
}

void copyToClipboard(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    auto data = std::make_unique<QMimeData>();
    data->setData(QStringLiteral("image/png"), png);
    data->setImageData(image);
    // The clipboard takes ownership of the data, hence release().
    QGuiApplication::clipboard()->setMimeData(data.release());
}

} // namespace PlotExport
