#pragma once

#include "graphics/Types.h"
#include "io/ImageFormat.h"
#include "io/Result.h"

#include <QIODevice>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class Graphics;

// Getting a drawn plot out of the program: into a PNG picture at a whole multiple of its pixels,
// into vector SVG and PDF files, and onto the clipboard. The plot draws itself through the
// Graphics it is given, in its own pixels (width x height); each target scales that as it needs,
// so a 2x picture is drawn at twice the resolution, not enlarged. A plot whose pixels are larger
// than the window's (a larger plot scale) gives unit window pixels for each of its own, so the
// file shows it at the size the window does.
namespace PlotExport {

using Draw = std::function<void(Graphics&)>;

struct Target {
    QString path;
    ImageFormat type = ImageFormat::Png;
    int scale = 1; // device pixels per plot pixel, for PNG
    friend bool operator==(const Target&, const Target&) = default;
};

// The save dialog's filters, PNG at 1x first.
QStringList filters();

// The file to write for a dialog's answer: a name ending in .png, .svg or .pdf (any case) is of
// that type; any other name gets the chosen filter's type and suffix. A PNG's scale comes from
// the filter when it is a PNG filter, otherwise it is 1.
Target targetFor(const QString& path, const QString& filter);

// The plot drawn into a white picture of scale x its pixels (rounded up), as the screen's picture
// draws it.
QImage render(Integer width, Integer height, double scale, const Draw& draw);

// Writes the plot into target's file at unit x its pixels (a PNG at target.scale times that; an
// SVG in those pixels; a PDF page with one point for each), whole or not at all: it is written
// beside the file under another name and takes the file's place only once complete, so a
// failure leaves nothing behind and an older file as it was, and its message says what went
// wrong ("No space left on device").
Result<void, QString> write(const Target& target, Integer width, Integer height, double unit,
                            const Draw& draw);

// The plot encoded as write() encodes it, into out; for a file that write() cannot name.
Result<void, QString> encode(QIODevice& out, const Target& target, Integer width, Integer height, double unit,
                             const Draw& draw);

// Puts the picture on the clipboard as PNG (and as an image for programs that take one).
void copyToClipboard(const QImage& image);

} // namespace PlotExport
