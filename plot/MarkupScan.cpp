#include "plot/MarkupScan.h"

#include "graphics/Graphics.h"
#include "graphics/NumberFormat.h"
#include "graphics/Utf8.h"

#include <algorithm>

namespace {
const std::string greekFont = "Symbol";

// Shifted text is smaller and moved by a fixed part of the base size, whatever size is current.
constexpr double shiftedSizeRatio = 0.72;
constexpr double shiftOffsetRatio = 0.3;

class Scanner {
public:
    Scanner(const std::string& text, const MarkupBase& base, Graphics& gt, MarkupSink& sink)
        : m_text(text),
          m_base(base),
          m_gt(gt),
          m_sink(sink),
          m_font(base.font),
          m_size(base.size),
          m_bold(base.bold),
          m_italic(base.italic)
    {
    }

    void scan()
    {
        TextState{m_font, static_cast<double>(m_size), m_bold, m_italic}.applyTo(m_gt);
        m_sink.faceSet();
        std::size_t i = 0;
        while (i < m_text.size()) {
            const char c = m_text[i];
            if (!isMarkup(c)) {
                ++i;
                continue;
            }
            flush(i);
            i = act(c, i);
        }
        flush(m_text.size());
    }

private:
    // A space is markup only while it has a shift or a Greek run to end.
    bool isMarkup(char c) const
    {
        switch (c) {
        case '^':
        case '_':
        case '$':
        case '!':
        case '\\':
        case '|':
        case '@':
        case '#':
        case '&': return true;
        case ' ': return m_shift != 0 || m_greek;
        default: return false;
        }
    }

    // Reports the run that ends before position end, if it has any characters.
    void flush(std::size_t end)
    {
        if (end > m_runStart)
            m_sink.run(m_text.substr(m_runStart, end - m_runStart));
    }

    // Lets the markup character c at position i act; returns where the scan goes on.
    std::size_t act(char c, std::size_t i)
    {
        m_runStart = i + 1;
        switch (c) {
        case '^': toggleShift(false); break;
        case '_': toggleShift(true); break;
        case ' ':
            endShift();
            endGreek();
            m_runStart = i; // the space itself opens the next run, in the restored face
            break;
        case '$':
            if (m_greek)
                endGreek();
            else
                beginGreek();
            break;
        case '!': m_gt.Bold = m_bold = !m_bold; break;
        case '\\': m_gt.Italic = m_italic = !m_italic; break;
        case '|': m_sink.lineBreak(); break;
        case '@': return readSetting(i, [this](const std::string& name) { m_gt.TextFont = m_font = name; });
        case '#':
            return readSetting(i, [this](const std::string& n) {
                m_size = std::clamp(Round(Val(n)), MinMarkupSize, MaxMarkupSize);
                m_gt.TextSize = static_cast<double>(m_size);
            });
        case '&': // the escaped character opens the next run and is never read as markup
            return i + 1 < m_text.size() ? i + 1 + Utf8Length(m_text[i + 1]) : i + 1;
        }
        return i + 1;
    }

    // Shifts never nest: a second ^ or _ ends whichever shift is on.
    void toggleShift(bool subscript)
    {
        if (m_shift != 0) {
            endShift();
            return;
        }
        const double base = static_cast<double>(m_base.size);
        const Integer offset = Round(shiftOffsetRatio * base);
        m_gt.TextSize = static_cast<double>(Round(shiftedSizeRatio * base));
        m_shift = subscript ? -offset : offset;
        m_sink.baselineRises(m_shift);
        if (subscript && m_italic)
            m_sink.stepBack(offset);
    }

    void endShift()
    {
        if (m_shift == 0)
            return;
        m_sink.baselineRises(-m_shift);
        m_shift = 0;
        m_gt.TextSize = static_cast<double>(m_size);
    }

    void beginGreek()
    {
        m_greek = true;
        m_gt.TextFont = greekFont;
        m_sink.faceSet();
    }

    void endGreek()
    {
        if (!m_greek)
            return;
        m_greek = false;
        m_gt.TextFont = m_font;
    }

    // @name@ and #n#: the characters up to the closing mark are the setting. Without a closing
    // mark the rest of the text is dropped, so a half-typed setting changes nothing.
    template <typename Apply>
    std::size_t readSetting(std::size_t open, Apply apply)
    {
        const std::size_t close = m_text.find(m_text[open], open + 1);
        if (close == std::string::npos) {
            m_runStart = m_text.size();
            return m_text.size();
        }
        apply(m_text.substr(open + 1, close - open - 1));
        m_sink.faceSet();
        m_runStart = close + 1;
        return close + 1;
    }

    const std::string& m_text;
    const MarkupBase& m_base;
    Graphics& m_gt;
    MarkupSink& m_sink;
    std::string m_font;
    Integer m_size;
    bool m_bold;
    bool m_italic;
    bool m_greek = false;
    Integer m_shift = 0; // baseline offset: positive superscript, negative subscript
    std::size_t m_runStart = 0;
};
} // namespace

void ScanMarkup(const std::string& text, const MarkupBase& base, Graphics& gt, MarkupSink& sink)
{
    Scanner(text, base, gt, sink).scan();
}
