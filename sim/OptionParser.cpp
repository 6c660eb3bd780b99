/*
 * Matches command-line arguments against registered options and one optional operand, handing each
 * value to its callback as it is read. parse goes from left to right and returns at the first
 * error or stop option, so callbacks that ran before then have already taken effect. The checks
 * run only once every argument has been accepted, when they can judge the values together. help
 * builds its text from the same registrations, in the order they were added.
 */
#include "sim/OptionParser.h"

#include <algorithm>

namespace {

constexpr std::size_t helpColumn = 15;  // where the option descriptions start

std::string quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

// Indents the continuation lines of a description to its first line's column.
std::string indented(std::string_view text)
{
    std::string result;
    for (char c : text) {
        result += c;
        if (c == '\n')
            result.append(helpColumn, ' ');
    }
    return result;
}

} // namespace

void OptionParser::addValue(std::string name, std::string placeholder, std::string wants, std::string help,
                            Assign assign)
{
    options.push_back({Kind::Value, std::move(name), std::move(placeholder), std::move(wants), std::move(help),
                       std::move(assign), {}});
}

void OptionParser::addFlag(std::string name, std::string help, std::function<void()> set)
{
    options.push_back({Kind::Flag, std::move(name), {}, {}, std::move(help), {}, std::move(set)});
}

void OptionParser::addStop(std::string name, std::string help)
{
    options.push_back({Kind::Stop, std::move(name), {}, {}, std::move(help), {}, {}});
}

void OptionParser::addCheck(Check check)
{
    checks.push_back(std::move(check));
}

void OptionParser::addOperand(std::string placeholder, std::string wants, std::string help, Assign assign)
{
    // There is room for one operand: a second call replaces the first.
    operand = Option{Kind::Value, {}, std::move(placeholder), std::move(wants), std::move(help), std::move(assign), {}};
}

const OptionParser::Option* OptionParser::find(std::string_view name) const
{
    // The first of two options with the same name wins.
    const auto found = std::find_if(options.begin(), options.end(),
                                    [name](const Option& option) { return option.name == name; });
    return found == options.end() ? nullptr : &*found;
}

OptionParser::Result OptionParser::parse(const std::vector<std::string_view>& arguments) const
{
    Result result;
    bool operandGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const Option* option = find(arguments[i]);
        // A leading dash keeps an argument from being taken as the operand, so a mistyped option
        // is reported as unknown instead of being assigned.
        if (!option && operand && !arguments[i].starts_with('-')) {
            if (operandGiven)
                return {"only one " + operand->placeholder + " may be given, not also " + quoted(arguments[i]), {}, {}};
            operandGiven = true;
            if (!operand->assign(arguments[i]))
                return {operand->placeholder + " wants " + operand->wants + ", not " + quoted(arguments[i]), {}, {}};
            continue;
        }
        if (!option)
            return {"unknown option " + quoted(arguments[i]), {}, {}};
        // Leaves before the checks, so a stop option works even when the values read so far would
        // fail them.
        if (option->kind == Kind::Stop)
            return {{}, option->name, {}};
        result.given.push_back(option->name);
        if (option->kind == Kind::Flag) {
            option->set();
            continue;
        }
        if (i + 1 == arguments.size())
            return {option->name + " needs a value: " + option->wants, {}, {}};
        // The next argument is the value whatever it looks like, so -5 can follow an option though
        // it cannot be the operand.
        const std::string_view value = arguments[++i];
        if (!option->assign(value))
            return {option->name + " wants " + option->wants + ", not " + quoted(value), {}, {}};
    }
    for (const Check& check : checks) {
        std::string error = check();
        if (!error.empty())
            return {std::move(error), {}, {}};
    }
    return result;
}

std::string OptionParser::help() const
{
    std::string text;
    if (operand) {
        std::string left = "  " + operand->placeholder;
        left.resize(std::max(left.size() + 1, helpColumn), ' ');
        text += left + indented(operand->help) + "\n";
    }
    for (const Option& option : options) {
        std::string left = "  " + option.name;
        if (!option.placeholder.empty())
            left += " " + option.placeholder;
        // Pads to helpColumn but keeps at least one space: 10 characters grow to 15, while 15 grow
        // to 16 and put the first description line one column to the right of its continuation
        // lines.
        left.resize(std::max(left.size() + 1, helpColumn), ' ');
        text += left + indented(option.help) + "\n";
    }
    return text;
}
