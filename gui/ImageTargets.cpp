#include "gui/ImageTargets.h"

#include <QIODevice>
#include <QImage>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <limits>

namespace {

// Pixels of the plot's picture, drawn scale times larger in each direction.
class PngTarget : public ImageTarget {
public:
    PngTarget(QIODevice& device, QImage image, int scale) : m_device(device), m_image(std::move(image))
    {
        m_image.fill(Qt::white);
        begin(&m_image);
        setLineWidth(1);
        painter().scale(scale, scale);
    }
    ~PngTarget() override { endDrawing(); }
    bool finish() override
    {
        endDrawing();
        return m_image.save(&m_device, "PNG");
    }

private:
    QIODevice& m_device;
    QImage m_image;
};

// One SVG drawing of width x height user units.
class SvgTarget : public ImageTarget {
public:
    SvgTarget(QIODevice& device, Integer width, Integer height)
    {
        const QSize size(static_cast<int>(width), static_cast<int>(height));
        m_svg.setOutputDevice(&device);
        m_svg.setSize(size);
        m_svg.setViewBox(QRect(QPoint(0, 0), size));
        m_svg.setTitle(QStringLiteral("Quillon plot"));
        begin(&m_svg);
        setLineWidth(1);
    }
    ~SvgTarget() override { endDrawing(); }
    bool finish() override
    {
        endDrawing();
        return true; // a failed write shows on the device, which the caller commits
    }

private:
    QSvgGenerator m_svg;
};

// One PDF page of width x height points, one unit a point.
class PdfTarget : public ImageTarget {
public:
    PdfTarget(QIODevice& device, Integer width, Integer height) : m_pdf(&device)
    {
        constexpr int pointsPerInch = 72;
        m_pdf.setResolution(pointsPerInch);
        m_pdf.setPageSize(QPageSize(QSizeF(static_cast<double>(width), static_cast<double>(height)),
                                    QPageSize::Point, QString(), QPageSize::ExactMatch));
        m_pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        m_pdf.setCreator(QStringLiteral("Quillon"));
        m_pdf.setTitle(QStringLiteral("Quillon plot"));
        begin(&m_pdf);
        setLineWidth(1);
    }
    ~PdfTarget() override { endDrawing(); }
    bool finish() override
    {
        endDrawing();
        return true; // as for SVG: the device reports a failed write
    }

private:
    QPdfWriter m_pdf;
};

} // namespace

void ImageTarget::endDrawing()
{
    if (painter().isActive())
        painter().end();
}

std::unique_ptr<ImageTarget> ImageTarget::create(ImageFormat format, QIODevice& device,
                                                 Integer width, Integer height, int scale)
{
    if (width < 1 || height < 1 || scale < 1)
        return nullptr;
    switch (format) {
    case ImageFormat::Png: {
        // QImage refuses what it cannot allocate, and sides beyond int: a null image.
        const Integer w = width * scale;
        const Integer h = height * scale;
        QImage image;
        if (w <= std::numeric_limits<int>::max() && h <= std::numeric_limits<int>::max())
            image = QImage(static_cast<int>(w), static_cast<int>(h), QImage::Format_RGB32);
        if (image.isNull())
            return nullptr;
        return std::make_unique<PngTarget>(device, std::move(image), scale);
    }
    case ImageFormat::Svg:
        return std::make_unique<SvgTarget>(device, width, height);
    case ImageFormat::Pdf:
        return std::make_unique<PdfTarget>(device, width, height);
    }
    return nullptr;
}
