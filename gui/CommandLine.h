#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Qt's command-line parser in front of a program's own options: it answers -h, --help and -?,
// -v and --version, reads --name=value as --name value and -name as --name, and, where asked,
// accepts Qt's own options (-platform NAME, -style NAME, -reverse, ...), which it leaves for
// QApplication to read from the same command line. What remains goes to the program's parser
// in the form it reads, so that its range checks and messages are the only ones.
struct QtCommandLine {
    enum class Asks { Run, Help, Version };
    Asks asks = Asks::Run;
    // The arguments for the program's parser: "--name", its value as a separate argument, and
    // whatever else was given, in their order, without Qt's own options.
    std::vector<std::string> arguments;

    std::vector<std::string_view> views() const { return {arguments.begin(), arguments.end()}; }
};

enum class QtOptions { Refused, Accepted };

// options: the program's options as "--name" with whether each takes a value.
QtCommandLine readCommandLine(const std::vector<std::pair<std::string, bool>>& options,
                              const std::vector<std::string_view>& arguments, QtOptions qt);
