// File > Export Animation against the encoder alone: ten seconds at 30 frames a second (300
// frames) of the 670 × 670 plot with a trajectory of a million points, drawn and encoded as the
// export does it, and the same 300 frames encoded from memory with the same settings. The goal:
// the drawing costs at most as much as the encoding (the first takes at most twice the second),
// and the memory stays flat while the frames stream (peak_rss_growth_MB of the first).
#include "BenchApplication.h"
#include "graphics/Picture.h"
#include "gui/GraphWidget.h"
#include "video/VideoFile.h"
#include "window/AnimationExport.h"
#include "window/MainWndo.h"

#include <QApplication>
#include <QDir>
#include <QSlider>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <unistd.h>

namespace {

constexpr std::size_t oneMillion = 1000000;
constexpr int fps = 30;
constexpr std::int64_t frames = 10 * fps;

// The resident memory now, in megabytes.
double residentMB()
{
    long pages = 0;
    long resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The window at its opening size (a 670 × 670 plot) with the precessing orbit that radius 15
// and the angular-speed slider at 0.9 give, grown to a million points; made once.
MainWndo* windowWithAMillionPoints(benchmark::State& state)
{
    benchApplication();
    static std::unique_ptr<MainWndo> window;
    if (!window) {
        window = std::make_unique<MainWndo>();
        window->open();
        window->show();
        QApplication::processEvents();
        // Closed at exit before what Qt set up for the shown window is torn down, which happens
        // in the reverse order of setting up: so registered only now.
        static const bool closedAtExit = std::atexit([] { window.reset(); }) == 0;
        (void)closedAtExit;
        window->SLOmVal()->setValue(190);
        QEvent leaving(QEvent::Leave);
        QApplication::sendEvent(window->SLOmVal(), &leaving);
        window->PBReset_Action();
        while (window->thePoints.size() < oneMillion && !window->sim().bad)
            window->PB500_Action();
        QApplication::processEvents();
    }
    if (window->thePoints.size() != oneMillion) {
        state.SkipWithError("the orbit failed before a million points");
        return nullptr;
    }
    return window.get();
}

// The trajectory as it grew in all the frames but a second's, then that second of the last
// one: 300 frames for ten seconds.
AnimationChoice lasting(std::int64_t frames)
{
    AnimationChoice choice;
    choice.fps = fps;
    const std::int64_t growing = frames - fps - 1;
    choice.stepsPerFrame = (std::int64_t(oneMillion) - 1 + growing - 1) / growing;
    return choice;
}

bool plotIsTheWindowsOwn(benchmark::State& state, const AnimationExport::Frames& made, std::int64_t frames)
{
    if (made.plan().frames() != frames || !(made.size() == Animation::FrameSize{670, 670})) {
        state.SkipWithError("not the frames asked for of a 670 x 670 plot");
        return false;
    }
    return true;
}

// Ten seconds, and twenty (Arg 20) to show that the memory does not grow with the frames.
void BM_AnimationDrawnAndEncoded(benchmark::State& state)
{
    const std::int64_t frames = state.range(0) * fps;
    MainWndo* window = windowWithAMillionPoints(state);
    if (!window)
        return;
    const QTemporaryDir dir;
    const std::string path = QDir(dir.path()).filePath(QStringLiteral("orbit.mp4")).toStdString();
    double peakGrowth = 0;
    for (auto _ : state) {
        const double before = residentMB();
        AnimationExport::Frames made(*window, lasting(frames));
        if (!plotIsTheWindowsOwn(state, made, frames))
            return;
        Result<std::unique_ptr<VideoFile>> video = VideoFile::open(path, 670, 670, fps);
        if (!video.ok()) {
            state.SkipWithError(video.message().c_str());
            return;
        }
        for (std::int64_t frame = 0; frame < frames; ++frame) {
            if (!video.value()->add(made.next()).ok()) {
                state.SkipWithError("a frame could not be written");
                return;
            }
            peakGrowth = std::max(peakGrowth, residentMB() - before);
        }
        if (!video.value()->finish().ok())
            state.SkipWithError("the animation could not be finished");
    }
    state.counters["frames"] = double(frames);
    state.counters["peak_rss_growth_MB"] = peakGrowth;
}
BENCHMARK(BM_AnimationDrawnAndEncoded)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_AnimationEncodedFromMemory(benchmark::State& state)
{
    MainWndo* window = windowWithAMillionPoints(state);
    if (!window)
        return;
    std::vector<PixelBuffer> drawn;
    {
        AnimationExport::Frames made(*window, lasting(frames));
        if (!plotIsTheWindowsOwn(state, made, frames))
            return;
        for (std::int64_t frame = 0; frame < frames; ++frame)
            drawn.push_back(made.next());
    }
    const QTemporaryDir dir;
    const std::string path = QDir(dir.path()).filePath(QStringLiteral("orbit.mp4")).toStdString();
    double peakGrowth = 0;
    for (auto _ : state) {
        const double before = residentMB();
        Result<std::unique_ptr<VideoFile>> video = VideoFile::open(path, 670, 670, fps);
        if (!video.ok()) {
            state.SkipWithError(video.message().c_str());
            return;
        }
        for (const PixelBuffer& frame : drawn) {
            if (!video.value()->add(frame).ok()) {
                state.SkipWithError("a frame could not be written");
                return;
            }
            peakGrowth = std::max(peakGrowth, residentMB() - before);
        }
        if (!video.value()->finish().ok())
            state.SkipWithError("the animation could not be finished");
    }
    state.counters["frames"] = double(frames);
    state.counters["peak_rss_growth_MB"] = peakGrowth;
}
BENCHMARK(BM_AnimationEncodedFromMemory)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
