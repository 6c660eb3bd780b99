// quillon-trace: integrates one orbit, or traces one light ray, without a window and writes it
// as CSV, and with --image the window's plot of it.

#include "tools/LightImage.h"
#include "tools/LightRun.h"
#include "tools/TraceImage.h"
#include "tools/TraceOptions.h"
#include "tools/TraceRun.h"

#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char* argv[])
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const ParsedArguments parsed = parseTraceArguments(arguments);
    switch (parsed.outcome) {
    case ParsedArguments::Outcome::Help:
        std::cout << traceUsage();
        return finishOutput(std::cout, std::cerr, TraceExit::Completed);
    case ParsedArguments::Outcome::BadUsage:
        std::cerr << "quillon-trace: " << parsed.error << " (see --help)\n";
        return TraceExit::BadUsage;
    case ParsedArguments::Outcome::Run:
        break;
    }
    std::ios::sync_with_stdio(false);  // millions of rows: let the stream buffer them
    if (parsed.options.light.wanted && parsed.options.image.wanted())
        return runLightWithImage(parsed.options, std::cout, std::cerr);
    if (parsed.options.light.wanted)
        return runLightTrace(parsed.options, std::cout, std::cerr);
    if (parsed.options.image.wanted())
        return runTraceWithImage(parsed.options, std::cout, std::cerr);
    return runTrace(parsed.options, std::cout, std::cerr);
}
