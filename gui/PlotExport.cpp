#include "gui/PlotExport.h"

#include "gui/PainterGraphics.h"
#include "gui/Picture.h"

#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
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
    Type type;
    int scale;
};

const std::array<Filter, 5> filterTable{{
    {"PNG picture, plot size (*.png)", Type::Png, 1},
    {"PNG picture, 2x (*.png)", Type::Png, 2},
    {"PNG picture, 4x (*.png)", Type::Png, 4},
    {"SVG drawing (*.svg)", Type::Svg, 1},
    {"PDF document (*.pdf)", Type::Pdf, 1},
}};

QString suffixOf(Type type)
{
    switch (type) {
    case Type::Svg: return QStringLiteral("svg");
    case Type::Pdf: return QStringLiteral("pdf");
    case Type::Png: break;
    }
    return QStringLiteral("png");
}

std::optional<Type> typeOfSuffix(const QString& suffix)
{
    for (Type type : {Type::Png, Type::Svg, Type::Pdf})
        if (suffix.compare(suffixOf(type), Qt::CaseInsensitive) == 0)
            return type;
    return std::nullopt;
}

// PDF's unit, and the plot's: one plot pixel is one point on the page.
constexpr double pointsPerInch = 72;

void writeSvg(QIODevice& file, Integer width, Integer height, const Draw& draw)
{
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(QSize(int(width), int(height)));
    svg.setViewBox(QRect(0, 0, int(width), int(height)));
    svg.setTitle(QStringLiteral("Quillon plot"));
    ScaledGraphics g(&svg, 1);
    draw(g);
}

void writePdf(QIODevice& file, Integer width, Integer height, const Draw& draw)
{
    QPdfWriter pdf(&file);
    pdf.setCreator(QStringLiteral("Quillon"));
    pdf.setTitle(QStringLiteral("Quillon plot"));
    pdf.setPageSize(QPageSize(QSizeF(double(width), double(height)), QPageSize::Point, QString(),
                              QPageSize::ExactMatch));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    ScaledGraphics g(&pdf, pdf.resolution() / pointsPerInch);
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

Target targetFor(const QString& path, const QString& filter)
{
    const auto chosen = std::find_if(filterTable.begin(), filterTable.end(), [&](const Filter& f) {
        return filter == QLatin1String(f.text);
    });
    const Filter& f = chosen == filterTable.end() ? filterTable.front() : *chosen;
    if (const std::optional<Type> named = typeOfSuffix(QFileInfo(path).suffix()))
        return {path, *named, *named == Type::Png && f.type == Type::Png ? f.scale : 1};
    return {path + QLatin1Char('.') + suffixOf(f.type), f.type, f.scale};
}

QImage render(Integer width, Integer height, double scale, const Draw& draw)
{
    // At the plot's own size, the screen's picture: the same pixels, the same round dots.
    if (scale == 1) {
        Picture picture(width, height);
        if (!picture.isValid())
            return {};
        draw(*picture.graphics());
        return picture.image().copy();
    }
    QImage image(int(std::ceil(double(width) * scale)), int(std::ceil(double(height) * scale)),
                 QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.fill(Qt::white);
    ScaledGraphics g(&image, scale);
    draw(g);
    return image;
}

QString write(const Target& target, Integer width, Integer height, const Draw& draw)
{
    QSaveFile file(target.path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    switch (target.type) {
    case Type::Png: {
        const QImage image = render(width, height, target.scale, draw);
        if (image.isNull() || !image.save(&file, "PNG")) {
            file.cancelWriting();
            return image.isNull() ? QStringLiteral("the picture does not fit in memory")
                                  : QStringLiteral("the picture could not be encoded");
        }
        break;
    }
    case Type::Svg: writeSvg(file, width, height, draw); break;
    case Type::Pdf: writePdf(file, width, height, draw); break;
    }
    // A failed write has left its reason behind; commit then removes the partial file.
    const QString error = file.error() == QFileDevice::NoError ? QString() : file.errorString();
    if (!file.commit())
        return error.isEmpty() ? file.errorString() : error;
    return {};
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
    QGuiApplication::clipboard()->setMimeData(data.release());
}

} // namespace PlotExport
