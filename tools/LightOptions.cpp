/*
 * Registers the ray options with the tool's parser and refuses mixtures of ray and orbit options.
 * The parser's callbacks fill the caller's LightOptions through a reference; lightConflicts needs
 * that struct already filled, together with the list of option names read.
 */
#include "tools/LightOptions.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// The options that describe an orbit or its picture's overlays; a ray's picture always shows the
// horizon and the photon orbits.
constexpr std::array<std::string_view, 16> orbitOnly{
    "--r0",          "--omfrac",  "--L",       "--E",     "--newton",
    "--tdiv",        "--steps",   "--orbits",  "--nudge", "--show-horizon",
    "--show-orbits", "--connect", "--animate", "--fps",   "--steps-per-frame",
    "--tail"};
constexpr std::array<std::string_view, 2> lightOnly{"--b", "--from"};

} // namespace

// The callbacks and the check keep a reference to light, so it has to outlive the parser's use of
// them.
void addLightOptions(OptionParser& parser, LightOptions& light)
{
    parser.addFlag("--light", "trace a light ray instead of an orbit (needs --b)",
                   [&light] { light.wanted = true; });
    parser.addValue("--b", "B", "a number from -1e6 to 1e6",
                    "the ray's impact parameter in GM, -1e6 to 1e6: positive moves with the spin, "
                    "passing below the hole, negative against it",
                    [&light](std::string_view text) {
                        // Parsed into a local first, so a refused text, such as 2e6, leaves
                        // light.b as it was.
                        double b = 0;
                        if (!numberIn(b, -maxImpact, maxImpact)(text))
                            return false;
                        light.b = b;
                        return true;
                    });
    parser.addValue("--from", "D", "a number from 10 to 1e9",
                    "the source's distance to the left of the hole, 10 to 1e9 (default 1000, the window's)",
                    numberIn(light.from, minSource, maxSource));
    parser.addCheck([&light]() -> Result<void> {
        // Tests whether b is present, not its value: --b 0 is accepted.
        if (light.wanted && !light.b)
            return Failure{"--light needs --b B, the ray's impact parameter"};
        return {};
    });
}

Result<void> lightConflicts(const LightOptions& light, const std::vector<std::string>& given)
{
    // Searches in the order of given, not of names: after --light --E 1 --r0 10 the message names
    // --E, although --r0 stands first in orbitOnly.
    const auto firstOf = [&given](const auto& names) {
        return std::find_first_of(given.begin(), given.end(), names.begin(), names.end());
    };
    if (!light.wanted) {
        if (const auto first = firstOf(lightOnly); first != given.end())
            return Failure{*first + " needs --light"};
    } else if (const auto first = firstOf(orbitOnly); first != given.end()) {
        return Failure{*first + " is for orbits and does not go with --light"};
    }
    return {};
}
