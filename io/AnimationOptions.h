#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// What an animation of a run is made of, for the trace tool's options and the window's File >
// Export Animation alike: one set of names, one set of limits and one reading of each value, so
// that both take the same values and refuse the same ones. Each shell words the refusal its own
// way (the tool's usage line, the dialog's translated message).
namespace Animation {

// The names of the choices: the trace tool's options are "--" and these, and the window keeps
// its choices under them in its settings.
inline constexpr std::string_view fpsName = "fps";
inline constexpr std::string_view stepsPerFrameName = "steps-per-frame";
inline constexpr std::string_view tailName = "tail";
inline constexpr std::string_view sizeName = "size";

inline constexpr std::array<int, 3> frameRates{24, 30, 60};
inline constexpr int defaultFps = 30;
// The largest frame: full HD, what a projector shows; more only makes files larger.
inline constexpr int maxWidth = 1920;
inline constexpr int maxHeight = 1080;
// The smallest side that still holds the plot's frame (Graph::minFrameSide) beside its axes.
inline constexpr int minSide = 200;
inline constexpr std::int64_t maxStepsPerFrame = 1'000'000;
inline constexpr std::int64_t maxTail = 100'000'000;
// The last frame stays this long, so that a player that stops at the end shows the whole orbit.
inline constexpr int heldSeconds = 1;

struct FrameSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const FrameSize&, const FrameSize&) = default;
};

// "WxH" (or "W × H", as the dialog shows a size): two whole numbers, each from 1 to 99999;
// nothing else.
std::optional<FrameSize> readSize(std::string_view text);

// Why a frame size cannot be an animation's: the video formats halve the colour planes, so both
// sides are even; at most maxWidth × maxHeight; at least minSide a side.
enum class SizeProblem { None, TooLarge, TooSmall, Odd };
SizeProblem checkSize(FrameSize size);

bool validFps(int fps);
// The whole text as one of frameRates, steps per frame from 1 to maxStepsPerFrame, a tail from 0
// (none: every point whole) to maxTail; nothing for any other text.
std::optional<int> readFps(std::string_view text);
std::optional<std::int64_t> readStepsPerFrame(std::string_view text);
std::optional<std::int64_t> readTail(std::string_view text);

// How fast the run moves in the animation: steps of the run per frames of the animation, a
// fraction in lowest terms, so that the window's own pace (a tick's steps every tickMs) shows at
// any frame rate: 1 step a tick of 50 ms at 30 frames a second is 2 steps every 3 frames.
struct FramePace {
    std::int64_t steps = 1;
    std::int64_t frames = 1;
    friend bool operator==(const FramePace&, const FramePace&) = default;
};
FramePace stepsEachFrame(std::int64_t steps);
FramePace runSpeedPace(std::int64_t stepsPerTick, int tickMs, int fps);

// The frames of points that grow from first, shown whole in the first frame, by the pace's steps
// until last, then held for heldSeconds: frame k (from 1) shows the first
// min(last, first + floor((k - 1)·steps/frames)) points.
struct FramePlan {
    std::int64_t first = 1;
    std::int64_t last = 1;
    FramePace pace;
    int fps = defaultFps;

    // The frames until the last point shows, and all of them with the held ones.
    std::int64_t moving() const;
    std::int64_t frames() const { return moving() + std::int64_t(heldSeconds) * fps; }
    std::int64_t pointsAt(std::int64_t frame) const;
    double seconds() const { return double(frames()) / fps; }
};

} // namespace Animation
