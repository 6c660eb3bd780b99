#pragma once

#include "graphics/FontMetrics.h"
#include "graphics/PixelBuffer.h"

#include <memory>

class Graphics;

// Where the page puts the shipped font files in the module's file system before the window opens
// (the same bytes it gives the canvas as web fonts).
inline constexpr const char* pageFontDirectory = "/fonts";

// The plot's text measures in the page: the font files', as on the desktop and in the trace tool,
// so that the plot is laid out to the pixel as there.
FontMetrics& PageFontMetrics();

// The page's painter for a picture's pixels (a PixelPainter): text drawn by the browser's canvas
// in the face the text is measured in and blended into the pixels in the context's colour;
// copies of other pictures by nearest pixel. Only text pixels differ from the desktop's, whose
// glyphs another rasteriser antialiases.
std::unique_ptr<Graphics> PaintCanvasText(PixelBuffer& pixels);
