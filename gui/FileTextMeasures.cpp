#include "gui/FileTextMeasures.h"

#include "graphics/FontMetrics.h"
#include "gui/Fonts.h"

#include <QFontMetricsF>
#include <map>
#include <mutex>
#include <tuple>

namespace {
FontMetrics& fileMetrics()
{
    static FontMetrics metrics(QUILLON_FONT_DIR, [](const std::string& message) {
        qWarning("%s. Qt measures that text instead.", message.c_str());
    });
    return metrics;
}

// Whether Qt draws state's face from the file that its measures come from, seen in what matters:
// Qt measures a line of every printable ASCII character, and the line's height, as the file
// does. Asked of Qt once for each face it draws.
bool drawsFileFace(const TextState& state, const QFont& drawn, const std::string& family)
{
    using Key = std::tuple<QString, bool, bool, std::string, bool, bool>;
    static std::mutex mutex;
    static std::map<Key, bool> known;
    const Key key{drawn.family(), drawn.bold(), drawn.italic(), family, state.bold, state.italic};
    const std::lock_guard lock(mutex);
    if (const auto it = known.find(key); it != known.end())
        return it->second;
    QString sample;
    for (char c = ' '; c <= '~'; ++c)
        sample += QLatin1Char(c);
    const QFontMetricsF qt(drawn);
    const double size = drawn.pixelSize();
    const std::optional<double> width =
        fileMetrics().StringWidth(family, size, state.bold, state.italic, sample.toStdString());
    const std::optional<double> height = fileMetrics().TextHeight(family, size, state.bold, state.italic);
    const bool symbol = IsSymbolFont(QString::fromStdString(state.font));
    const bool same =
        width == qt.horizontalAdvance(symbol ? SymbolToGreek(sample) : sample) && height == qt.height();
    if (!same)
        qWarning("Qt draws %s in another face than the font file's. Qt measures its text instead.",
                 state.font.c_str());
    known.emplace(key, same);
    return same;
}

// Whether the files measure state's text: they hold its face, and Qt draws that face.
bool servedByFiles(const TextState& state, const QFont& drawn, const std::string& family)
{
    return fileMetrics().Face(family, state.bold, state.italic) && drawsFileFace(state, drawn, family);
}
} // namespace

std::optional<double> FileStringWidth(const TextState& state, const QFont& drawn, const std::string& text)
{
    if (!servedByFiles(state, drawn, state.font))
        return std::nullopt;
    return fileMetrics().StringWidth(state.font, state.size, state.bold, state.italic, text);
}

std::optional<double> FileTextHeight(const TextState& state, const QFont& drawn)
{
    if (!servedByFiles(state, drawn, state.font))
        return std::nullopt;
    return fileMetrics().TextHeight(state.font, state.size, state.bold, state.italic);
}
