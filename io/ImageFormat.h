#pragma once

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

// The picture files a plot can be written as: a PNG of pixels, or an SVG or a PDF in which
// lines and text stay lines and text. Plain C++, so that a command-line parser can name them.
enum class ImageFormat { Png, Svg, Pdf };

// The animations a run can be recorded as: MP4 (H.264), which slide programs and browsers play,
// WebM (VP9), or an animated GIF for places that take nothing else.
enum class AnimationFormat { Mp4, WebM, Gif };

// Whether a file name ends in suffix, written in lower case, in any case.
inline bool hasSuffix(std::string_view path, std::string_view suffix)
{
    return path.size() > suffix.size()
           && std::equal(suffix.rbegin(), suffix.rend(), path.rbegin(),
                         [](char s, char p) { return s == std::tolower(static_cast<unsigned char>(p)); });
}

// The format a file name asks for by its suffix (".png", ".svg", ".pdf", in any case), or none.
inline std::optional<ImageFormat> imageFormatOf(std::string_view path)
{
    const auto endsWith = [path](std::string_view suffix) { return hasSuffix(path, suffix); };
    if (endsWith(".png"))
        return ImageFormat::Png;
    if (endsWith(".svg"))
        return ImageFormat::Svg;
    if (endsWith(".pdf"))
        return ImageFormat::Pdf;
    return std::nullopt;
}

// The same for animations: ".mp4", ".webm", ".gif".
inline std::optional<AnimationFormat> animationFormatOf(std::string_view path)
{
    if (hasSuffix(path, ".mp4"))
        return AnimationFormat::Mp4;
    if (hasSuffix(path, ".webm"))
        return AnimationFormat::WebM;
    if (hasSuffix(path, ".gif"))
        return AnimationFormat::Gif;
    return std::nullopt;
}
