#pragma once

#include "graphics/PixelBuffer.h"
#include "io/ImageFormat.h"
#include "io/Result.h"

#include <memory>
#include <optional>
#include <string>

// An animation written frame by frame through FFmpeg's encoders: MP4 (H.264, which slide
// programs and browsers play), WebM (VP9) or an animated GIF, chosen by the path's suffix. The
// frames go to a file beside the path, which takes the path's name only once the last frame and
// the container's index are written: a failed or abandoned animation leaves no partial file and
// an earlier one in place.
class VideoFile {
public:
    // Opens an animation of frames width × height (even numbers: the video formats halve the
    // colour planes) at fps frames a second, or says why it cannot.
    static Result<std::unique_ptr<VideoFile>> open(const std::string& path, int width, int height, int fps);
    ~VideoFile();
    VideoFile(const VideoFile&) = delete;
    VideoFile& operator=(const VideoFile&) = delete;

    // Adds a frame: the picture's pixels, 0xffRRGGBB, the animation's size of them from the top
    // left (a picture drawn at a fractional scale may come out a pixel larger).
    Result<void> add(const PixelBuffer& frame);
    // Writes what the encoder still holds and the container's end, and puts the file in place.
    Result<void> finish();

private:
    struct Codec;
    explicit VideoFile(std::unique_ptr<Codec> codec);
    Result<void> drain();

    std::unique_ptr<Codec> m_codec;
};
