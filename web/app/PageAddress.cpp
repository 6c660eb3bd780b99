/*
 * Turns the page's query into a checked PageStart and writes such a query from a start.
 * parseAddress recasts the pairs as command-line arguments, lets one OptionParser check them, and
 * fills in the optional groups only where the query named them. The options must be added before
 * argumentsOf runs, since it learns from the parser's syntax which names are flags.
 */
#include "web/app/PageAddress.h"

#include "graphics/NumberFormat.h"
#include "io/OptionParser.h"
#include "io/StartOptions.h"
#include "io/TrajectoryCsv.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// As many steps as the trace tool takes at most.
constexpr std::int64_t maxSteps = 100'000'000;

// The query's name=value pairs as the command line's arguments.
std::vector<std::string> argumentsOf(std::string_view query, const OptionParser& parser)
{
    const std::vector<std::pair<std::string, bool>> syntax = parser.syntax();
    std::vector<std::string> arguments;
    while (!query.empty()) {
        // With no further '&', find gives npos and min makes the rest of the query the last pair.
        const std::size_t end = std::min(query.find('&'), query.size());
        const std::string_view pair = query.substr(0, end);
        // Skips the '&' too, clamped because remove_prefix may not go past the end.
        query.remove_prefix(std::min(end + 1, query.size()));
        if (pair.empty())
            continue;
        const std::size_t equals = pair.find('=');
        const std::string name = "--" + std::string(pair.substr(0, equals));
        const std::string_view value = equals == std::string_view::npos ? "" : pair.substr(equals + 1);
        const auto known =
            std::find_if(syntax.begin(), syntax.end(), [&](const auto& o) { return o.first == name; });
        // A name the parser does not list counts as taking a value and is passed on with it, so
        // the parser gets to judge it.
        const bool flag = known != syntax.end() && !known->second;
        // Only "0" drops a flag; "run", "run=" and "run=1" all switch it on.
        if (flag && value == "0")
            continue;
        arguments.push_back(name);
        if (!flag)
            arguments.emplace_back(value);
    }
    return arguments;
}

} // namespace

Result<PageStart> parseAddress(std::string_view query, int examples)
{
    OrbitStart start;
    PageStart page;
    OverlayChoice overlays;
    int example = 0;
    OptionParser parser;
    addStartOptions(parser, start);
    addRunOptions(parser, page.run);
    parser.addValue("--steps", "N", "a whole number from 0 to 100000000",
                    "steps to take once the start is open", numberIn<std::int64_t>(page.steps, 0, maxSteps));
    parser.addValue("--example", "N", "a whole number from 1 to " + std::to_string(examples),
                    "the built-in example to open", numberIn(example, 1, examples));
    parser.addFlag("--horizon", "the central object", [&overlays] { overlays.horizon = true; });
    parser.addFlag("--orbits", "the special orbits", [&overlays] { overlays.specialOrbits = true; });
    parser.addFlag("--connect", "the connected dots", [&overlays] { overlays.connectDots = true; });
    const std::vector<std::string> arguments = argumentsOf(query, parser);
    // The views point into arguments, which must therefore stay alive and unchanged during the
    // parse.
    const Result<OptionParser::Parsed> parsed =
        parser.parse(std::vector<std::string_view>(arguments.begin(), arguments.end()));
    if (!parsed.ok())
        return Failure{parsed.message()};
    // Runs even when the query names no start value, in which case it checks the defaults.
    if (const StartCheck check = checkStart(start); !check.ok())
        return Failure{check.message};
    const std::vector<std::string>& given = parsed.value().given;
    const auto named = [&given](std::initializer_list<std::string_view> options) {
        return std::any_of(given.begin(), given.end(), [&](const std::string& option) {
            return std::find(options.begin(), options.end(), option) != options.end();
        });
    };
    // One named value is enough: r0=15 alone sets a start whose other values are OrbitStart's
    // defaults.
    if (named({"--r0", "--omfrac", "--spin", "--newton", "--tdiv"}))
        page.start = start;
    if (named({"--example"}))
        page.example = example;
    // horizon=0 was dropped in argumentsOf and so does not count as named; alone it leaves
    // overlays unset rather than all off.
    if (named({"--horizon", "--orbits", "--connect"}))
        page.overlays = overlays;
    return page;
}

// Builds, for example, r0=15&omfrac=0.9&spin=0.5&tdiv=1000&horizon=1&speed=10. The names must
// match the options parseAddress adds, without their dashes.
std::string pageAddress(const OrbitStart& start, const OverlayChoice& overlays, int stepsPerTick,
                        std::optional<int> example)
{
    std::string query;
    const auto add = [&query](std::string_view name, const std::string& value) {
        query += (query.empty() ? "" : "&") + std::string(name) + "=" + value;
    };
    // Numbers in their shortest exact form, so that the link gives the very same start.
    const auto exact = [](double value) {
        std::string text;
        TrajectoryCsv::appendNumber(text, value);
        return text;
    };
    // An example's number stands in for the whole start, and start is then not read.
    if (example) {
        add("example", std::to_string(*example));
    } else {
        add("r0", exact(start.r0));
        add("omfrac", exact(start.omFrac));
        // A Newtonian start is written without its spin, so reading the query back gives the
        // default spin.
        if (start.newton)
            add("newton", "1");
        else
            add("spin", exact(start.spin));
        add("tdiv", std::to_string(start.tdiv));
    }
    // Overlays that are off are left out, so with all three off the query does not mention them.
    if (overlays.horizon)
        add("horizon", "1");
    if (overlays.specialOrbits)
        add("orbits", "1");
    if (overlays.connectDots)
        add("connect", "1");
    add("speed", std::to_string(stepsPerTick));
    return query;
}
