/*
 * Reads animation files back through FFmpeg so that tests can judge them as a player would. One
 * function takes the stream's parameters and counts packets without decoding; the other decodes
 * the whole stream and converts the final frame to a QImage. Both accept a file with exactly one
 * stream and release what they allocated on the way out.
 */
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <QFile>
#include <QImage>
#include <QString>
#include <optional>

// What a player finds in an animation file, read with FFmpeg: its encoder, frame size and
// number of frames; none when it is no animation.
struct VideoProbe {
    QString codec;
    int width = 0;
    int height = 0;
    int frames = 0;
};

inline std::optional<VideoProbe> probeVideo(const QString& path)
{
    AVFormatContext* file = nullptr;
    if (avformat_open_input(&file, QFile::encodeName(path).constData(), nullptr, nullptr) < 0)
        return std::nullopt;
    std::optional<VideoProbe> found;
    // With a single stream, each packet read below belongs to it, so no stream index needs
    // checking.
    if (avformat_find_stream_info(file, nullptr) >= 0 && file->nb_streams == 1) {
        const AVCodecParameters* video = file->streams[0]->codecpar;
        found = VideoProbe{QString::fromLatin1(avcodec_get_name(video->codec_id)), video->width,
                           video->height, 0};
        AVPacket* packet = av_packet_alloc();
        while (av_read_frame(file, packet) >= 0) {
            // Counts packets, taking each as one frame; nothing is decoded here.
            ++found->frames;
            av_packet_unref(packet);
        }
        av_packet_free(&packet);
    }
    avformat_close_input(&file);
    return found;
}

// The last frame a player shows of an animation, decoded with FFmpeg into RGB; a null image when
// there is none.
inline QImage lastVideoFrame(const QString& path)
{
    AVFormatContext* file = nullptr;
    if (avformat_open_input(&file, QFile::encodeName(path).constData(), nullptr, nullptr) < 0)
        return {};
    QImage image;
    AVCodecContext* decoder = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    AVFrame* last = av_frame_alloc();
    const AVCodec* codec = nullptr;
    // The chain stops at the first step that fails, leaving the image null; the frees at the end
    // accept pointers that are still null.
    if (avformat_find_stream_info(file, nullptr) >= 0 && file->nb_streams == 1
        && (codec = avcodec_find_decoder(file->streams[0]->codecpar->codec_id))
        && (decoder = avcodec_alloc_context3(codec))
        && avcodec_parameters_to_context(decoder, file->streams[0]->codecpar) >= 0
        && avcodec_open2(decoder, codec, nullptr) >= 0) {
        // One packet may yield no frame or several, so this takes frames until the decoder has
        // none ready, keeping the newest in last.
        const auto receive = [&] {
            while (avcodec_receive_frame(decoder, frame) >= 0) {
                av_frame_unref(last);
                av_frame_move_ref(last, frame);
            }
        };
        while (av_read_frame(file, packet) >= 0) {
            avcodec_send_packet(decoder, packet);
            av_packet_unref(packet);
            receive();
        }
        // A null packet tells the decoder that the input has ended, so it hands out frames it was
        // still holding back.
        avcodec_send_packet(decoder, nullptr);
        receive();
        // A frame that was never filled has width 0: nothing was decoded.
        if (last->width > 0) {
            image = QImage(last->width, last->height, QImage::Format_RGB32);
            SwsContext* toRgb =
                sws_getContext(last->width, last->height, AVPixelFormat(last->format), last->width,
                               last->height, AV_PIX_FMT_BGRA, SWS_POINT, nullptr, nullptr, nullptr);
            // Format_RGB32 lies in memory as blue, green, red, filler on a little-endian machine,
            // which is the BGRA order asked for above.
            uint8_t* planes[] = {image.bits()};
            const int strides[] = {int(image.bytesPerLine())};
            sws_scale(toRgb, last->data, last->linesize, 0, last->height, planes, strides);
            sws_freeContext(toRgb);
        }
    }
    av_frame_free(&last);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&decoder);
    avformat_close_input(&file);
    return image;
}
