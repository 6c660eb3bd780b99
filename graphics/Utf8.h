#pragma once

#include <cstddef>
#include <string_view>

// Steps over the characters of UTF-8 text. A byte that cannot begin a sequence counts as one
// character, so that a scan over broken text still moves on and stays within it.

// The bytes of the character whose first byte is lead.
constexpr std::size_t Utf8Length(char lead)
{
    const auto b = static_cast<unsigned char>(lead);
    return b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
}

// Where the character that ends at byte end (exclusive, end > 0) begins.
constexpr std::size_t Utf8CharacterBefore(std::string_view text, std::size_t end)
{
    std::size_t start = end - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80 && end - start < 4)
        --start;
    return start;
}

// How many characters text holds.
constexpr std::size_t Utf8Count(std::string_view text)
{
    std::size_t n = 0;
    for (const char c : text)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}
