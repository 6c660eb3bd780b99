/*
 * Registers the inclined orbit's options with a parser and judges how they combine with the
 * others. Each handler checks its text and writes into the one InclinedOptions it holds by
 * reference, which must outlive the handlers; --p and --inclination also mark the inclined orbit
 * as wanted. inclinedConflicts reads those results together with the names given, so it belongs
 * after parsing.
 */
#include "tools/InclinedOptions.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace {

// What describes the equatorial run, its picture, its animation, a ray or a lesson's start.
constexpr std::array<std::string_view, 4> inclinedOnly{"--e", "--x", "--xl", "--view"};
// The options in inclinedOnly but for --view, which goes with a tilted start as well.
constexpr std::array<std::string_view, 3> shapeOnly{"--e", "--x", "--xl"};
// What a tilted start by r0 and speed (--inclination) takes beyond the shape's options.
constexpr std::array<std::string_view, 2> startOnly{"--r0", "--omfrac"};
// --r0 and --omfrac stand here too, since they clash with --p; startOnly excuses them when
// --inclination is given. The array's size must follow the list: one too large would leave empty
// names at its end.
constexpr std::array<std::string_view, 21> equatorialOnly{
    "--r0",          "--omfrac",  "--L",       "--E",         "--newton",
    "--orbits",      "--nudge",   "--exact",   "--tolerance", "--show-horizon",
    "--show-orbits", "--connect", "--animate", "--fps",       "--steps-per-frame",
    "--tail",        "--light",   "--b",       "--from",      "--lesson",
    "--start"};

// An Assign that stores a cosine of the inclination, from -1 to 1, into target.
OptionParser::Assign cosineInto(std::optional<double>& target)
{
    // The capture refers to the caller's optional itself, so the handler still works after
    // cosineInto has returned. The number is read into a local first, so refused text leaves
    // target as it was.
    return [&target](std::string_view text) {
        double x = 0;
        if (!numberIn(x, -1.0, 1.0)(text))
            return false;
        target = x;
        return true;
    };
}

// "top", "side", "3d" or "3d:AZ,EL" with the azimuth from -180 to 180 and the elevation from -90
// to 90, in degrees.
bool readView(std::string_view text, InclinedOptions& inclined)
{
    if (text == "top" || text == "side" || text == "3d") {
        inclined.view = text == "top"    ? OrbitView3D::Kind::Top
                        : text == "side" ? OrbitView3D::Kind::Side
                                         : OrbitView3D::Kind::ThreeD;
        // A plain name also puts the camera back, so that angles from an earlier 3d:AZ,EL do not
        // linger.
        inclined.camera = OrbitView3D::defaultView;
        return true;
    }
    constexpr std::string_view prefix = "3d:";
    if (!text.starts_with(prefix))
        return false;
    // For "3d:-35,25" this leaves "-35,25": the comma is at index 3, the azimuth reads "-35" and
    // the elevation "25". A second comma would stay in the elevation's text.
    const std::string_view angles = text.substr(prefix.size());
    const std::size_t comma = angles.find(',');
    if (comma == std::string_view::npos)
        return false;
    // Both angles go into a local camera, so a good azimuth followed by a bad elevation changes
    // neither the view nor the camera in inclined.
    OrbitView3D::Camera camera;
    if (!numberIn(camera.azimuth, -180.0, 180.0)(angles.substr(0, comma))
        || !numberIn(camera.elevation, -90.0, 90.0)(angles.substr(comma + 1)))
        return false;
    inclined.view = OrbitView3D::Kind::ThreeD;
    inclined.camera = camera;
    return true;
}

} // namespace

void addInclinedOptions(OptionParser& parser, InclinedOptions& inclined)
{
    parser.addValue("--p", "P", "a number above 0, at most 1e6",
                    "follow a bound orbit off the equatorial plane of the centre of --spin instead, of "
                    "semi-latus rectum P: it turns at r = P/(1 + E) and P/(1 - E) (see INCLINED ORBITS)",
                    [&inclined](std::string_view text) {
                        double p = 0;
                        // The range passed to numberIn does not by itself rule out its lower end,
                        // so 0 is refused here: it would put both turning points, P/(1 + E) and
                        // P/(1 - E), at r = 0.
                        if (!numberIn(p, 0.0, maxSemiLatusRectum)(text) || p == 0)
                            return false;
                        inclined.wanted = true;
                        inclined.p = p;
                        return true;
                    });
    parser.addValue("--e", "E", "a number from 0 to below 1", "the inclined orbit's eccentricity (default 0)",
                    [&inclined](std::string_view text) {
                        double e = 0;
                        // An eccentricity of exactly 1 is shut out because the outer turning point
                        // P/(1 - E) would divide by zero.
                        if (!numberIn(e, 0.0, 1.0)(text) || e == 1)
                            return false;
                        inclined.e = e;
                        return true;
                    });
    parser.addValue("--x", "X", "a number from -1 to 1",
                    "its inclination as X = cos(theta_inc), theta_inc = 90 degrees less the least polar "
                    "angle it reaches; negative is retrograde, 0 polar (default 1, equatorial)",
                    cosineInto(inclined.x));
    parser.addValue("--xl", "X", "a number from -1 to 1",
                    "its inclination as X = L/sqrt(L^2 + Q) instead of --x, from its angular momentum "
                    "about the spin axis L and Carter's constant Q",
                    cosineInto(inclined.xL));
    parser.addValue(
        "--inclination", "DEG", "a number from 0 to 180",
        "follow the start of --r0, --omfrac and --spin off the equatorial plane instead, its "
        "velocity tilted towards +z by DEG degrees (see INCLINED ORBITS); 0 is the equatorial orbit",
        [&inclined](std::string_view text) {
            double degrees = 0;
            if (!numberIn(degrees, 0.0, 180.0)(text))
                return false;
            // Set for 0 degrees too: the equatorial orbit asked for this way is still followed as
            // an inclined one.
            inclined.wanted = true;
            inclined.inclination = degrees;
            return true;
        });
    parser.addValue("--view", "VIEW", "top, side, 3d or 3d:AZ,EL (AZ from -180 to 180, EL from -90 to 90)",
                    "the picture of an inclined orbit: seen from above (x, y), from the side (x, z), or "
                    "in 3-D from azimuth AZ and elevation EL in degrees (default 3d, which is 3d:-35,25)",
                    [&inclined](std::string_view text) { return readView(text, inclined); });
    // An x not given stays empty instead of holding its default of 1, so two filled optionals mean
    // that both options were read, even as --x 1.
    parser.addCheck([&inclined]() -> Result<void> {
        if (inclined.x && inclined.xL)
            return Failure{"--x and --xl exclude each other: one inclination"};
        return {};
    });
}

// Returns the first conflict found, so the order of the tests decides which message appears: a
// missing --p or --inclination, then the two together, then --view without --image, then shape
// options with a start, and last the equatorial run's options.
Result<void> inclinedConflicts(const InclinedOptions& inclined, const std::vector<std::string>& given,
                               const std::string& source)
{
    // Searches given, not the table, so the message names the option that came first on the
    // command line: "--x" then "--e" yields --x, though the table lists --e first.
    const auto firstOf = [&given](const auto& names) {
        return std::find_first_of(given.begin(), given.end(), names.begin(), names.end());
    };
    const auto has = [&given](std::string_view name) {
        return std::find(given.begin(), given.end(), name) != given.end();
    };
    if (!inclined.wanted) {
        if (const auto first = firstOf(inclinedOnly); first != given.end())
            return Failure{*first + " needs --p P or --inclination DEG"};
        return {};
    }
    // Tests that a tilt is present, not its size, so --inclination 0 counts as a start.
    const bool byStart = inclined.inclination.has_value();
    if (byStart && has("--p"))
        return Failure{
            "--p and --inclination exclude each other: an inclined orbit by its shape or by a start"};
    if (has("--view") && !has("--image"))
        return Failure{"--view needs --image FILE"};
    if (byStart) {
        if (const auto first = firstOf(shapeOnly); first != given.end())
            return Failure{*first
                           + " does not go with --inclination: the start's --r0, --omfrac and --spin give "
                             "the orbit's shape"};
    }
    for (const std::string& name : given) {
        const bool equatorial =
            std::find(equatorialOnly.begin(), equatorialOnly.end(), name) != equatorialOnly.end();
        // With --inclination, --r0 passes by startOnly while --L is refused; with --p both are
        // refused. Names outside equatorialOnly, such as --steps, are passed over.
        if (!equatorial
            || (byStart && std::find(startOnly.begin(), startOnly.end(), name) != startOnly.end()))
            continue;
        // A source takes precedence over the option's name, and its list of what may be added is
        // shorter, without --spin or --tdiv. With no source, --p 10 --orbits 3 gives "--orbits
        // does not go with --p: an inclined orbit takes --spin, ...".
        const std::string asked = !source.empty() ? source : byStart ? "--inclination" : "--p";
        const std::string takes = !source.empty() ? "--steps, --summary"
                                  : byStart       ? "--r0, --omfrac, --spin, --steps, --tdiv, --summary"
                                                  : "--spin, --steps, --tdiv, --summary";
        std::string message = name;
        message += " does not go with ";
        message += asked;
        message += ": an inclined orbit takes ";
        message += takes;
        message += " and a picture's --image, --size, --scale and --view";
        return Failure{message};
    }
    return {};
}
