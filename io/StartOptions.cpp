/*
 * Registers the start options with a parser, each tied to the field of the start it fills, and
 * adds one check for the combinations that no single value can reveal. The functions registered
 * here run later, inside parse, so they hold references to the start and share one flag that
 * outlives this call.
 */
#include "io/StartOptions.h"

#include "compat/Translation.h"

#include <memory>

namespace {

// An Assign that stores a number from low to high into an optional target.
OptionParser::Assign optionalIn(std::optional<double>& target, double low, double high)
{
    // The number goes through a local first, so a refused text leaves target as it was, empty if
    // no value was given before. numberIn's reference to the local is used at once and not kept.
    return [&target, low, high](std::string_view text) {
        double value = 0;
        if (!numberIn(value, low, high)(text))
            return false;
        target = value;
        return true;
    };
}

} // namespace

// The texts are gathered under the context StartOptions. The option names stay as they are
// typed, in every language.
void addStartOptions(OptionParser& parser, OrbitStart& start)
{
    using namespace StartLimits;
    // Whether --omfrac was given, for the check that it and --L exclude each other.
    auto fractionGiven = std::make_shared<bool>(false);
    // Kept under a name so that the function registered for --omfrac can call it and note the
    // outcome as well.
    const OptionParser::Assign fraction = numberIn(start.omFrac, minOmFrac, maxOmFrac);
    // The texts spell the range out while the test takes it from StartLimits, so a changed limit
    // has to be changed in both texts too. The same goes for the other options but --tdiv, whose
    // range comes from tdivRange().
    parser.addValue("--r0", "R", translate("StartOptions", "a number from 1e-75 to 1e75"),
                    translate("StartOptions", "initial radius in GM, 1e-75 to 1e75 (default 15)"),
                    numberIn(start.r0, minR0, maxR0));
    parser.addValue(
        "--omfrac", "F", translate("StartOptions", "a number from -1 to 1"),
        translate("StartOptions", "initial angular speed as a fraction of the circular one, "
                                  "-1 to 1, negative is retrograde (default 0)"),
        [fraction, fractionGiven](std::string_view text) { return (*fractionGiven = fraction(text)); });
    // L is optional because 0 is a start of its own: "--L 0" drops the particle radially, which
    // differs from giving no L.
    parser.addValue("--L", "L", translate("StartOptions", "a number from -1e75 to 1e75"),
                    translate("StartOptions",
                              "start by the angular momentum L per unit mass instead of --omfrac: "
                              "at rest radially at r0, negative is retrograde, 0 a radial drop"),
                    optionalIn(start.L, minL, maxL));
    parser.addValue("--E", "E", translate("StartOptions", "a number from -1e75 to 1e75"),
                    translate("StartOptions",
                              "with --L, the energy per unit mass (for --newton the classical "
                              "energy): the particle moves inwards at r0 with the radial speed the "
                              "two leave"),
                    optionalIn(start.E, minE, maxE));
    parser.addValue("--spin", "A", translate("StartOptions", "a number from 0 to 1"),
                    translate("StartOptions", "spin of the central object, 0 to 1 (default 0)"),
                    numberIn(start.spin, minSpin, maxSpin));
    parser.addFlag(
        "--newton",
        translate("StartOptions", "Newtonian gravity instead of general relativity (spin must be 0)"),
        [&start] { start.newton = true; });
    // Read as a whole number, so "1000" is accepted but "1e3" is refused: the reading stops at the
    // 'e' and text is left over.
    parser.addValue(
        "--tdiv", "N", fillIn(translate("StartOptions", "a whole number from %1"), {tdivRange()}),
        fillIn(translate("StartOptions", "steps per period of the circular orbit, %1 (default 100)"),
               {tdivRange()}),
        numberIn<std::int64_t>(start.tdiv, minTdiv, maxTdiv));
    // Newtonian gravity knows no spin; the window too sets a to 0 when relativity is off.
    parser.addCheck([&start, fractionGiven]() -> Result<void> {
        // Looks at the values and not at which options were given: "--spin 0 --newton" passes, and
        // the order of the two does not matter. A spin the start held before the reading counts as
        // well.
        if (start.newton && start.spin != 0)
            return Failure{translate("StartOptions", "--spin must be 0 with --newton")};
        if (start.E && !start.L)
            return Failure{translate("StartOptions", "--E needs --L: an energy alone fixes no orbit at r0")};
        // omFrac is a plain number that cannot show whether it was given, hence the flag:
        // "--omfrac 0 --L 4" is refused even though the fraction is 0.
        if (start.L && *fractionGiven)
            return Failure{translate("StartOptions",
                                     "--L and --omfrac exclude each other: a start is given by one of them")};
        return {};
    });
}
