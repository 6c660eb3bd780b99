/*
 * Registers the two run options with the parser; each stores its result through a reference to the
 * caller's options when the parser meets it.
 */
#include "session/RunOptions.h"

#include "graphics/Text.h"
#include "session/RunSpeed.h"

// The texts are gathered under the context RunOptions; the option names stay as they are typed.
void addRunOptions(OptionParser& parser, RunOptions& options)
{
    parser.addFlag("--run",
                   translate("RunOptions", "start the continuous run at once, as Go Continuously does"),
                   [&options] { options.run = true; });
    parser.addValue("--speed", "N", translate("RunOptions", "1, 10, 100 or 1000"),
                    translate("RunOptions",
                              "steps a tick of the continuous run, 1, 10, 100 or 1000, as Orbit > "
                              "Run Speed chooses (default 1)"),
                    [&options](std::string_view text) {
                        int steps = 0;
                        // The range test alone would let 50 through, as it lies between 1 and
                        // 1000; a temporary RunSpeed then refuses it because it is not one of
                        // Choices. options.speed is set after both tests, so a refused text leaves
                        // it unchanged.
                        if (!numberIn<int>(steps, 1, RunSpeed::Choices.back())(text)
                            || !RunSpeed().setStepsPerTick(steps))
                            return false;
                        options.speed = steps;
                        return true;
                    });
}
