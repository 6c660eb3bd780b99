#include "session/RunOptions.h"

#include "session/RunSpeed.h"

void addRunOptions(OptionParser& parser, RunOptions& options)
{
    parser.addFlag("--run", "start the continuous run at once, as Go Continuously does",
                   [&options] { options.run = true; });
    parser.addValue("--speed", "N", "1, 10, 100 or 1000",
                    "steps a tick of the continuous run, 1, 10, 100 or 1000, as Orbit > "
                    "Run Speed chooses (default 1)",
                    [&options](std::string_view text) {
                        int steps = 0;
                        if (!numberIn<int>(steps, 1, RunSpeed::Choices.back())(text)
                            || !RunSpeed().setStepsPerTick(steps))
                            return false;
                        options.speed = steps;
                        return true;
                    });
}
