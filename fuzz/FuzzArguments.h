#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// A fuzzer's input as a command line: the arguments after the program name, separated by NUL
// bytes, as argv would hold them. Every other byte, a newline or one not valid in UTF-8, stays
// inside its argument.
inline std::vector<std::string_view> fuzzArguments(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> arguments;
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t end = std::min(text.find('\0', from), text.size());
        arguments.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    return arguments;
}
