#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <QFile>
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
    if (avformat_find_stream_info(file, nullptr) >= 0 && file->nb_streams == 1) {
        const AVCodecParameters* video = file->streams[0]->codecpar;
        found = VideoProbe{QString::fromLatin1(avcodec_get_name(video->codec_id)), video->width,
                           video->height, 0};
        AVPacket* packet = av_packet_alloc();
        while (av_read_frame(file, packet) >= 0) {
            ++found->frames;
            av_packet_unref(packet);
        }
        av_packet_free(&packet);
    }
    avformat_close_input(&file);
    return found;
}
