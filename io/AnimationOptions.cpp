/*
 * Turns option text into checked values and works out how many points of a run each animation
 * frame shows. The readers return nothing for text they refuse, while checkSize() judges a size
 * that readSize() has already accepted. A pace from stepsEachFrame() or runSpeedPace() goes into a
 * FramePlan, whose moving() and pointsAt() must round in step with each other.
 */
#include "io/AnimationOptions.h"

#include "io/OptionParser.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace Animation {

namespace {

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

std::optional<int> side(std::string_view text)
{
    const std::optional<int> value = parseNumber<int>(trimmed(text));
    if (!value || *value < 1 || *value > 99'999)
        return std::nullopt;
    return value;
}

// Unlike side(), this strips no spaces before parsing.
template <typename Number>
std::optional<Number> wholeIn(std::string_view text, Number low, Number high)
{
    const std::optional<Number> value = parseNumber<Number>(text);
    if (!value || *value < low || *value > high)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<FrameSize> readSize(std::string_view text)
{
    // The multiplication sign as the dialog shows sizes, in UTF-8, or the letter.
    constexpr std::string_view times = "\u00d7";
    std::size_t at = text.find(times);
    // The sign takes more than one byte, so the height starts after its whole length.
    std::size_t width = times.size();
    if (at == std::string_view::npos) {
        at = text.find('x');
        width = 1;
    }
    if (at == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> w = side(text.substr(0, at));
    const std::optional<int> h = side(text.substr(at + width));
    if (!w || !h)
        return std::nullopt;
    return FrameSize{*w, *h};
}

SizeProblem checkSize(FrameSize size)
{
    // The first problem found wins: 1921 by 100 is TooLarge, though it is also too small and odd.
    if (size.width > maxWidth || size.height > maxHeight)
        return SizeProblem::TooLarge;
    if (size.width < minSide || size.height < minSide)
        return SizeProblem::TooSmall;
    if (size.width % 2 != 0 || size.height % 2 != 0)
        return SizeProblem::Odd;
    return SizeProblem::None;
}

bool validFps(int fps) { return std::find(frameRates.begin(), frameRates.end(), fps) != frameRates.end(); }

std::optional<int> readFps(std::string_view text)
{
    const std::optional<int> fps = parseNumber<int>(text);
    if (!fps || !validFps(*fps))
        return std::nullopt;
    return fps;
}

std::optional<std::int64_t> readStepsPerFrame(std::string_view text)
{
    return wholeIn<std::int64_t>(text, 1, maxStepsPerFrame);
}

std::optional<std::int64_t> readTail(std::string_view text)
{
    return wholeIn<std::int64_t>(text, 0, maxTail);
}

// At least one step, since moving() divides by the pace's steps.
FramePace stepsEachFrame(std::int64_t steps) { return {std::max<std::int64_t>(steps, 1), 1}; }

FramePace runSpeedPace(std::int64_t stepsPerTick, int tickMs, int fps)
{
    constexpr std::int64_t msPerSecond = 1000;
    const std::int64_t steps = std::max<std::int64_t>(stepsPerTick, 1) * msPerSecond;
    const std::int64_t frames = std::int64_t(std::max(tickMs, 1)) * std::max(fps, 1);
    // For example, 3 steps a tick of 20 ms at 60 fps give 3000 / 1200, reduced by 600 to 5 steps
    // every 2 frames.
    const std::int64_t common = std::gcd(steps, frames);
    return {steps / common, frames / common};
}

std::int64_t FramePlan::moving() const
{
    const std::int64_t growth = std::max<std::int64_t>(last - first, 0);
    // Rounded up, so that the last point is reached: from 1 to 10 points at 2 steps every 3
    // frames, 1 + (27 + 1) / 2 is 15 frames.
    return 1 + (growth * pace.frames + pace.steps - 1) / pace.steps;
}

std::int64_t FramePlan::pointsAt(std::int64_t frame) const
{
    const std::int64_t grown = std::max<std::int64_t>(frame - 1, 0);
    // Past the moving frames the product could only grow: the last point shows from there on.
    if (grown >= moving())
        return std::max(first, last);
    // Rounded down: in that example frame 14 shows 1 + 26 / 3 = 9 points and frame 15 shows 1 + 28
    // / 3 = 10.
    return std::min(std::max(first, last), first + grown * pace.steps / pace.frames);
}

} // namespace Animation
