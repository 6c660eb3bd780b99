/*
 * Turns the bytes of a font into what measuring text needs: glyph advances, a character-to-glyph
 * map, the em size and the line's extents. Parse finds the tables through TableDirectory and reads
 * them through Bytes, so a truncated table ends in a Failure instead of a read past the end. What
 * it keeps is copied into the FontFace, whose measuring methods then work in integers to reproduce
 * FreeType's and Qt's rounding.
 */
#include "graphics/FontFace.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>

namespace {
// Big-endian reads that answer nothing where the data ends.
class Bytes {
public:
    explicit Bytes(std::string_view data) : m_data(data) {}

    std::size_t size() const { return m_data.size(); }
    std::optional<std::uint16_t> u16(std::size_t at) const
    {
        // The subtraction comes after the check on at, so it cannot wrap; testing at + 2 against
        // the size could, for a huge at.
        if (at > m_data.size() || m_data.size() - at < 2)
            return std::nullopt;
        return static_cast<std::uint16_t>(byte(at) << 8 | byte(at + 1));
    }
    std::optional<std::int16_t> s16(std::size_t at) const
    {
        const auto v = u16(at);
        return v ? std::optional(static_cast<std::int16_t>(*v)) : std::nullopt;
    }
    std::optional<std::uint32_t> u32(std::size_t at) const
    {
        const auto high = u16(at), low = u16(at + 2);
        if (!high || !low)
            return std::nullopt;
        // Widened before the shift: as a promoted int, a high half of 0x8000 would be shifted into
        // the sign bit.
        return std::uint32_t{*high} << 16 | *low;
    }
    // The part of the data from at, length long; none where it reaches beyond the data.
    std::optional<std::string_view> part(std::size_t at, std::size_t length) const
    {
        if (at > m_data.size() || m_data.size() - at < length)
            return std::nullopt;
        return m_data.substr(at, length);
    }

private:
    // Through unsigned char, since a signed char of 0x80 or more would extend its sign over the
    // high byte in u16. The caller has checked at.
    unsigned byte(std::size_t at) const { return static_cast<unsigned char>(m_data[at]); }

    std::string_view m_data;
};

// The font's tables by tag, each checked to lie within the data.
class TableDirectory {
public:
    explicit TableDirectory(std::string_view data) : m_data(data) {}

    // The table, or none when it is missing or lies beyond the data.
    std::optional<Bytes> table(std::string_view tag) const
    {
        const auto count = m_data.u16(4);
        if (!count)
            return std::nullopt;
        for (std::size_t i = 0; i < *count; ++i) {
            // Records of 16 bytes follow a 12-byte header, so the third (i = 2) starts at 44. The
            // first record with the tag decides, even if its table is cut.
            const std::size_t record = 12 + 16 * i;
            const auto name = m_data.part(record, 4);
            if (!name)
                return std::nullopt;
            if (*name != tag)
                continue;
            const auto offset = m_data.u32(record + 8), length = m_data.u32(record + 12);
            if (!offset || !length)
                return std::nullopt;
            const auto bytes = m_data.part(*offset, *length);
            return bytes ? std::optional(Bytes(*bytes)) : std::nullopt;
        }
        return std::nullopt;
    }
    std::optional<std::string_view> raw(std::string_view tag) const
    {
        const auto t = table(tag);
        return t ? t->part(0, t->size()) : std::nullopt;
    }

private:
    Bytes m_data;
};

using GlyphMap = std::vector<std::pair<char32_t, std::uint16_t>>;

// The Unicode subtable of a character map (Windows Unicode BMP, or any Unicode one), in format 4:
// each character that has a glyph, with it, ascending. None when there is no such subtable.
std::optional<GlyphMap> glyphsOf(const Bytes& cmap)
{
    const auto count = cmap.u16(2);
    if (!count)
        return std::nullopt;
    std::optional<std::uint32_t> chosen;
    for (std::size_t i = 0; i < *count; ++i) {
        const auto platform = cmap.u16(4 + 8 * i), encoding = cmap.u16(6 + 8 * i);
        const auto offset = cmap.u32(8 + 8 * i);
        if (!platform || !encoding || !offset)
            return std::nullopt;
        const bool unicode = *platform == 0 || (*platform == 3 && *encoding == 1);
        // A platform 3 subtable replaces an earlier choice, a platform 0 one is taken only while
        // there is none, so Windows wins in either order. An offset beyond the table reads as no
        // format and is passed over.
        if (unicode && cmap.u16(*offset) == 4 && (!chosen || *platform == 3))
            chosen = offset;
    }
    if (!chosen)
        return std::nullopt;
    // Cutting the subtable to its stated length confines every read below to it, the glyph array's
    // included.
    const auto length = cmap.u16(*chosen + 2);
    const auto table = length ? cmap.part(*chosen, *length) : std::nullopt;
    if (!table)
        return std::nullopt;
    const Bytes sub(*table);
    const auto segCountX2 = sub.u16(6);
    if (!segCountX2)
        return std::nullopt;
    const std::size_t segments = *segCountX2 / 2;
    // Four arrays of 16-bit values, with two bytes skipped after the first: 3 segments put them at
    // 14, 22, 28 and 34.
    const std::size_t ends = 14, starts = ends + 2 * segments + 2, deltas = starts + 2 * segments,
                      rangeOffsets = deltas + 2 * segments;
    GlyphMap glyphs;
    std::uint32_t next = 0; // segments ascend without overlapping, so each character is read once
    for (std::size_t s = 0; s < segments; ++s) {
        const auto end = sub.u16(ends + 2 * s), start = sub.u16(starts + 2 * s);
        const auto delta = sub.u16(deltas + 2 * s), rangeOffset = sub.u16(rangeOffsets + 2 * s);
        // Refusing a start below next keeps the map sorted, as glyphOf's binary search requires,
        // and limits the loops to 65536 characters however many segments are claimed.
        if (!end || !start || !delta || !rangeOffset || *start < next || *end < *start)
            return std::nullopt;
        next = std::uint32_t{*end} + 1;
        for (std::uint32_t c = *start; c <= *end && c != 0xFFFF; ++c) {
            // The sum wraps at 16 bits, which lets a delta act as negative: 0x41 + 0xFFC3 gives
            // glyph 4.
            std::uint16_t glyph = static_cast<std::uint16_t>(c + *delta);
            if (*rangeOffset != 0) {
                // The offset counts from the range offset's own place, into the glyph array.
                const auto entry = sub.u16(rangeOffsets + 2 * s + *rangeOffset + 2 * (c - *start));
                // A zero entry means no glyph and must not have the delta added. An entry beyond
                // the subtable drops just this character.
                glyph = entry && *entry != 0 ? static_cast<std::uint16_t>(*entry + *delta) : 0;
            }
            if (glyph != 0)
                glyphs.emplace_back(c, glyph);
        }
    }
    return glyphs;
}

// FreeType's fixed-point steps, for positive numbers: a / b in 16.16, and a * b / c, both rounded.
std::int64_t divFix(std::int64_t a, std::int64_t b) { return ((a << 16) + b / 2) / b; }
std::int64_t mulDiv(std::int64_t a, std::int64_t b, std::int64_t c) { return (a * b + c / 2) / c; }

// A design length at pixelSize, rounded to 1/64 pixel and then up to a whole pixel.
int wholePixelsUp(int units, int pixelSize, int unitsPerEm)
{
    // Rounding to 1/64 first can absorb a tiny excess: 1891 units at 13 pixels and 2048 per em are
    // 768.2/64, which becomes 768 and so 12 pixels, where a direct round up would give 13.
    const std::int64_t in64 = (std::int64_t{units} * pixelSize * 64 * 2 + unitsPerEm) / (2 * unitsPerEm);
    return static_cast<int>((in64 + 63) / 64);
}
} // namespace

Result<FontFace> FontFace::Parse(std::string_view data)
{
    const TableDirectory tables(data);
    const auto head = tables.table("head"), hhea = tables.table("hhea"), hmtx = tables.table("hmtx");
    const auto os2 = tables.table("OS/2"), cmap = tables.table("cmap");
    if (!head || !hhea || !hmtx || !os2 || !cmap)
        return Failure{"a table the text's measures need (head, hhea, hmtx, OS/2, cmap) is missing or cut"};
    FontFace face;
    const auto unitsPerEm = head->u16(18);
    // This also keeps zero out of the divisions in Advance64 and LineHeight.
    if (!unitsPerEm || *unitsPerEm < 16)
        return Failure{"the head table gives no usable units per em"};
    face.m_unitsPerEm = *unitsPerEm;
    const auto ascent = os2->u16(74), descent = os2->u16(76);
    if (!ascent || !descent)
        return Failure{"the OS/2 table is too short for the line's height"};
    face.m_winAscent = *ascent;
    face.m_winDescent = *descent;
    const auto metricsCount = hhea->u16(34);
    // Advance64 indexes up to m_advances.size() - 1, so at least one advance must exist.
    if (!metricsCount || *metricsCount == 0)
        return Failure{"the hhea table counts no glyph advances"};
    for (std::size_t g = 0; g < *metricsCount; ++g) {
        const auto advance = hmtx->u16(4 * g);
        if (!advance)
            return Failure{"the hmtx table is shorter than hhea says"};
        face.m_advances.push_back(*advance);
    }
    auto glyphs = glyphsOf(*cmap);
    if (!glyphs)
        return Failure{"the cmap table has no readable Unicode character map"};
    face.m_glyphs = std::move(*glyphs);
    // The head table was found above, so raw cannot come back empty here.
    face.m_head = std::string(*tables.raw("head"));
    return face;
}

Result<FontFace> FontFace::Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return Failure{path + " cannot be opened"};
    const std::string data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        return Failure{path + " cannot be read"};
    Result<FontFace> face = Parse(data);
    if (!face.ok())
        return Failure{path + " is no usable font: " + face.message()};
    return face;
}

// Gives 0 for a character without a glyph; glyphsOf stores no zeros, so HasCharacter can rely on
// that.
std::uint16_t FontFace::glyphOf(char32_t c) const
{
    const auto found = std::lower_bound(m_glyphs.begin(), m_glyphs.end(), c,
                                        [](const auto& entry, char32_t key) { return entry.first < key; });
    return found != m_glyphs.end() && found->first == c ? found->second : 0;
}

bool FontFace::HasCharacter(char32_t c) const { return glyphOf(c) != 0; }

std::int64_t FontFace::Advance64(char32_t c, int pixelSize) const
{
    const std::size_t glyph = glyphOf(c);
    // Glyphs past the last advance share it: with 3 advances, glyph 10 uses index 2. A character
    // not in the map is measured as glyph 0.
    const std::int64_t design = m_advances[std::min(glyph, m_advances.size() - 1)];
    // FreeType scales by px / em in 16.16 and keeps the advance in 16.16; Qt truncates it to 26.6.
    const std::int64_t scale = divFix(std::int64_t{pixelSize} * 64, m_unitsPerEm);
    // With 1229 units at 16 pixels and 2048 per em, scale is 32768, mulDiv gives 629248 in 16.16,
    // and the shift truncates 614.5 to 614, about 9.6 pixels.
    return mulDiv(design, scale, 64) >> 10;
}

int FontFace::LineHeight(int pixelSize) const
{
    // Each part is rounded up on its own, so 12.1 and 3.1 pixels make 13 + 4 = 17, not 16.
    return wholePixelsUp(m_winAscent, pixelSize, m_unitsPerEm)
           + wholePixelsUp(m_winDescent, pixelSize, m_unitsPerEm);
}
