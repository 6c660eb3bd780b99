/*
 * Breaks text greedily, adding pieces to a line until the next one would not fit.
 */
#include "orbitplot/TextWrap.h"

#include "gui/Graphics.h"

#include <QStringList>

std::vector<QString> wrapText(Graphics& g, const QString& text, double width, const QString& separator)
{
    const QString mark = QString(separator).remove(QLatin1Char(' '));
    std::vector<QString> lines;
    QString line;
    for (const QString& piece : text.split(separator)) {
        const QString candidate = line.isEmpty() ? piece : line + separator + piece;
        // An empty line takes its piece unmeasured, so a piece wider than width does not push an
        // empty line first.
        if (!line.isEmpty() && g.StringWidth(candidate + mark) > width) {
            lines.push_back(line + mark);
            line = piece;
        } else {
            line = candidate;
        }
    }
    lines.push_back(line);
    return lines;
}
