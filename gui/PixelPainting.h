#pragma once

#include "graphics/Picture.h"

#include <QImage>
#include <memory>

class Graphics;

// A picture's pixels as an image, without copying them, at the picture's device pixel ratio: to
// read, save or draw them. The image never writes to the picture; changing it makes it a copy.
QImage ImageOf(const Picture& picture);

// QPainter on a picture's pixels, for what the picture's own rasteriser leaves to the platform:
// its text, antialiased, and copies of other pictures. Every desktop picture is made with it.
std::unique_ptr<Graphics> PaintPixels(PixelBuffer& pixels);
