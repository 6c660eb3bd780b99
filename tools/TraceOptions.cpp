#include "tools/TraceOptions.h"

#include "sim/OptionParser.h"
#include "sim/StartOptions.h"

namespace {

// The tool's parser, storing into options; help is set when --help ends the reading.
OptionParser traceParser(TraceOptions& options, bool& stepsGiven)
{
    OptionParser parser;
    addStartOptions(parser, options.start);
    const OptionParser::Assign steps = numberIn<std::int64_t>(options.steps, 0, maxSteps);
    parser.addValue("--steps", "N", "a whole number from 0 to 100000000", "number of steps, 0 to 100000000 (default 100)",
                    [steps, &stepsGiven](std::string_view text) { return (stepsGiven = steps(text)); });
    parser.addValue("--orbits", "N", "a whole number from 0 to 1000",
                    "number of whole turns instead, 0 to 1000; a turn ends after at\nmost 100*tdiv steps",
                    [&options](std::string_view text) {
                        std::int64_t turns = 0;
                        if (!numberIn<std::int64_t>(turns, 0, maxOrbits)(text))
                            return false;
                        options.orbits = turns;
                        return true;
                    });
    parser.addFlag("--summary", "print one JSON object about the run instead of the CSV", [&options] {
        options.summary = true;
    });
    parser.addStop("--help", "show this text");
    parser.addCheck([&options, &stepsGiven] {
        return stepsGiven && options.orbits ? std::string("--steps and --orbits exclude each other") : std::string();
    });
    return parser;
}

} // namespace

ParsedArguments parseTraceArguments(const std::vector<std::string_view>& arguments)
{
    ParsedArguments parsed;
    bool stepsGiven = false;
    const OptionParser::Result result = traceParser(parsed.options, stepsGiven).parse(arguments);
    if (!result.ok()) {
        parsed.outcome = ParsedArguments::Outcome::BadUsage;
        parsed.error = result.error;
    } else if (result.stopped == "--help") {
        parsed.outcome = ParsedArguments::Outcome::Help;
    }
    return parsed;
}

std::string traceUsage()
{
    TraceOptions options;
    bool stepsGiven = false;
    return "Usage: quillon-trace [options]\n"
           "Integrates one orbit without a window and writes it as CSV on stdout:\n"
           "step,tau,r,phi,x,y with a row for the start (step 0) and one per step.\n"
           "\n"
           + traceParser(options, stepsGiven).help()
           + "\n"
             "With --summary the output is one JSON object with the keys\n"
             "  model          \"newton\", \"schwarzschild\" or \"kerr\"\n"
             "  E, L, dtau     energy and angular momentum per unit mass, proper-time step\n"
             "  horizon        outer horizon radius (null for newton)\n"
             "  isco, photon_orbit\n"
             "                 {\"prograde\": r, \"retrograde\": r} (null for newton)\n"
             "  turning_points [r_min, r_max] of the radial motion (null if not bound)\n"
             "  precession_exact_deg\n"
             "                 periapsis advance per radial period (null if not bound)\n"
             "  precession_measured_deg\n"
             "                 the run's advance between its last two periapses\n"
             "                 (null before two)\n"
             "  steps, tau, t  steps made, proper and coordinate time at the end\n"
             "  r, phi         radius and azimuth at the end\n"
             "  energy_drift   (E now - E at the start)/|E at the start|\n"
             "  ended          \"completed\", \"fell to the centre\", \"crossed the horizon\",\n"
             "                 \"no circular orbit\", \"no real energy\" or \"not finite\"\n"
             "Numbers have 17 significant digits; null where there is no number.\n"
             "\n"
             "Exit status: 0 the run completed (a fall to the centre or into the horizon\n"
             "is reported on stderr), 1 the orbit cannot start, 2 bad usage, 3 a turn of\n"
             "--orbits did not complete within 100*tdiv steps, 4 the output could not be\n"
             "written.\n";
}
