#include "tools/TraceOptions.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <type_traits>

namespace {

template <typename Number>
std::optional<Number> parseNumber(std::string_view text)
{
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    if constexpr (std::is_floating_point_v<Number>) {
        if (!std::isfinite(value))
            return std::nullopt;
    }
    return value;
}

template <typename Number>
bool assignIn(std::string_view text, Number& target, Number low, Number high)
{
    const std::optional<Number> value = parseNumber<Number>(text);
    if (!value || *value < low || *value > high)
        return false;
    target = *value;
    return true;
}

struct ValueOption {
    std::string_view name;
    std::string_view wants;  // what a good value is, for the message
    bool (*assign)(std::string_view text, TraceOptions& options);
};

constexpr ValueOption valueOptions[] = {
    {"--r0", "a finite number greater than 0",
     [](std::string_view text, TraceOptions& o) {
         return assignIn(text, o.r0, std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max());
     }},
    {"--omfrac", "a number from -1 to 1",
     [](std::string_view text, TraceOptions& o) { return assignIn(text, o.omFrac, -1.0, 1.0); }},
    {"--spin", "a number from 0 to 1",
     [](std::string_view text, TraceOptions& o) { return assignIn(text, o.spin, 0.0, 1.0); }},
    {"--tdiv", "a whole number from 1 to 10000000",
     [](std::string_view text, TraceOptions& o) { return assignIn<std::int64_t>(text, o.tdiv, 1, maxTdiv); }},
    {"--steps", "a whole number from 0 to 100000000",
     [](std::string_view text, TraceOptions& o) { return assignIn<std::int64_t>(text, o.steps, 0, maxSteps); }},
    {"--orbits", "a whole number from 0 to 1000",
     [](std::string_view text, TraceOptions& o) {
         std::int64_t turns = 0;
         if (!assignIn<std::int64_t>(text, turns, 0, maxOrbits))
             return false;
         o.orbits = turns;
         return true;
     }},
};

const ValueOption* findValueOption(std::string_view name)
{
    for (const ValueOption& option : valueOptions) {
        if (option.name == name)
            return &option;
    }
    return nullptr;
}

ParsedArguments badUsage(std::string error)
{
    ParsedArguments result;
    result.outcome = ParsedArguments::Outcome::BadUsage;
    result.error = std::move(error);
    return result;
}

} // namespace

ParsedArguments parseTraceArguments(const std::vector<std::string_view>& arguments)
{
    ParsedArguments result;
    bool stepsGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--help") {
            result.outcome = ParsedArguments::Outcome::Help;
            return result;
        }
        if (argument == "--newton") {
            result.options.newton = true;
            continue;
        }
        const ValueOption* option = findValueOption(argument);
        if (!option)
            return badUsage("unknown option \"" + std::string(argument) + "\"");
        if (i + 1 == arguments.size())
            return badUsage(std::string(option->name) + " needs a value: " + std::string(option->wants));
        const std::string_view value = arguments[++i];
        if (!option->assign(value, result.options))
            return badUsage(std::string(option->name) + " wants " + std::string(option->wants) + ", not \""
                            + std::string(value) + "\"");
        stepsGiven = stepsGiven || option->name == "--steps";
    }
    if (stepsGiven && result.options.orbits)
        return badUsage("--steps and --orbits exclude each other");
    // Newtonian gravity knows no spin; the window too sets a to 0 when relativity is off.
    if (result.options.newton && result.options.spin != 0)
        return badUsage("--spin must be 0 with --newton");
    return result;
}

std::string traceUsage()
{
    return "Usage: quillon-trace [options]\n"
           "Integrates one orbit without a window and writes it as CSV on stdout:\n"
           "step,tau,r,phi,x,y with a row for the start (step 0) and one per step.\n"
           "\n"
           "  --r0 R       initial radius in GM, finite and > 0 (default 15)\n"
           "  --omfrac F   initial angular speed as a fraction of the circular one,\n"
           "               -1 to 1, negative is retrograde (default 0)\n"
           "  --spin A     spin of the central object, 0 to 1 (default 0)\n"
           "  --newton     Newtonian gravity instead of general relativity (spin must be 0)\n"
           "  --tdiv N     steps per period of the circular orbit, 1 to 10000000 (default 100)\n"
           "  --steps N    number of steps, 0 to 100000000 (default 100)\n"
           "  --orbits N   number of whole turns instead, 0 to 1000; a turn ends after at\n"
           "               most 100*tdiv steps\n"
           "  --help       show this text\n"
           "\n"
           "Exit status: 0 the run completed (a fall to the centre is reported on stderr),\n"
           "1 the orbit cannot start, 2 bad usage.\n";
}
