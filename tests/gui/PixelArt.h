#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <QtTest>

// Pictures as text, one line per row: '#' for a pixel that is not white, '.' for white. Expected
// pictures in the tests are written the same way, so that a failure shows the two side by side.
inline QString PixelArt(const QImage& image)
{
    QStringList rows;
    for (int y = 0; y < image.height(); ++y) {
        QString row;
        for (int x = 0; x < image.width(); ++x)
            row += image.pixel(x, y) == qRgb(255, 255, 255) ? QLatin1Char('.') : QLatin1Char('#');
        rows << row;
    }
    return rows.join(QLatin1Char('\n'));
}

// Saves image, scaled up so that single pixels can be seen, into the folder the tests write to.
inline void SaveForReview(const QImage& image, const QString& name, int zoom = 8)
{
    const QString folder = qEnvironmentVariable("QUILLON_TEST_OUTPUT");
    if (folder.isEmpty())
        return;
    image.scaled(image.size() * zoom, Qt::KeepAspectRatio, Qt::FastTransformation)
        .save(folder + QLatin1Char('/') + name + QLatin1String(".png"));
}
