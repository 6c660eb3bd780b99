/*
 * Keeps the registered options in a list and matches a program's arguments against it. The add
 * functions only store entries. parse walks the arguments once, calling each entry's function as
 * soon as its option is met, so the targets change during the walk, and runs the checks after the
 * last argument. help and syntax are built from the same list, so an option added once shows up in
 * both the reading and the usage text.
 */
#include "io/OptionParser.h"

#include "compat/Translation.h"

#include <algorithm>

namespace {

constexpr std::size_t helpWidth = 80; // the usage text fits a terminal of 80 columns
constexpr std::size_t helpGap = 2;    // between the longest option and its description

std::string quoted(std::string_view text)
{
    // Built up in place: for "\"" + std::string(text) GCC 12's optimised Release build warns of
    // an overlapping copy (-Wrestrict), a false alarm; newLine below avoids the same.
    std::string result;
    result.reserve(text.size() + 2);
    result += '"';
    result += text;
    result += '"';
    return result;
}

// The column spaces are indentation only; wrapped leaves them out of lineLength, which counts from
// column.
void newLine(std::string& text, std::size_t column)
{
    text += '\n';
    text.append(column, ' ');
}

// The description's words from column on, wrapped before helpWidth; its own line breaks kept.
std::string wrapped(std::string_view text, std::size_t column)
{
    // At column 14 the room is 66 characters. From column 60 on it stays at 20, so that a very
    // long option still leaves a readable description, even where its lines then pass helpWidth.
    const std::size_t room = helpWidth > column + 20 ? helpWidth - column : 20;
    std::string result;
    std::size_t lineLength = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        // find_first_of gives npos at the last word; min turns that into the end of the text.
        const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
        const std::string_view word = text.substr(start, end - start);
        // The 1 is the space before the word: with room 66, a line of 60 still takes a word of 5
        // but not one of 6. A word longer than the room is never split, because an empty line
        // accepts whatever comes.
        if (lineLength > 0 && lineLength + 1 + word.size() > room) {
            newLine(result, column);
            lineLength = 0;
        } else if (lineLength > 0) {
            result += ' ';
            ++lineLength;
        }
        result += word;
        lineLength += word.size();
        if (end < text.size() && text[end] == '\n') {
            newLine(result, column);
            lineLength = 0;
        }
        // Steps over the separator. After the last word this is size + 1, which ends the loop; an
        // empty text passes through once with an empty word.
        start = end + 1;
    }
    return result;
}

} // namespace

void OptionParser::addValue(std::string name, std::string placeholder, std::string wants, std::string help,
                            Assign assign)
{
    options.push_back({Kind::Value,
                       std::move(name),
                       std::move(placeholder),
                       std::move(wants),
                       std::move(help),
                       std::move(assign),
                       {}});
}

void OptionParser::addFlag(std::string name, std::string help, std::function<void()> set)
{
    options.push_back({Kind::Flag, std::move(name), {}, {}, std::move(help), {}, std::move(set)});
}

void OptionParser::addStop(std::string name, std::string help, std::string shortName)
{
    // A stop option has neither assign nor set: parse returns at its name before it would call
    // either.
    options.push_back({Kind::Stop, std::move(name), {}, {}, std::move(help), {}, {}, std::move(shortName)});
}

void OptionParser::addCheck(Check check) { checks.push_back(std::move(check)); }

void OptionParser::addOperand(std::string placeholder, std::string wants, std::string help, Assign assign)
{
    // The operand is kept apart from options, so find never meets its empty name. A second call
    // replaces the first operand.
    operand = Option{Kind::Value,       {}, std::move(placeholder), std::move(wants), std::move(help),
                     std::move(assign), {}};
}

// Compares the long names only and returns the first match. The pointer goes into options, so it
// holds only until another option is added.
const OptionParser::Option* OptionParser::find(std::string_view name) const
{
    const auto found = std::find_if(options.begin(), options.end(),
                                    [name](const Option& option) { return option.name == name; });
    return found == options.end() ? nullptr : &*found;
}

Result<OptionParser::Parsed> OptionParser::parse(const std::vector<std::string_view>& arguments) const
{
    Parsed parsed;
    bool operandGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const Option* option = find(arguments[i]);
        // Only text without a leading '-' can be the operand, so a mistyped option is reported as
        // unknown and not taken for a file.
        if (!option && operand && !arguments[i].starts_with('-')) {
            if (operandGiven)
                return Failure{fillIn(translate("OptionParser", "only one %1 may be given, not also %2"),
                                      {operand->placeholder, quoted(arguments[i])})};
            operandGiven = true;
            if (!operand->assign(arguments[i]))
                return Failure{fillIn(translate("OptionParser", "%1 wants %2, not %3"),
                                      {operand->placeholder, operand->wants, quoted(arguments[i])})};
            continue;
        }
        if (!option)
            return Failure{fillIn(translate("OptionParser", "unknown option %1"), {quoted(arguments[i])})};
        // Options to the left of the stop option have already stored their values by now, though
        // given comes back empty.
        if (option->kind == Kind::Stop)
            return Parsed{option->name, {}};
        parsed.given.push_back(option->name);
        if (option->kind == Kind::Flag) {
            option->set();
            continue;
        }
        if (i + 1 == arguments.size())
            return Failure{
                fillIn(translate("OptionParser", "%1 needs a value: %2"), {option->name, option->wants})};
        // The next argument is taken as the value whatever it looks like, so "--omfrac -0.5" reads
        // -0.5 in spite of the '-'. Moving i on keeps the value from being read as an option
        // itself.
        const std::string_view value = arguments[++i];
        if (!option->assign(value))
            return Failure{fillIn(translate("OptionParser", "%1 wants %2, not %3"),
                                  {option->name, option->wants, quoted(value)})};
    }
    // The checks run in the order they were added, and the first failure is the one reported. Its
    // message is wrapped anew because a Result<void> is not a Result<Parsed>.
    for (const Check& check : checks)
        if (Result<void> checked = check(); !checked.ok())
            return Failure{checked.message()};
    return parsed;
}

std::vector<std::pair<std::string, bool>> OptionParser::syntax() const
{
    std::vector<std::pair<std::string, bool>> names;
    for (const Option& option : options)
        if (option.kind != Kind::Stop)
            names.emplace_back(option.name, option.kind == Kind::Value);
    return names;
}

std::string OptionParser::help() const
{
    std::vector<std::pair<std::string, std::string_view>> rows;
    if (operand)
        rows.emplace_back("  " + operand->placeholder, operand->help);
    for (const Option& option : options) {
        std::string left = "  ";
        if (!option.shortName.empty())
            left += option.shortName + ", ";
        left += option.name;
        if (!option.placeholder.empty())
            left += " " + option.placeholder;
        rows.emplace_back(std::move(left), option.help);
    }
    std::size_t column = 0;
    for (const auto& row : rows)
        column = std::max(column, row.first.size() + helpGap);
    std::string text;
    for (auto& [left, description] : rows) {
        // column is at least helpGap more than the longest left side, so resize only ever pads.
        left.resize(column, ' ');
        text += left + wrapped(description, column) + "\n";
    }
    return text;
}
