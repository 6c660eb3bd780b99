/*
 * Splits the work between the Qt reader, which recognises requests for help and version, and
 * parseTraceArguments, which gets the arguments of a real run.
 */
#include "tools/TraceCommandLine.h"

#include "gui/CommandLine.h"

Result<ParsedArguments> readTraceCommandLine(const std::vector<std::string_view>& arguments)
{
    const QtCommandLine read = readCommandLine(traceOptionSyntax(), arguments, QtOptions::Refused);
    if (read.asks == QtCommandLine::Asks::Run)
        return parseTraceArguments(read.views());
    // For help and version the outcome alone is set; the values are not parsed.
    ParsedArguments parsed;
    parsed.outcome = read.asks == QtCommandLine::Asks::Help ? ParsedArguments::Outcome::Help
                                                            : ParsedArguments::Outcome::Version;
    return parsed;
}
