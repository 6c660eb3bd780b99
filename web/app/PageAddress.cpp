#include "web/app/PageAddress.h"

#include "io/OptionParser.h"
#include "io/StartOptions.h"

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
        const std::size_t end = std::min(query.find('&'), query.size());
        const std::string_view pair = query.substr(0, end);
        query.remove_prefix(std::min(end + 1, query.size()));
        if (pair.empty())
            continue;
        const std::size_t equals = pair.find('=');
        const std::string name = "--" + std::string(pair.substr(0, equals));
        const std::string_view value = equals == std::string_view::npos ? "" : pair.substr(equals + 1);
        const auto known =
            std::find_if(syntax.begin(), syntax.end(), [&](const auto& o) { return o.first == name; });
        const bool flag = known != syntax.end() && !known->second;
        if (flag && value == "0")
            continue;
        arguments.push_back(name);
        if (!flag)
            arguments.emplace_back(value);
    }
    return arguments;
}

} // namespace

Result<PageStart> parseAddress(std::string_view query)
{
    OrbitStart start;
    PageStart page;
    OptionParser parser;
    addStartOptions(parser, start);
    addRunOptions(parser, page.run);
    parser.addValue("--steps", "N", "a whole number from 0 to 100000000",
                    "steps to take once the start is open", numberIn<std::int64_t>(page.steps, 0, maxSteps));
    const std::vector<std::string> arguments = argumentsOf(query, parser);
    const Result<OptionParser::Parsed> parsed =
        parser.parse(std::vector<std::string_view>(arguments.begin(), arguments.end()));
    if (!parsed.ok())
        return Failure{parsed.message()};
    if (const StartCheck check = checkStart(start); !check.ok())
        return Failure{check.message};
    const std::vector<std::string>& given = parsed.value().given;
    const bool startGiven = std::any_of(given.begin(), given.end(), [](const std::string& option) {
        return option != "--run" && option != "--speed" && option != "--steps";
    });
    if (startGiven)
        page.start = start;
    return page;
}
