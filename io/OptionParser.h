#pragma once

#include "io/Result.h"

#include "compat/NumberChars.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

// A small command-line reader that several programs build up from shared pieces: each program
// registers the options it knows (the start options come from StartOptions.h), then reads its
// arguments once. Every option is "--name" or "--name VALUE"; nothing else is accepted but the
// one operand a program may register.
class OptionParser {
public:
    // Stores an option's value; false when the text is not an acceptable value.
    using Assign = std::function<bool(std::string_view text)>;
    // Checks the options together once all are read; a failure's message is the error line.
    using Check = std::function<Result<void>()>;

    // "--name PLACEHOLDER": wants says what a good value is, for the error message ("a number
    // from -1 to 1"); help is the option's line in the usage text, may hold '\n' for more lines.
    void addValue(std::string name, std::string placeholder, std::string wants, std::string help,
                  Assign assign);
    // "--name" alone; set runs when it is given.
    void addFlag(std::string name, std::string help, std::function<void()> set);
    // "--name" alone that ends the reading (--help, --version): what follows is not looked at,
    // the checks do not run, and parse reports which one it was. A short name ("-h") is shown
    // beside it in the help; Qt's parser in front of this one reads it (gui/CommandLine.h).
    void addStop(std::string name, std::string help, std::string shortName = {});
    void addCheck(Check check);
    // One argument that is not an option ("quillon FILE"): assign stores it, or refuses it by
    // returning false. It may stand anywhere among the options, but only once.
    void addOperand(std::string placeholder, std::string wants, std::string help, Assign assign);

    struct Parsed {
        std::string stopped;            // the stop option that ended the reading, if any
        std::vector<std::string> given; // the options read, in order
    };
    // Reads the arguments after the program name, left to right; a later value of an option
    // replaces an earlier one. The first bad argument ends the reading with one line naming it.
    Result<Parsed> parse(const std::vector<std::string_view>& arguments) const;

    // The registered options' lines for a usage text, in the order they were added: the
    // descriptions in one column, wrapped to stay within 80 columns.
    std::string help() const;

    // Each option but the stop options, with whether it takes a value: what a parser in front of
    // this one needs to tell options from values.
    std::vector<std::pair<std::string, bool>> syntax() const;

private:
    enum class Kind { Value, Flag, Stop };
    struct Option {
        Kind kind;
        std::string name;
        std::string placeholder;
        std::string wants;
        std::string help;
        Assign assign;
        std::function<void()> set;
        std::string shortName = {};
    };

    const Option* find(std::string_view name) const;

    std::vector<Option> options;
    std::vector<Check> checks;
    std::optional<Option> operand;
};

// The whole text as one number in the C locale's plain form (no leading '+', no hex), finite
// for floating-point types; nothing otherwise.
template <typename Number>
std::optional<Number> parseNumber(std::string_view text)
{
    Number value{};
    const char* const first = text.data();
    const char* const last = first + text.size();
    const auto [end, error] = [&] {
        if constexpr (std::is_same_v<Number, double>)
            return compat::from_chars(first, last, value);
        else
            return std::from_chars(first, last, value);
    }();
    if (error != std::errc() || end != last)
        return std::nullopt;
    if constexpr (std::is_floating_point_v<Number>) {
        if (!std::isfinite(value))
            return std::nullopt;
    }
    return value;
}

// An Assign that stores a number from low to high, both included, into target.
template <typename Number>
OptionParser::Assign numberIn(Number& target, Number low, Number high)
{
    return [&target, low, high](std::string_view text) {
        const std::optional<Number> value = parseNumber<Number>(text);
        if (!value || *value < low || *value > high)
            return false;
        target = *value;
        return true;
    };
}
