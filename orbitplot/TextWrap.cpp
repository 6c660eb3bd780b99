/*
 * Splits the text at each separator and fills lines greedily: a piece joins the current line while
 * that line, with its closing mark, still fits, and otherwise starts the next one.
 */
#include "orbitplot/TextWrap.h"

#include "graphics/Graphics.h"

#include <string_view>

namespace {

// text between the separators, in order; as many pieces as separators plus one.
std::vector<std::string> piecesOf(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        pieces.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return pieces;
        start = end + separator.size();
    }
}

} // namespace

std::vector<std::string> wrapText(Graphics& g, const std::string& text, double width,
                                  const std::string& separator)
{
    std::string mark = separator;
    // The separator ", " leaves "," as the mark, while " " leaves nothing, so wrapped words end
    // bare.
    std::erase(mark, ' ');
    std::vector<std::string> lines;
    std::string line;
    for (const std::string& piece : piecesOf(text, separator)) {
        std::string candidate = line;
        if (!candidate.empty())
            candidate.append(separator);
        candidate.append(piece);
        // An empty line takes its piece unmeasured, so a piece that is too wide causes no blank
        // line before it.
        if (!line.empty() && g.StringWidth(candidate + mark) > width) {
            lines.push_back(line + mark);
            line = piece;
        } else {
            line = candidate;
        }
    }
    lines.push_back(line);
    return lines;
}
