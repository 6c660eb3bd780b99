#pragma once

#include "gui/ImageFormat.h"
#include "gui/PainterGraphics.h"

#include <memory>

class QIODevice;

// A drawing context whose drawing becomes a picture file covering width x height units: a PNG
// drawn at scale pixels a unit (drawn at that resolution, not enlarged afterwards), or an SVG or a
// one-page PDF of that size in points, where lines and text stay lines and text. Lines are one
// unit wide, as they are one pixel wide on a picture. Nothing reaches the device before finish().
class ImageTarget : public PainterGraphics {
public:
    // Null when the drawing surface cannot be made (a PNG too large to allocate). The scale
    // applies to PNG only; device must outlive the target.
    static std::unique_ptr<ImageTarget> create(ImageFormat format, QIODevice& device,
                                               Integer width, Integer height, int scale = 1);

    // Ends the drawing and writes the file to the device; false when writing failed. Call once.
    virtual bool finish() = 0;

protected:
    ImageTarget() = default;
    // Ends the painter, so that the device holds all that was drawn. Each target calls it in its
    // destructor too: the painter is the base's and would otherwise outlive the target's device.
    void endDrawing();
};
