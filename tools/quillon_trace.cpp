// quillon-trace: integrates one orbit, or traces one light ray, without a window and writes it
// as CSV, and with --image the window's plot of it.

#include "sim/Math.h"
#include "tools/InclinedImage.h"
#include "tools/InclinedRun.h"
#include "tools/LightImage.h"
#include "tools/LightRun.h"
#include "tools/TraceAnimation.h"
#include "tools/TraceCommandLine.h"
#include "tools/TraceExact.h"
#include "tools/TraceImage.h"
#include "tools/TraceOptions.h"
#include "tools/TraceRun.h"

#include <csignal>
#include <exception>
#include <iostream>
#include <new>
#include <string_view>
#include <vector>

int main(int argc, char* argv[])
{
    // A reader that stops early (| head) makes the next write fail instead of killing the tool,
    // so the run stops and the exit status says the output is incomplete.
    std::signal(SIGPIPE, SIG_IGN);
    // Past the file-size limit (ulimit -f) a write fails with "File too large" instead of the
    // signal killing the tool without a word; the old file survives as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const Result<ParsedArguments> read = readTraceCommandLine(arguments);
    if (!read.ok()) {
        std::cerr << "quillon-trace: " << read.message() << " (see --help)\n";
        return TraceExit::BadUsage;
    }
    const ParsedArguments& parsed = read.value();
    switch (parsed.outcome) {
    case ParsedArguments::Outcome::Help:
        std::cout << traceUsage();
        return finishOutput(std::cout, std::cerr, TraceExit::Completed);
    case ParsedArguments::Outcome::Version:
        std::cout << traceVersion();
        return finishOutput(std::cout, std::cerr, TraceExit::Completed);
    case ParsedArguments::Outcome::Run: break;
    }
    std::ios::sync_with_stdio(false); // millions of rows: let the stream buffer them
    // Memory running out is a failure to produce the output, told as such, never an abort.
    try {
        if (parsed.options.inclined.wanted && parsed.options.image.wanted())
            return runInclinedWithImage(parsed.options, std::cout, std::cerr);
        if (parsed.options.inclined.wanted)
            return runInclinedTrace(parsed.options, std::cout, std::cerr);
        if (parsed.options.light.wanted && parsed.options.image.wanted())
            return runLightWithImage(parsed.options, std::cout, std::cerr);
        if (parsed.options.light.wanted)
            return runLightTrace(parsed.options, std::cout, std::cerr);
        if (parsed.options.image.wanted())
            return runTraceWithImage(parsed.options, std::cout, std::cerr);
        if (parsed.options.animation.wanted())
            return runTraceWithAnimation(parsed.options, std::cout, std::cerr);
        if (parsed.options.exact)
            return runExactTrace(parsed.options, std::cout, std::cerr);
        Math sim;
        return runTrace(sim, parsed.options, std::cout, std::cerr);
    } catch (const std::bad_alloc&) {
        std::cerr << "quillon-trace: not enough memory to finish the output\n";
    } catch (const std::exception& failure) {
        std::cerr << "quillon-trace: " << failure.what() << '\n';
    }
    return TraceExit::WriteFailed;
}
