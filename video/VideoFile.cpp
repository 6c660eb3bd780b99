#include "video/VideoFile.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/imgutils.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

std::string reason(int error)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, text, sizeof text);
    return text;
}

// What each format is written with: its container, its encoder and the pixels that takes.
struct FormatChoice {
    const char* container;
    const char* encoder;
    AVPixelFormat pixels;
};

FormatChoice choiceOf(AnimationFormat format)
{
    switch (format) {
    case AnimationFormat::Mp4: return {"mp4", "libx264", AV_PIX_FMT_YUV420P};
    case AnimationFormat::WebM: return {"webm", "libvpx-vp9", AV_PIX_FMT_YUV420P};
    case AnimationFormat::Gif: break;
    }
    return {"gif", "gif", AV_PIX_FMT_PAL8};
}

// A GIF's 256 colours: the 6 x 6 x 6 cube of web colours and 40 more greys between them, for
// the plot is mostly greys (its grid, the frame, the horizon) with a few colours; FFmpeg's own
// 8-bit colours would tint the grid.
constexpr int cubeColours = 216;
constexpr int greys = 40;

std::uint32_t paletteColour(int index)
{
    if (index < cubeColours) {
        const int r = index / 36, g = index / 6 % 6, b = index % 6;
        return 0xff000000u | std::uint32_t(r * 51) << 16 | std::uint32_t(g * 51) << 8 | std::uint32_t(b * 51);
    }
    const std::uint32_t level = std::uint32_t((index - cubeColours + 1) * 255 / (greys + 1));
    return 0xff000000u | level << 16 | level << 8 | level;
}

// The palette's nearest colour to one pixel: a grey to the nearest grey of either kind, any
// other colour to the cube's nearest corner.
std::uint8_t paletteIndex(Pixel pixel)
{
    const int r = int(pixel >> 16 & 0xff), g = int(pixel >> 8 & 0xff), b = int(pixel & 0xff);
    if (r == g && g == b) {
        const int cube = (r + 25) / 51;
        const int fine = std::clamp((r * (greys + 1) + 127) / 255 - 1, 0, greys - 1);
        const int fineLevel = (fine + 1) * 255 / (greys + 1);
        return std::abs(fineLevel - r) < std::abs(cube * 51 - r) ? std::uint8_t(cubeColours + fine)
                                                                 : std::uint8_t(cube * 43);
    }
    return std::uint8_t((r + 25) / 51 * 36 + (g + 25) / 51 * 6 + (b + 25) / 51);
}

} // namespace

// FFmpeg's objects for one file, freed in reverse order, however the writing ends.
struct VideoFile::Codec {
    std::string path;
    std::string partial; // where the frames go until the file is whole
    AVFormatContext* container = nullptr;
    AVCodecContext* encoder = nullptr;
    AVStream* stream = nullptr;
    SwsContext* converter = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    std::int64_t frames = 0;
    bool started = false; // the container's header is written
    bool finished = false;

    ~Codec()
    {
        // An abandoned file is ended too before it goes, or a muxer keeps the packet it holds back
        // (the GIF muxer holds one for each frame's delay).
        if (started && !finished)
            av_write_trailer(container);
        av_packet_free(&packet);
        av_frame_free(&frame);
        sws_freeContext(converter);
        avcodec_free_context(&encoder);
        if (container) {
            if (container->pb)
                avio_closep(&container->pb);
            avformat_free_context(container);
        }
        if (!finished)
            std::remove(partial.c_str());
    }
};

VideoFile::VideoFile(std::unique_ptr<Codec> codec) : m_codec(std::move(codec)) {}
VideoFile::~VideoFile() = default;

Result<std::unique_ptr<VideoFile>> VideoFile::open(const std::string& path, int width, int height, int fps)
{
    const std::optional<AnimationFormat> format = animationFormatOf(path);
    if (!format)
        return Failure{"an animation is an .mp4, .webm or .gif file"};
    if (width <= 0 || height <= 0 || width % 2 || height % 2)
        return Failure{"an animation's frame needs an even width and height"};
    // The encoders' own reports (x264's statistics of every file) are not the user's business: only
    // their errors, which the failure's message carries too.
    av_log_set_level(AV_LOG_ERROR);
    const FormatChoice choice = choiceOf(*format);
    auto c = std::make_unique<Codec>();
    c->path = path;
    c->partial = path + ".part";
    const AVCodec* encoder = avcodec_find_encoder_by_name(choice.encoder);
    if (!encoder)
        return Failure{std::string("this system's FFmpeg has no ") + choice.encoder + " encoder"};
    if (int error =
            avformat_alloc_output_context2(&c->container, nullptr, choice.container, c->partial.c_str());
        error < 0)
        return Failure{reason(error)};
    c->stream = avformat_new_stream(c->container, nullptr);
    c->encoder = avcodec_alloc_context3(encoder);
    c->frame = av_frame_alloc();
    c->packet = av_packet_alloc();
    if (!c->stream || !c->encoder || !c->frame || !c->packet)
        return Failure{"not enough memory for the animation"};
    c->encoder->width = width;
    c->encoder->height = height;
    c->encoder->time_base = AVRational{1, fps};
    c->encoder->framerate = AVRational{fps, 1};
    c->encoder->pix_fmt = choice.pixels;
    c->encoder->gop_size = fps;
    if (*format == AnimationFormat::Mp4)
        av_opt_set(c->encoder->priv_data, "preset", "medium", 0);
    if (c->container->oformat->flags & AVFMT_GLOBALHEADER)
        c->encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (int error = avcodec_open2(c->encoder, encoder, nullptr); error < 0)
        return Failure{reason(error)};
    if (int error = avcodec_parameters_from_context(c->stream->codecpar, c->encoder); error < 0)
        return Failure{reason(error)};
    c->stream->time_base = c->encoder->time_base;
    c->frame->format = choice.pixels;
    c->frame->width = width;
    c->frame->height = height;
    if (int error = av_frame_get_buffer(c->frame, 0); error < 0)
        return Failure{reason(error)};
    // The picture's 0xffRRGGBB words are B, G, R, 255 in memory on the little-endian machines the
    // program runs on.
    if (choice.pixels != AV_PIX_FMT_PAL8) {
        c->converter = sws_getContext(width, height, AV_PIX_FMT_BGR0, width, height, choice.pixels,
                                      SWS_BICUBIC, nullptr, nullptr, nullptr);
        if (!c->converter)
            return Failure{"FFmpeg cannot convert the frames for this format"};
    }
    if (int error = avio_open(&c->container->pb, c->partial.c_str(), AVIO_FLAG_WRITE); error < 0)
        return Failure{c->partial + ": " + reason(error)};
    if (int error = avformat_write_header(c->container, nullptr); error < 0)
        return Failure{reason(error)};
    c->started = true;
    return std::unique_ptr<VideoFile>(new VideoFile(std::move(c)));
}

Result<void> VideoFile::add(const PixelBuffer& picture)
{
    Codec& c = *m_codec;
    const int width = c.encoder->width;
    const int height = c.encoder->height;
    if (picture.width() < width || picture.height() < height)
        return Failure{"a frame smaller than the animation's"};
    if (int error = av_frame_make_writable(c.frame); error < 0)
        return Failure{reason(error)};
    if (c.encoder->pix_fmt == AV_PIX_FMT_PAL8) {
        for (int y = 0; y < height; ++y) {
            const Pixel* row = picture.row(y);
            std::uint8_t* out = c.frame->data[0] + std::ptrdiff_t(y) * c.frame->linesize[0];
            for (int x = 0; x < width; ++x)
                out[x] = paletteIndex(row[x]);
        }
        auto* palette = reinterpret_cast<std::uint32_t*>(c.frame->data[1]);
        for (int i = 0; i < 256; ++i)
            palette[i] = paletteColour(i);
    } else {
        const auto* source = reinterpret_cast<const std::uint8_t*>(picture.row(0));
        const std::uint8_t* planes[] = {source};
        const int strides[] = {int(picture.width() * sizeof(Pixel))};
        sws_scale(c.converter, planes, strides, 0, height, c.frame->data, c.frame->linesize);
    }
    c.frame->pts = c.frames++;
    if (int error = avcodec_send_frame(c.encoder, c.frame); error < 0)
        return Failure{reason(error)};
    return drain();
}

// Writes the packets the encoder has ready: after the last frame, all it still holds.
Result<void> VideoFile::drain()
{
    Codec& c = *m_codec;
    for (;;) {
        const int got = avcodec_receive_packet(c.encoder, c.packet);
        if (got == AVERROR(EAGAIN) || got == AVERROR_EOF)
            return {};
        if (got < 0)
            return Failure{reason(got)};
        av_packet_rescale_ts(c.packet, c.encoder->time_base, c.stream->time_base);
        c.packet->stream_index = c.stream->index;
        if (int error = av_interleaved_write_frame(c.container, c.packet); error < 0)
            return Failure{c.path + ": " + reason(error)};
    }
}

Result<void> VideoFile::finish()
{
    Codec& c = *m_codec;
    if (int error = avcodec_send_frame(c.encoder, nullptr); error < 0)
        return Failure{reason(error)};
    if (Result<void> sent = drain(); !sent.ok())
        return sent;
    if (int error = av_write_trailer(c.container); error < 0)
        return Failure{c.path + ": " + reason(error)};
    if (int error = avio_closep(&c.container->pb); error < 0)
        return Failure{c.path + ": " + reason(error)};
    if (std::rename(c.partial.c_str(), c.path.c_str()) != 0)
        return Failure{c.path + ": the finished animation could not take its name"};
    c.finished = true;
    return {};
}
