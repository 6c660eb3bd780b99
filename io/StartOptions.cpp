#include "io/StartOptions.h"

void addStartOptions(OptionParser& parser, OrbitStart& start)
{
    using namespace StartLimits;
    parser.addValue("--r0", "R", "a number from 1e-75 to 1e75",
                    "initial radius in GM, 1e-75 to 1e75 (default 15)", numberIn(start.r0, minR0, maxR0));
    parser.addValue("--omfrac", "F", "a number from -1 to 1",
                    "initial angular speed as a fraction of the circular one, "
                    "-1 to 1, negative is retrograde (default 0)",
                    numberIn(start.omFrac, minOmFrac, maxOmFrac));
    parser.addValue("--spin", "A", "a number from 0 to 1", "spin of the central object, 0 to 1 (default 0)",
                    numberIn(start.spin, minSpin, maxSpin));
    parser.addFlag("--newton", "Newtonian gravity instead of general relativity (spin must be 0)",
                   [&start] { start.newton = true; });
    parser.addValue("--tdiv", "N", "a whole number from " + tdivRange(),
                    "steps per period of the circular orbit, " + tdivRange() + " (default 100)",
                    numberIn<std::int64_t>(start.tdiv, minTdiv, maxTdiv));
    // Newtonian gravity knows no spin; the window too sets a to 0 when relativity is off.
    parser.addCheck([&start]() -> Result<void> {
        if (start.newton && start.spin != 0)
            return Failure{"--spin must be 0 with --newton"};
        return {};
    });
}
