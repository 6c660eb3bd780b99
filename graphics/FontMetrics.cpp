/*
 * Measures text from font files: a family name and two style flags choose a file, the file gives a
 * cached face, and the face gives advances or a line height. Width and height both go through Face
 * and PixelSizeOf, so they agree on font and size. Text is decoded from UTF-8 one character at a
 * time, hidden characters are dropped, and Symbol's Latin letters become Greek before they are
 * looked up. Calls share the face cache, guarded by a mutex, and the choice of Greek files, made
 * once on first use.
 */
#include "graphics/FontMetrics.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
constexpr double minPixelSize = 1;
constexpr double maxPixelSize = 1000;

// Greek letters for 'A'..'Z' and 'a'..'z' in the Symbol encoding.
constexpr char32_t upperGreek[26] = {U'Α', U'Β', U'Χ', U'Δ', U'Ε', U'Φ', U'Γ', U'Η', U'Ι',
                                     U'ϑ', U'Κ', U'Λ', U'Μ', U'Ν', U'Ο', U'Π', U'Θ', U'Ρ',
                                     U'Σ', U'Τ', U'Υ', U'ς', U'Ω', U'Ξ', U'Ψ', U'Ζ'};
// Ordered by Latin letter, not by the Greek alphabet: 'c' gives χ, 'g' gives γ, and 'j' and 'v'
// give the variants ϕ and ϖ.
constexpr char32_t lowerGreek[26] = {U'α', U'β', U'χ', U'δ', U'ε', U'φ', U'γ', U'η', U'ι',
                                     U'ϕ', U'κ', U'λ', U'μ', U'ν', U'ο', U'π', U'θ', U'ρ',
                                     U'σ', U'τ', U'υ', U'ϖ', U'ω', U'ξ', U'ψ', U'ζ'};

bool sameName(std::string_view a, std::string_view b)
{
    // Folds only ASCII letters, so the match doesn't depend on the locale.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&lower](char x, char y) { return lower(x) == lower(y); });
}

// Characters that Qt's shaping neither shows nor gives an advance: line ends, and Unicode's
// default-ignorable format characters (a soft hyphen, joiners, direction marks, variation
// selectors, the byte order mark, tags).
bool isHidden(char32_t c)
{
    constexpr std::pair<char32_t, char32_t> ranges[] = {
        {0x0A, 0x0A},     {0x0D, 0x0D},     {0xAD, 0xAD},       {0x34F, 0x34F},    {0x61C, 0x61C},
        {0x180B, 0x180F}, {0x200B, 0x200F}, {0x2028, 0x202E},   {0x2060, 0x206F},  {0xFE00, 0xFE0F},
        {0xFEFF, 0xFEFF}, {0xFFF9, 0xFFFB}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF}};
    return std::any_of(std::begin(ranges), std::end(ranges),
                       [c](const auto& r) { return c >= r.first && c <= r.second; });
}

// The length of the UTF-8 sequence that lead begins; 0 for a byte that begins none.
std::size_t sequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead < 0xC2)
        return 0; // a continuation byte, or the lead of an overlong two-byte form
    // A lead of 0xF5 or more could only encode values beyond U+10FFFF.
    return lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
}

// Calls each(c) for every character of UTF-8 text; a byte that begins no well-formed sequence
// is one U+FFFD, as Qt reads it.
template <typename Each>
void forEachCharacter(std::string_view text, Each each)
{
    constexpr char32_t replacement = 0xFFFD;
    constexpr char32_t smallest[5] = {0, 0, 0x80, 0x800, 0x10000}; // below these, a form is overlong
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = sequenceLength(lead);
        bool wellFormed = length != 0 && text.size() - i >= length;
        // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. The
        // bytes E2 82 AC give 0x2, then 0x82, then 0x20AC.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; wellFormed && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            wellFormed = (next & 0xC0) == 0x80;
            c = c << 6 | (next & 0x3F);
        }
        // Surrogates and values beyond Unicode are no characters either.
        wellFormed = wellFormed && c >= smallest[length] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
        each(wellFormed ? c : replacement);
        // After a bad sequence only one byte is skipped, so a good character behind it isn't lost:
        // E2 82 41 gives U+FFFD twice, then 'A'.
        i += wellFormed ? length : 1;
    }
}
} // namespace

int PixelSizeOf(double size)
{
    // NaN passes through std::clamp unchanged, and std::lround has no defined result for it.
    if (std::isnan(size))
        return static_cast<int>(minPixelSize);
    // Clamping comes first, so the rounded value fits an int: 0.2 gives 1, 12.5 gives 13, 5000
    // gives 1000.
    return static_cast<int>(std::lround(std::clamp(size, minPixelSize, maxPixelSize)));
}

bool IsSymbolFamily(std::string_view family) { return sameName(family, "Symbol"); }

char32_t SymbolToGreek(char32_t c)
{
    if (c >= U'A' && c <= U'Z')
        return upperGreek[c - U'A'];
    if (c >= U'a' && c <= U'z')
        return lowerGreek[c - U'a'];
    return c;
}

// Stays outside the unnamed namespace because the header declares this type and FontMetrics uses
// it in its signatures.
struct FaceFiles {
    const char* regular;
    const char* bold;
    const char* italic;
    const char* boldItalic;

    const char* of(bool isBold, bool isItalic) const
    {
        return isBold ? (isItalic ? boldItalic : bold) : (isItalic ? italic : regular);
    }
};

namespace {
constexpr FaceFiles nimbusSans{"NimbusSans-Regular.otf", "NimbusSans-Bold.otf", "NimbusSans-Italic.otf",
                               "NimbusSans-BoldItalic.otf"};
constexpr FaceFiles nimbusRoman{"NimbusRoman-Regular.otf", "NimbusRoman-Bold.otf", "NimbusRoman-Italic.otf",
                                "NimbusRoman-BoldItalic.otf"};
// One face only: fontconfig gives it for every style.
constexpr FaceFiles standardSymbols{"StandardSymbolsPS.otf", "StandardSymbolsPS.otf", "StandardSymbolsPS.otf",
                                    "StandardSymbolsPS.otf"};

bool hasAllGreek(const FontFace& face)
{
    const auto has = [&face](char32_t c) { return face.HasCharacter(c); };
    return std::all_of(std::begin(upperGreek), std::end(upperGreek), has)
           && std::all_of(std::begin(lowerGreek), std::end(lowerGreek), has);
}
} // namespace

FontMetrics::FontMetrics(std::string directory, Report report)
    : m_directory(std::move(directory)),
      m_report(std::move(report))
{
}

const FontFace* FontMetrics::faceIn(const char* file)
{
    // Held through the read and the report, so threads that want the same file read and report it
    // once. m_report must therefore not call back into this object, which would lock the mutex
    // again.
    const std::lock_guard lock(m_mutex);
    auto known = m_faces.find(file);
    if (known == m_faces.end()) {
        Result<FontFace> read = FontFace::Read(m_directory + "/" + file);
        if (!read.ok())
            m_report("Text is measured without " + std::string(file) + ": " + read.message());
        // A failed read is stored as an empty optional, which keeps later calls from trying the
        // file and reporting it again.
        known =
            m_faces.emplace(file, read.ok() ? std::optional(std::move(read).value()) : std::nullopt).first;
    }
    // The pointer outlives the lock: map nodes don't move when others are inserted, and entries
    // are neither erased nor replaced.
    return known->second ? &*known->second : nullptr;
}

const FaceFiles* FontMetrics::greekFiles()
{
    // Runs without m_mutex held, since faceIn locks it. When neither set has all the letters,
    // m_greek stays null and Symbol text has no measure.
    std::call_once(m_greekChosen, [this] {
        for (const FaceFiles* files : {&standardSymbols, &nimbusRoman}) {
            const FontFace* regular = faceIn(files->regular);
            if (regular && hasAllGreek(*regular)) {
                m_greek = files;
                return;
            }
        }
    });
    return m_greek;
}

const FaceFiles* FontMetrics::filesOf(std::string_view family)
{
    if (family.empty() || sameName(family, "System") || sameName(family, "Helvetica"))
        return &nimbusSans;
    if (sameName(family, "Times"))
        return &nimbusRoman;
    if (IsSymbolFamily(family))
        return greekFiles();
    return nullptr;
}

const FontFace* FontMetrics::Face(std::string_view family, bool bold, bool italic)
{
    const FaceFiles* files = filesOf(family);
    return files ? faceIn(files->of(bold, italic)) : nullptr;
}

// Doesn't check that the named file can be read, though a first Symbol request reads regular faces
// to choose the set.
std::optional<std::string> FontMetrics::FileOf(std::string_view family, bool bold, bool italic)
{
    const FaceFiles* files = filesOf(family);
    if (!files)
        return std::nullopt;
    return std::string(files->of(bold, italic));
}

std::optional<double> FontMetrics::StringWidth(std::string_view family, double size, bool bold, bool italic,
                                               std::string_view text)
{
    const FontFace* face = Face(family, bold, italic);
    if (!face)
        return std::nullopt;
    const bool greek = IsSymbolFamily(family);
    const int pixels = PixelSizeOf(size);
    std::int64_t width = 0; // in 1/64 pixel, as the advances are summed on the desktop
    bool complete = true;
    forEachCharacter(text, [&](char32_t c) {
        // Comes before the lookup, so a hidden character that the face lacks doesn't make the
        // width unknown.
        if (isHidden(c))
            return;
        const char32_t shown = greek ? SymbolToGreek(c) : c;
        complete = complete && face->HasCharacter(shown);
        width += face->Advance64(shown, pixels);
    });
    if (!complete)
        return std::nullopt;
    // Dividing by 64 keeps the fraction: a sum of 417 gives 6.515625 pixels.
    return static_cast<double>(width) / 64;
}

// Depends on no text, so a height can exist where StringWidth gives none for a missing character.
std::optional<double> FontMetrics::TextHeight(std::string_view family, double size, bool bold, bool italic)
{
    const FontFace* face = Face(family, bold, italic);
    if (!face)
        return std::nullopt;
    return face->LineHeight(PixelSizeOf(size));
}
