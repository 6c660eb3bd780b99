#include "gui/Fonts.h"

#include "graphics/FontMetrics.h"

#include <QGuiApplication>
#include <QRawFont>

namespace {
bool hasAllGreek(const QFont& font)
{
    const QRawFont raw = QRawFont::fromFont(font);
    const auto has = [&raw](char32_t latin) { return raw.supportsCharacter(SymbolToGreek(latin)); };
    for (char32_t upper = U'A'; upper <= U'Z'; ++upper)
        if (!has(upper) || !has(upper - U'A' + U'a'))
            return false;
    return true;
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
} // namespace

bool IsSymbolFont(const QString& name)
{
    return name.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0;
}

QString SymbolToGreek(const QString& text)
{
    QString greek = text;
    for (QChar& c : greek)
        c = QChar(
            static_cast<char16_t>(SymbolToGreek(char32_t{c.unicode()}))); // the Greek letters lie in the BMP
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
    font.setPixelSize(PixelSizeOf(pixelSize));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}
