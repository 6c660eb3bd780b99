#pragma once

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

// The picture files a plot can be written as: a PNG of pixels, or an SVG or a PDF in which
// lines and text stay lines and text. Plain C++, so that a command-line parser can name them.
enum class ImageFormat { Png, Svg, Pdf };

// The format a file name asks for by its suffix (".png", ".svg", ".pdf", in any case), or none.
inline std::optional<ImageFormat> imageFormatOf(std::string_view path)
{
    const auto endsWith = [path](std::string_view suffix) {
        return path.size() > suffix.size()
               && std::equal(suffix.rbegin(), suffix.rend(), path.rbegin(),
                             [](char s, char p) { return s == std::tolower(static_cast<unsigned char>(p)); });
    };
    if (endsWith(".png"))
        return ImageFormat::Png;
    if (endsWith(".svg"))
        return ImageFormat::Svg;
    if (endsWith(".pdf"))
        return ImageFormat::Pdf;
    return std::nullopt;
}
