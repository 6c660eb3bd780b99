/*
 * Turns the command line into TraceOptions and writes the usage and version texts. traceParser
 * builds the same parser for reading, for the syntax list and for the help, so the three agree on
 * the options. Its callbacks store accepted values and note in a Given what the values alone
 * cannot tell, such as whether an option was given at all. Checks registered with the parser
 * refuse bad combinations; parseTraceArguments then makes those that need the list of given names,
 * and applies a lesson's start before testing what that start makes of the run.
 */
#include "tools/TraceOptions.h"

#include "sim/ExactOrbit.h"

#include "ProjectInfo.h"

#include "io/AnimationOptions.h"
#include "io/OptionParser.h"
#include "io/StartOptions.h"
#include "tools/TraceLesson.h"

#include <algorithm>
#include <iterator>

namespace {

// What the checks after the reading need to know about the options given.
struct Given {
    // Empty means not given, for this and for start: their callbacks refuse an empty value, so the
    // two cases cannot be confused.
    std::string lesson; // --lesson FILE
    std::string start;  // --start NAME|N
    // Set when --steps is accepted. The step count itself cannot show this, since --steps 100
    // leaves the same value as the default.
    bool steps = false;
    // Kept apart from the scale's value so that --scale 1, which equals the default, is still
    // refused for an animation, an SVG or a PDF.
    bool scale = false;
    bool exact = false;              // --exact
    std::optional<double> tolerance; // --tolerance T
    std::string imageOnly;           // the first option given that only a picture uses
    AnimationOptions animation;
    std::string animationOnly; // the first option given that only an animation uses

    // Keeps the first name and ignores later ones, so that the error for a missing --animate names
    // the option that comes first on the command line.
    void animationOption(const char* name)
    {
        if (animationOnly.empty())
            animationOnly = name;
    }
};

// "STEP:DV": a step from 0 to maxSteps and a push's signed size (Nudge.h).
bool readNudge(std::string_view text, std::vector<Nudge>& nudges)
{
    // The text is split at the first colon: "120:-0.05" gives step 120 and fraction -0.05, an
    // inward push of 5 % of the circular speed. Without a colon the value is refused.
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return false;
    // Both parts are read into a local nudge, which joins the list after both have passed, so a
    // refused value leaves the list as it was. Accepted nudges stay in the order given; they are
    // not sorted by step here.
    Nudge nudge;
    const std::optional<double> fraction = parseNumber<double>(text.substr(colon + 1));
    if (!numberIn<std::int64_t>(nudge.step, 0, maxSteps)(text.substr(0, colon)) || !fraction
        || !Nudging::validFraction(*fraction))
        return false;
    nudge.fraction = *fraction;
    nudges.push_back(nudge);
    return true;
}

// "WxH", two whole numbers from 1 to maxImageSide, read as an animation's size is read.
bool readSize(std::string_view text, ImageOptions& image)
{
    // Takes the syntax from the animation's reader but adds the picture's own upper limit. The
    // narrower limits of an animation wait for animationSizeProblem, because --size may come
    // before --animate and the reader cannot yet know which kind of file is wanted. The image
    // keeps its old size when the text is refused.
    const std::optional<Animation::FrameSize> size = Animation::readSize(text);
    if (!size || size->width > maxImageSide || size->height > maxImageSide)
        return false;
    image.width = size->width;
    image.height = size->height;
    return true;
}

// The option's name as the trace tool spells it: "--" and the name the window's settings share.
std::string option(std::string_view name) { return "--" + std::string(name); }

// Why an animation's --size is refused, or nothing.
std::optional<std::string> animationSizeProblem(const ImageOptions& image)
{
    // The size tested is whatever the image holds, so the default is checked as well when
    // --animate comes without --size.
    const std::string given = std::to_string(image.width) + "x" + std::to_string(image.height);
    switch (Animation::checkSize({image.width, image.height})) {
    case Animation::SizeProblem::None: return std::nullopt;
    case Animation::SizeProblem::TooLarge:
        return "an animation's --size " + given + " is more than " + std::to_string(Animation::maxWidth) + "x"
               + std::to_string(Animation::maxHeight);
    case Animation::SizeProblem::TooSmall:
        return "an animation's --size " + given + " is less than " + std::to_string(Animation::minSide)
               + " pixels a side";
    // Leaves the switch for the message below it. That return also gives the function a value on
    // the path after the switch.
    case Animation::SizeProblem::Odd: break;
    }
    return "an animation's --size needs an even width and height, not " + given;
}

// Registers the options for pictures and animations, and the check that they fit together. The
// callbacks hold image and given by reference, so both must live as long as the parser is used.
void addImageOptions(OptionParser& parser, ImageOptions& image, Given& given)
{
    // Remembers the first picture option by name. The callbacks capture this small lambda by value
    // because it is a local that is gone once addImageOptions returns; the reference to given
    // inside it stays good.
    const auto imageOnly = [&given](const char* name) {
        if (given.imageOnly.empty())
            given.imageOnly = name;
    };
    parser.addValue("--image", "FILE", "a file name ending in .png, .svg or .pdf",
                    "also draw the window's plot of the run into FILE, a PNG, SVG or PDF by its suffix",
                    [&image](std::string_view text) {
                        // The suffix alone decides the format, and path and format are set
                        // together, so an accepted path has the format that belongs to it.
                        const std::optional<ImageFormat> format = imageFormatOf(text);
                        if (!format)
                            return false;
                        image.path = text;
                        image.format = *format;
                        return true;
                    });
    parser.addValue(option(Animation::sizeName), "WxH", "WIDTHxHEIGHT in pixels, each from 1 to 10000",
                    "the picture's size in pixels (default 670x670, the window's plot); an "
                    "animation's from 200x200 to 1920x1080, even numbers",
                    [&image, imageOnly](std::string_view text) {
                        // The name is written out here although the option is registered through
                        // Animation::sizeName. A change of that spelling has to be made here too,
                        // or the error would name another option. The same goes for the
                        // animation's options below.
                        imageOnly("--size");
                        return readSize(text, image);
                    });
    // The range comes from maxImageScale, while the value text and the help spell out 1 to 8. A
    // new limit means changing the texts as well. The assigner writes straight into image.scale
    // and is copied into the callback, as it too is a local.
    const OptionParser::Assign scale = numberIn<int>(image.scale, 1, maxImageScale);
    parser.addValue("--scale", "N", "a whole number from 1 to 8",
                    "draw a PNG at N times its size, 1 to 8 (default 1)",
                    [scale, imageOnly, &given](std::string_view text) {
                        imageOnly("--scale");
                        given.scale = true;
                        return scale(text);
                    });
    parser.addFlag("--show-horizon", "the picture shows the central object's horizon", [&image, imageOnly] {
        imageOnly("--show-horizon");
        image.horizon = true;
    });
    parser.addFlag("--show-orbits", "the picture shows the ISCO, photon orbit and ergosphere",
                   [&image, imageOnly] {
                       imageOnly("--show-orbits");
                       image.specialOrbits = true;
                   });
    parser.addValue("--animate", "FILE", "a file name ending in .mp4, .webm or .gif",
                    "record the run as an animation into FILE, an MP4, WebM or GIF by its suffix, its "
                    "frames the plot --image draws",
                    [&given](std::string_view text) {
                        // Stored in given and not in the options; the check that handles --exact
                        // copies the whole animation over once the reading is done.
                        const std::string path(text);
                        if (!animationFormatOf(path))
                            return false;
                        given.animation.path = path;
                        return true;
                    });
    parser.addValue(option(Animation::fpsName), "N", "24, 30 or 60",
                    "the animation's frames a second (default 30)", [&given](std::string_view text) {
                        given.animationOption("--fps");
                        // The value is stored only if it was read, so the default frame rate is
                        // not overwritten by a refused one. Steps per frame and tail below follow
                        // the same pattern.
                        const std::optional<int> fps = Animation::readFps(text);
                        if (fps)
                            given.animation.fps = *fps;
                        return fps.has_value();
                    });
    parser.addValue(option(Animation::stepsPerFrameName), "N", "a whole number from 1 to 1000000",
                    "steps of the run each frame adds (default 1)", [&given](std::string_view text) {
                        given.animationOption("--steps-per-frame");
                        const std::optional<std::int64_t> steps = Animation::readStepsPerFrame(text);
                        if (steps)
                            given.animation.stepsPerFrame = *steps;
                        return steps.has_value();
                    });
    parser.addValue(option(Animation::tailName), "N", "a whole number from 0 to 100000000",
                    "show the latest N points whole and the older ones faded (default 0: all whole)",
                    [&given](std::string_view text) {
                        given.animationOption("--tail");
                        const std::optional<std::int64_t> tail = Animation::readTail(text);
                        if (tail)
                            given.animation.tail = *tail;
                        return tail.has_value();
                    });
    parser.addFlag("--connect", "the picture joins the dots, with an arrow at the last", [&image, imageOnly] {
        imageOnly("--connect");
        image.connect = true;
    });
    // These rules need the complete set of options, so they are a check and not part of the
    // callbacks: --connect may come before or after --image. The first broken rule is the one
    // reported.
    parser.addCheck([&image, &given]() -> Result<void> {
        if (given.animation.wanted()) {
            if (image.wanted())
                return Failure{"--animate and --image exclude each other: one picture file a run"};
            if (given.scale)
                return Failure{"--scale is for PNG pictures; an animation's frames are --size"};
            // Tested for animations alone, since a still picture may have an odd side or one
            // larger than a video frame.
            if (const std::optional<std::string> problem = animationSizeProblem(image))
                return Failure{*problem};
        } else if (!given.animationOnly.empty()) {
            return Failure{given.animationOnly + " needs --animate FILE"};
        }
        // An animation also satisfies the picture options, as its frames are the same plot. For
        // example --connect alone fails with "--connect needs --image FILE", but --connect with
        // --animate passes.
        if (!image.wanted() && !given.animation.wanted() && !given.imageOnly.empty())
            return Failure{given.imageOnly + " needs --image FILE"};
        // If --scale was given, a still picture is known to be wanted by now: the animation case
        // and the case of no picture at all have returned above. The format compared here is
        // therefore one chosen by a file name.
        if (given.scale && image.format != ImageFormat::Png)
            return Failure{"--scale is for PNG pictures; SVG and PDF keep lines and text as they are"};
        // The longer side decides. With 670x400 and --scale 8 the side compared with maxPngSide is
        // 670 * 8 = 5360. A picture without --scale is tested by the same line at its default
        // scale.
        if (std::max(image.width, image.height) * image.scale > maxPngSide)
            return Failure{"--scale " + std::to_string(image.scale) + " makes a PNG over "
                           + std::to_string(maxPngSide) + " pixels a side"};
        return {};
    });
}

// The tool's parser, storing into options; help is set when --help ends the reading.
OptionParser traceParser(TraceOptions& options, Given& given)
{
    // The parser returned holds references to options and given, so a caller has to keep both
    // alive while it uses the parser. The callers below declare them first for that reason.
    OptionParser parser;
    addStartOptions(parser, options.start);
    // The limit is maxSteps, but the value text and the help carry it as written-out digits, as do
    // --nudge and --orbits. Changing the constant means changing those strings too.
    const OptionParser::Assign steps = numberIn<std::int64_t>(options.steps, 0, maxSteps);
    // The assignment in the return is meant: it records whether the number was accepted and hands
    // the same answer to the parser.
    parser.addValue("--steps", "N", "a whole number from 0 to 100000000",
                    "number of steps, 0 to 100000000 (default 100)",
                    [steps, &given](std::string_view text) { return (given.steps = steps(text)); });
    parser.addValue(
        "--orbits", "N", "a whole number from 0 to 1000",
        "number of whole turns instead, 0 to 1000, each ended as the window's One Orbit ends one; "
        "a turn ends after at most 100*tdiv steps, all together after 100000000",
        [&options](std::string_view text) {
            // Read into a local first, so that options.orbits becomes set only by a valid number.
            // A set value of 0 asks for a run of no turns, which is different from an unset one,
            // where --steps rules.
            std::int64_t turns = 0;
            if (!numberIn<std::int64_t>(turns, 0, maxOrbits)(text))
                return false;
            options.orbits = turns;
            return true;
        });
    parser.addValue("--nudge", "STEP:DV",
                    "STEP:DV, a step from 0 to 100000000 and a fraction from -1 to 1, not 0",
                    "push the particle radially after step STEP by DV times the "
                    "circular speed at its radius (DV > 0 outward), as Orbit > Nudge "
                    "does in the window; may be given again for more nudges",
                    [&options](std::string_view text) { return readNudge(text, options.nudges); });
    parser.addFlag("--summary", "print one JSON object about the run instead of the CSV",
                   [&options] { options.summary = true; });
    parser.addFlag("--exact",
                   "write the exact orbit at the run's steps instead: the same start "
                   "followed to a tolerance, beside which each stepped row is about half "
                   "a step ahead",
                   [&given] { given.exact = true; });
    parser.addValue("--tolerance", "T", "a number from 1e-15 to 1e-3",
                    "the exact orbit's tolerance per period, 1e-15 to 1e-3 (default 1e-12)",
                    [&given](std::string_view text) {
                        // Kept as an optional in given, so the check below can tell an explicit
                        // tolerance from the default and refuse it without --exact.
                        double tolerance = 0;
                        if (!numberIn<double>(tolerance, minTolerance, maxTolerance)(text))
                            return false;
                        given.tolerance = tolerance;
                        return true;
                    });
    parser.addValue("--lesson", "FILE", "a lesson file",
                    "run a start of the lesson in FILE instead of the start options",
                    [&given](std::string_view text) {
                        given.lesson = text;
                        return !text.empty();
                    });
    parser.addValue("--start", "NAME|N", "a start's name or number",
                    "the lesson's start to run, by its name or its number from 1",
                    [&given](std::string_view text) {
                        given.start = text;
                        return !text.empty();
                    });
    addImageOptions(parser, options.image, given);
    addLightOptions(parser, options.light);
    addInclinedOptions(parser, options.inclined);
    parser.addStop("--version", "print the version and exit", "-v");
    parser.addStop("--help", "show this text", "-h");
    parser.addCheck([&options, &given]() -> Result<void> {
        if (given.steps && options.orbits)
            return Failure{"--steps and --orbits exclude each other"};
        return {};
    });
    parser.addCheck([&options]() -> Result<void> {
        // Skipped with --orbits, because the number of steps in a whole turn is not known before
        // the run. With the default of 100 steps a nudge at step 100 is accepted and one at step
        // 101 is refused.
        for (const Nudge& nudge : options.nudges)
            if (!options.orbits && nudge.step > options.steps)
                return Failure{"--nudge " + std::to_string(nudge.step)
                               + ":... comes after the run's last step, " + std::to_string(options.steps)
                               + " (--steps)"};
        return {};
    });
    parser.addCheck([&options, &given]() -> Result<void> {
        if (given.tolerance && !given.exact)
            return Failure{"--tolerance needs --exact"};
        // This copy has to stay above the early return: it is how the animation's settings reach
        // the options of an ordinary run, and the test for --exact further down reads them from
        // there.
        options.animation = given.animation;
        if (!given.exact)
            return {};
        // Filled in only for --exact, so it carries both the request and the tolerance: --exact
        // --tolerance 1e-9 stores 1e-9, and --exact alone stores ExactOrbit's default.
        options.exact = given.tolerance.value_or(ExactOrbit::defaultTolerance);
        // --steps is not in this list, as it sets how many rows the exact orbit gets. The lesson's
        // own settings are not in the options yet when this check is registered or run by the
        // parser.
        if (options.orbits || !options.nudges.empty() || options.summary || options.image.wanted()
            || options.animation.wanted() || options.light.wanted)
            return Failure{"--exact writes the exact orbit's rows for --steps alone: it goes with neither "
                           "--orbits, --nudge, --summary, --image, --animate nor --light"};
        return {};
    });
    parser.addCheck([&given]() -> Result<void> {
        // True when exactly one of the two is empty. Neither given is fine, and so is the pair.
        if (given.lesson.empty() != given.start.empty())
            return Failure{"--lesson FILE and --start NAME|N go together"};
        return {};
    });
    return parser;
}

} // namespace

// Reads the arguments in stages: the parser with its own checks, the two stop options, the light
// ray's conflicts, then the lesson and the inclined orbit's conflicts. A failure at any stage
// returns its message, and no half-filled options leave the function.
Result<ParsedArguments> parseTraceArguments(const std::vector<std::string_view>& arguments)
{
    ParsedArguments parsed;
    Given given;
    const Result<OptionParser::Parsed> read = traceParser(parsed.options, given).parse(arguments);
    if (!read.ok())
        return Failure{read.message()};
    // Answered before the conflict tests and before a lesson file is opened, so asking for help or
    // the version does not depend on those succeeding.
    if (read->stopped == "--help") {
        parsed.outcome = ParsedArguments::Outcome::Help;
        return parsed;
    }
    if (read->stopped == "--version") {
        parsed.outcome = ParsedArguments::Outcome::Version;
        return parsed;
    }
    if (Result<void> fits = lightConflicts(parsed.options.light, read->given); !fits.ok())
        return Failure{fits.message()};
    // Without a lesson the inclined options come from the command line alone, so they can be
    // tested at once against the names given.
    if (given.lesson.empty()) {
        if (Result<void> fits = inclinedConflicts(parsed.options.inclined, read->given); !fits.ok())
            return Failure{fits.message()};
        return parsed;
    }
    // Must come before the inclined test below: the lesson's start may itself set
    // options.inclined.wanted. It also replaces options.start, which is why it gets the given
    // names and refuses start options beside it.
    if (Result<void> applied = applyLessonStart(given.lesson, given.start, read->given, parsed.options);
        !applied.ok())
        return Failure{applied.message()};
    // The lesson's start decides which run the other options must fit.
    std::vector<std::string> others;
    // The two options that chose the lesson are taken out, so that they are not themselves held
    // against an inclined run. What is left is tested, and the extra text tells the error what
    // asked for that run: the lesson's start, not an option.
    std::copy_if(read->given.begin(), read->given.end(), std::back_inserter(others),
                 [](const std::string& name) { return name != "--lesson" && name != "--start"; });
    if (Result<void> fits =
            inclinedConflicts(parsed.options.inclined, others, "the lesson's start off the equator");
        !fits.ok())
        return Failure{fits.message()};
    return parsed;
}

std::vector<std::pair<std::string, bool>> traceOptionSyntax()
{
    // Throwaway objects for the parser's callbacks to refer to. Nothing is parsed here, so they
    // keep their defaults, and the parser is asked just for the names and syntax it was given.
    TraceOptions options;
    Given given;
    return traceParser(options, given).syntax();
}

std::string traceVersion()
{
    return std::string("quillon-trace ") + ProjectInfo::version + "\n" + ProjectInfo::versionNotice;
}

std::string traceUsage()
{
    // As for the syntax list, these exist to build a parser that is never run. The option list in
    // the middle comes from its help(), so a newly registered option shows up there by itself,
    // whereas the prose around it, such as the summary keys and exit statuses, is fixed text to be
    // kept in step by hand.
    TraceOptions options;
    Given given;
    // Adjacent literals are joined by the compiler, and the plus signs attach the two blocks to
    // the string from help(). A line added to either block needs its own newline at the end, or it
    // runs into the next one.
    return "Usage: quillon-trace [options]\n"
           "Integrates one orbit without a window and writes it as CSV on stdout:\n"
           "step,tau,r,phi,x,y,t with a row for the start (step 0) and one per step;\n"
           "t is the far observer's coordinate time (inf from the horizon on).\n"
           "With --image it also draws the plot the window shows for the run,\n"
           "without a window or a display.\n"
           "\n"
           + traceParser(options, given).help()
           + "\n"
             "With --summary the output is one JSON object with the keys\n"
             "  model          \"newton\", \"schwarzschild\" or \"kerr\"\n"
             "  E, L, dtau     energy and angular momentum per unit mass, proper-time step;\n"
             "                 for newton E is the classical energy v^2/2 - 1/r\n"
             "  horizon        outer horizon radius (null for newton)\n"
             "  isco, photon_orbit\n"
             "                 {\"prograde\": r, \"retrograde\": r} (null for newton)\n"
             "  orbit          \"stable circular\", \"unstable circular\", \"marginally\n"
             "                 stable circular\", \"bound\", \"separatrix\", \"plunging\",\n"
             "                 \"unbound\" or \"inside the horizon\"\n"
             "  turning_points [r_min, r_max] of the radial motion (null if plunging,\n"
             "                 unbound or inside the horizon)\n"
             "  p, e           semi-latus rectum 2 r_min r_max/(r_min + r_max) and\n"
             "                 eccentricity (r_max - r_min)/(r_max + r_min), where the\n"
             "                 exact advance is a number\n"
             "  precession_exact_deg\n"
             "                 periapsis advance per radial period (null unless bound or\n"
             "                 stable circular: elsewhere it diverges or means nothing)\n"
             "  precession_weak_field_deg\n"
             "                 the same to first order in 1/p: 6 pi/p, for Kerr less\n"
             "                 8 pi a/p^(3/2) prograde, more retrograde; 0 for newton\n"
             "  precession_measured_deg\n"
             "                 the run's advance between its last two periapses\n"
             "                 (null before two)\n"
             "  steps, tau, t  steps made, proper and coordinate time at the end (t is\n"
             "                 null once the run has reached the horizon)\n"
             "  horizon_tau    proper time at which the run reached the horizon, within\n"
             "                 the step that crossed it, or null\n"
             "  horizon_tau_exact\n"
             "                 the exact proper time from the start to the horizon of a\n"
             "                 plunge from rest, or null\n"
             "  r, phi         radius and azimuth at the end\n"
             "  energy_drift   (E now - E at the start)/|E at the start|\n"
             "  energy_drift_max\n"
             "                 the largest |energy_drift| over the run\n"
             "  ended          \"completed\", \"turn cap\", \"step too coarse\",\n"
             "                 \"fell to the centre\", \"crossed the horizon\",\n"
             "                 \"no circular orbit\", \"no real energy\", \"inside the\n"
             "                 horizon\", \"below the potential\" or \"not finite\"\n"
             "Numbers are the shortest text that reads back to the same double; null where\n"
             "there is no number.\n"
             "\n"
             "With --light it traces a light ray instead, in the equatorial plane of the\n"
             "hole of --spin: it sets out from x = -D, y = -B (D from --from) towards +x\n"
             "and ends on the horizon or back out at the distance it came from. The CSV is\n"
             "step,lambda,r,phi,x,y with lambda the affine parameter and phi the polar\n"
             "angle of Kerr-Schild coordinates, which crosses the horizon in a finite turn.\n"
             "With --summary the object has the keys\n"
             "  captured       true when the ray falls in\n"
             "  r_min          its closest approach (null when captured)\n"
             "  deflection_exact_deg\n"
             "                 its bending, from the exact integral (null when captured, or\n"
             "                 where it diverges, within a double of a threshold)\n"
             "  deflection_measured_deg\n"
             "                 the traced ray's turn from start to end (null unless it\n"
             "                 escaped)\n"
             "  critical_b     {\"prograde\": b, \"retrograde\": b}, the capture thresholds\n"
             "  ended          \"escaped\", \"crossed the horizon\" or \"step limit\"\n"
             "The picture of --image shows the ray as the Light Rays window does.\n"
             "\n"
             "With --p it follows a bound orbit off the equatorial plane of the centre of\n"
             "--spin instead, from its periapsis on the ascending node, in Mino time: --steps\n"
             "rows after the start, --tdiv of them to a radial period. Its inclination is\n"
             "x = cos(theta_inc) (--x; the perturbation toolkits' x), or L/sqrt(L^2 + Q)\n"
             "(--xl). The CSV is step,lambda,tau,t,r,theta,phi,x,y,z with r, theta, phi\n"
             "Boyer-Lindquist and x = r sin(theta) cos(phi), y = r sin(theta) sin(phi),\n"
             "z = r cos(theta). With --summary the object has the keys\n"
             "  model          \"kerr inclined\"\n"
             "  a, p, e, x     the spin and the shape, x = cos(theta_inc)\n"
             "  x_l            L/sqrt(L^2 + Q)\n"
             "  E, L, Q        energy, angular momentum about the spin axis, Carter's constant\n"
             "  turning_points [r_min, r_max]\n"
             "  turning_latitudes_deg\n"
             "                 [-b, b], the latitudes between which the orbit moves\n"
             "  separatrix_p   the least p with a stable bound orbit of this e and x\n"
             "  omega_r, omega_theta, omega_phi\n"
             "                 the frequencies in coordinate time; omega_phi has the sign\n"
             "                 of L, and on a polar orbit is the frame dragging alone\n"
             "  periapsis_advance_deg\n"
             "                 azimuth from periapsis to periapsis less a turn, in the\n"
             "                 direction of motion\n"
             "  in_plane_advance_deg\n"
             "                 the same measured along the orbit from its node\n"
             "  nodal_precession_deg\n"
             "                 the node's turn per polar period, in the sense of the spin\n"
             "                 (Lense-Thirring's 720 a/p^(3/2) degrees far out)\n"
             "  omega_r_measured, omega_theta_measured, omega_phi_measured,\n"
             "  nodal_precession_measured_deg\n"
             "                 the same measured from the run's own periapses and ascending\n"
             "                 nodes (null until it has two of those each needs); they come\n"
             "                 closer to the exact ones the longer the run and the smaller\n"
             "                 the step: about 1e-8 after 40 radial periods of 100 steps\n"
             "  periapses, nodes\n"
             "                 the run's periapses and ascending nodes after its start\n"
             "  steps, lambda, tau, t, r, theta, phi\n"
             "                 steps made and where the run ended\n"
             "With --inclination DEG instead of --p it follows the start of --r0, --omfrac\n"
             "and --spin with its velocity tilted towards +z by DEG degrees, as the observer\n"
             "who does not turn with the hole sees it (0: the equatorial orbit), from r0 on\n"
             "the x axis; a start that escapes or falls in cannot start.\n"
             "With --image it draws the run's dots, the far side paler, over the horizon,\n"
             "the ergosphere, the equatorial plane and the spin axis, in the view of --view:\n"
             "top (x, y), side (x, z, seen from -y) or 3d:AZ,EL, from azimuth AZ and\n"
             "elevation EL in degrees (3d:0,0 is the side view, 3d:0,90 the top view).\n"
             "A shape inside the separatrix cannot start (exit status 1).\n"
             "\n"
             "Exit status: 0 the run completed (a fall to the centre or into the horizon is\n"
             "reported on stderr), 1 the orbit cannot start, 2 bad usage, 3 a turn of\n"
             "--orbits did not complete within 100*tdiv steps (or 100000000 in all), 4 the\n"
             "output or the picture could not be written, 5 the step was too coarse: the run\n"
             "reached the centre or the horizon although the exact orbit turns before it,\n"
             "turned where that orbit never turns, or went more than 5 % beyond the turning\n"
             "points of a bound orbit, 6 a --nudge was not made: the run ended before its\n"
             "step, or there is no circular orbit at the particle's radius to measure it\n"
             "against (the run goes on without it). A --size too small for the plot is bad\n"
             "usage.\n";
}
