#pragma once

#include <cstdint>

// The integer type of the plot's geometry and of every count the system keeps: 64-bit signed,
// so that arithmetic on pixel coordinates and tick indices never overflows a 32-bit int.
using Integer = std::int64_t;

// A 24-bit RGB colour.
struct Color {
    int r = 0;
    int g = 0;
    int b = 0;

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

constexpr Color RGB(int r, int g, int b) { return Color{r, g, b}; }
