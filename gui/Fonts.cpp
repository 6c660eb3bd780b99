#include "gui/Fonts.h"

#include <QGuiApplication>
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
    if (name.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0 || name.isEmpty())
        font = QGuiApplication::font();
    else
        font.setFamily(name);
    const double size = std::isfinite(pixelSize) ? std::clamp(pixelSize, minPixelSize, maxPixelSize)
                                                 : minPixelSize;
    font.setPixelSize(static_cast<int>(std::lround(size)));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}
