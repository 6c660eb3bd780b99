#include "io/StartOptions.h"

#include "compat/Translation.h"

// The texts are gathered under the context StartOptions. The option names stay as they are
// typed, in every language.
void addStartOptions(OptionParser& parser, OrbitStart& start)
{
    using namespace StartLimits;
    parser.addValue("--r0", "R", translate("StartOptions", "a number from 1e-75 to 1e75"),
                    translate("StartOptions", "initial radius in GM, 1e-75 to 1e75 (default 15)"),
                    numberIn(start.r0, minR0, maxR0));
    parser.addValue("--omfrac", "F", translate("StartOptions", "a number from -1 to 1"),
                    translate("StartOptions", "initial angular speed as a fraction of the circular one, "
                                              "-1 to 1, negative is retrograde (default 0)"),
                    numberIn(start.omFrac, minOmFrac, maxOmFrac));
    parser.addValue("--spin", "A", translate("StartOptions", "a number from 0 to 1"),
                    translate("StartOptions", "spin of the central object, 0 to 1 (default 0)"),
                    numberIn(start.spin, minSpin, maxSpin));
    parser.addFlag(
        "--newton",
        translate("StartOptions", "Newtonian gravity instead of general relativity (spin must be 0)"),
        [&start] { start.newton = true; });
    parser.addValue(
        "--tdiv", "N", fillIn(translate("StartOptions", "a whole number from %1"), {tdivRange()}),
        fillIn(translate("StartOptions", "steps per period of the circular orbit, %1 (default 100)"),
               {tdivRange()}),
        numberIn<std::int64_t>(start.tdiv, minTdiv, maxTdiv));
    // Newtonian gravity knows no spin; the window too sets a to 0 when relativity is off.
    parser.addCheck([&start]() -> Result<void> {
        if (start.newton && start.spin != 0)
            return Failure{translate("StartOptions", "--spin must be 0 with --newton")};
        return {};
    });
}
