#include "gui/Fonts.h"

#include <QGuiApplication>
#include <QRawFont>
#include <algorithm>
#include <cmath>

namespace {
constexpr double minPixelSize = 1;
constexpr double maxPixelSize = 1000;

// Greek letters for 'A'..'Z' and 'a'..'z' in the Symbol encoding.
constexpr char16_t upperGreek[26] = {u'Α', u'Β', u'Χ', u'Δ', u'Ε', u'Φ', u'Γ', u'Η', u'Ι',
                                     u'ϑ', u'Κ', u'Λ', u'Μ', u'Ν', u'Ο', u'Π', u'Θ', u'Ρ',
                                     u'Σ', u'Τ', u'Υ', u'ς', u'Ω', u'Ξ', u'Ψ', u'Ζ'};
constexpr char16_t lowerGreek[26] = {u'α', u'β', u'χ', u'δ', u'ε', u'φ', u'γ', u'η', u'ι',
                                     u'ϕ', u'κ', u'λ', u'μ', u'ν', u'ο', u'π', u'θ', u'ρ',
                                     u'σ', u'τ', u'υ', u'ϖ', u'ω', u'ξ', u'ψ', u'ζ'};

bool hasAllGreek(const QFont& font)
{
    const QRawFont raw = QRawFont::fromFont(font);
    const auto has = [&raw](char16_t c) { return raw.supportsCharacter(QChar(c)); };
    return std::all_of(std::begin(upperGreek), std::end(upperGreek), has)
           && std::all_of(std::begin(lowerGreek), std::end(lowerGreek), has);
}

QFont systemFont() { return QGuiApplication::font(); }

// A Symbol font may map the Greek glyphs to Latin codes only (the URW one does), so a Symbol
// run is drawn as Unicode Greek in the first of these faces that has every letter of it.
QFont greekFont()
{
    static const QFont face = [] {
        for (const char* family : {"Symbol", "Times"}) {
            const QFont candidate(QString::fromLatin1(family));
            if (hasAllGreek(candidate))
                return candidate;
        }
        return systemFont(); // Qt still finds each missing letter in some other face
    }();
    return face;
}

int pixelSizeOf(double size)
{
    if (std::isnan(size))
        return static_cast<int>(minPixelSize);
    return static_cast<int>(std::lround(std::clamp(size, minPixelSize, maxPixelSize)));
}
} // namespace

bool IsSymbolFont(const QString& name)
{
    return name.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0;
}

QString SymbolToGreek(const QString& text)
{
    QString greek = text;
    for (QChar& c : greek) {
        const char16_t u = c.unicode();
        if (u >= u'A' && u <= u'Z')
            c = QChar(upperGreek[u - u'A']);
        else if (u >= u'a' && u <= u'z')
            c = QChar(lowerGreek[u - u'a']);
    }
    return greek;
}

QFont ResolveFont(const QString& name, double pixelSize, bool bold, bool italic)
{
    QFont font;
    if (IsSymbolFont(name))
        font = greekFont();
    else if (name.isEmpty() || name.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0)
        font = systemFont();
    else
        font.setFamily(name);
    font.setPixelSize(pixelSizeOf(pixelSize));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}
