// quillon-trace's command line, Qt's syntax and the tool's checks, on any arguments: options to
// run, help, version, or one line naming the bad argument.

#include "fuzz/FuzzArguments.h"
#include "tools/TraceCommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Result<ParsedArguments> read = readTraceCommandLine(fuzzArguments(data, size));
    if (!read.ok() && read.message().empty())
        __builtin_trap();
    return 0;
}
