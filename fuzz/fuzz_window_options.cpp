// quillon's command line, Qt's own options among the window's, on any arguments: a window to
// open, help, version, or one line naming the bad argument.

#include "app/WindowOptions.h"
#include "fuzz/FuzzArguments.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Result<WindowOptions> read = parseWindowOptions(fuzzArguments(data, size));
    if (!read.ok() && read.message().empty())
        __builtin_trap();
    return 0;
}
