#pragma once

#include "io/AnimationOptions.h"
#include "io/ImageFormat.h"
#include "io/Result.h"
#include "sim/Nudge.h"
#include "sim/OrbitStart.h"
#include "tools/InclinedOptions.h"
#include "tools/LightOptions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The picture of the run that --image asks for: the window's plot of the same run.
struct ImageOptions {
    std::string path; // empty: no picture
    ImageFormat format = ImageFormat::Png;
    int width = 670; // the window's plot
    int height = 670;
    int scale = 1;        // PNG pixels a plot pixel
    bool horizon = false; // the overlays of the window's View menu
    bool specialOrbits = false;
    bool connect = false;
    // Starts run for one turn each and drawn under the run as kept for comparison, as a lesson's
    // start with "compare" shows them in the window.
    std::vector<OrbitStart> compare = {};
    std::string note = {}; // a lesson start's own words, in the corner as the window shows them

    bool wanted() const { return !path.empty(); }
};

// What one run of the trace tool integrates: the start the window's controls would set, and
// how far to go.
// An animation of the run (--animate), its frames drawn as the picture of ImageOptions is, at its
// size and with its overlays.
struct AnimationOptions {
    std::string path; // empty: no animation
    int fps = Animation::defaultFps;
    std::int64_t stepsPerFrame = 1;
    std::int64_t tail = 0; // the latest points shown whole, the older ones faded; 0: all whole

    bool wanted() const { return !path.empty(); }
};

struct TraceOptions {
    OrbitStart start;
    std::int64_t steps = 100;           // calls of DoOne, unless orbits is set
    std::optional<std::int64_t> orbits; // whole turns instead of steps
    std::vector<Nudge> nudges = {};     // radial pushes on the way, in the order given
    bool summary = false;               // one JSON object instead of the CSV
    // The exact orbit's rows at the run's steps instead of the stepped run's, to this tolerance.
    std::optional<double> exact;
    ImageOptions image;
    AnimationOptions animation;
    LightOptions light;       // a ray instead of the orbit, with start.spin
    InclinedOptions inclined; // an orbit off the equatorial plane instead, with start.spin
};

// Limits that keep a run's output within reason: 10^8 steps already make about 10 GB of CSV,
// and one turn may take up to 100·tdiv steps.
constexpr std::int64_t maxSteps = 100'000'000;
constexpr std::int64_t maxOrbits = 1'000;
// A picture's side in plot pixels, its PNG scale, and the PNG's side in pixels: a 16384-pixel
// square already takes a gigabyte while it is drawn.
constexpr int maxImageSide = 10'000;
constexpr int maxImageScale = 8;
constexpr int maxPngSide = 16'384;
constexpr double minTolerance = 1e-15;
constexpr double maxTolerance = 1e-3;

struct ParsedArguments {
    enum class Outcome { Run, Help, Version };

    Outcome outcome = Outcome::Run;
    TraceOptions options;
};

// Reads the command line after the program name: the shared start options and the tool's own.
// Values must be finite and in range; a value that is missing, not a number, NaN or infinite
// is bad usage, as is an unknown option: the failure's message is one line naming the option.
Result<ParsedArguments> parseTraceArguments(const std::vector<std::string_view>& arguments);

std::string traceUsage();
std::string traceVersion();
// The tool's options as "--name" with whether each takes a value, for Qt's parser in front of
// parseTraceArguments (gui/CommandLine.h).
std::vector<std::pair<std::string, bool>> traceOptionSyntax();
