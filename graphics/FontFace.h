#pragma once

#include "io/Result.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One face of an OpenType font file (CFF or TrueType outlines), as far as measuring text needs
// it: each character's glyph, each glyph's advance, and the height of a line. Sizes are whole
// pixels, and the numbers are rounded as FreeType and Qt round them on the desktop, so that a
// layout made from them is the one Qt would make with the same file:
// - a glyph's advance is its design advance scaled to the size in FreeType's fixed point and
//   truncated to 1/64 pixel;
// - the line's height is the OS/2 table's Windows ascent plus its descent, each scaled, rounded
//   to 1/64 pixel and then up to a whole pixel.
// The faces this serves (the URW ones) are neither kerned nor given ligatures by Qt, so a text's
// width is the sum of its characters' advances.
//
// Parsing trusts no number in the file: a table or record beyond the data, a short table or a
// count that does not fit makes the data no face (or, for a character map entry, no glyph).
class FontFace {
public:
    // The face that data holds, or why it holds none.
    static Result<FontFace> Parse(std::string_view data);
    // The face in the file at path, or why there is none (unreadable, or no face).
    static Result<FontFace> Read(const std::string& path);

    // Whether the face has a glyph of its own for character c.
    bool HasCharacter(char32_t c) const;
    // The advance of character c at pixelSize (>= 1), in 1/64 pixel; the missing glyph's for a
    // character the face lacks.
    std::int64_t Advance64(char32_t c, int pixelSize) const;
    // The height of a line at pixelSize (>= 1), in pixels.
    int LineHeight(int pixelSize) const;
    // The bytes of the 'head' table, which tell one font file from another (its dates and checksum).
    const std::string& HeadTable() const { return m_head; }

private:
    FontFace() = default;
    // The glyph of character c; 0, the missing glyph, for a character the face lacks.
    std::uint16_t glyphOf(char32_t c) const;

    int m_unitsPerEm = 1000;
    int m_winAscent = 0;
    int m_winDescent = 0;
    std::vector<std::uint16_t> m_advances;                    // design units, by glyph; the last one repeats
    std::vector<std::pair<char32_t, std::uint16_t>> m_glyphs; // character and its glyph, ascending
    std::string m_head;
};
