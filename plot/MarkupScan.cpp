#include "plot/MarkupScan.h"

#include "gui/Graphics.h"
#include "gui/NumberFormat.h"

#include <algorithm>

namespace {
const QString greekFont = QStringLiteral("Symbol");

// Shifted text is smaller and moved by a fixed part of the base size, whatever size is current.
constexpr double shiftedSizeRatio = 0.72;
constexpr double shiftOffsetRatio = 0.3;

class Scanner {
public:
    Scanner(const QString& text, const MarkupBase& base, Graphics& gt, MarkupSink& sink)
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
        qsizetype i = 0;
        while (i < m_text.size()) {
            const QChar c = m_text[i];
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
    bool isMarkup(QChar c) const
    {
        switch (c.unicode()) {
        case u'^':
        case u'_':
        case u'$':
        case u'!':
        case u'\\':
        case u'|':
        case u'@':
        case u'#':
        case u'&': return true;
        case u' ': return m_shift != 0 || m_greek;
        default: return false;
        }
    }

    // Reports the run that ends before position end, if it has any characters.
    void flush(qsizetype end)
    {
        if (end > m_runStart)
            m_sink.run(m_text.mid(m_runStart, end - m_runStart));
    }

    // Lets the markup character c at position i act; returns where the scan goes on.
    qsizetype act(QChar c, qsizetype i)
    {
        m_runStart = i + 1;
        switch (c.unicode()) {
        case u'^': toggleShift(false); break;
        case u'_': toggleShift(true); break;
        case u' ':
            endShift();
            endGreek();
            m_runStart = i; // the space itself opens the next run, in the restored face
            break;
        case u'$':
            if (m_greek)
                endGreek();
            else
                beginGreek();
            break;
        case u'!': m_gt.Bold = m_bold = !m_bold; break;
        case u'\\': m_gt.Italic = m_italic = !m_italic; break;
        case u'|': m_sink.lineBreak(); break;
        case u'@': return readSetting(i, [this](const QString& name) { m_gt.TextFont = m_font = name; });
        case u'#':
            return readSetting(i, [this](const QString& n) {
                m_size = std::clamp(Round(Val(n)), MinMarkupSize, MaxMarkupSize);
                m_gt.TextSize = static_cast<double>(m_size);
            });
        case u'&': return i + 2; // the escaped character opens the next run and is never read as markup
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
    qsizetype readSetting(qsizetype open, Apply apply)
    {
        const qsizetype close = m_text.indexOf(m_text[open], open + 1);
        if (close < 0) {
            m_runStart = m_text.size();
            return m_text.size();
        }
        apply(m_text.mid(open + 1, close - open - 1));
        m_sink.faceSet();
        m_runStart = close + 1;
        return close + 1;
    }

    const QString& m_text;
    const MarkupBase& m_base;
    Graphics& m_gt;
    MarkupSink& m_sink;
    QString m_font;
    Integer m_size;
    bool m_bold;
    bool m_italic;
    bool m_greek = false;
    Integer m_shift = 0; // baseline offset: positive superscript, negative subscript
    qsizetype m_runStart = 0;
};
} // namespace

void ScanMarkup(const QString& text, const MarkupBase& base, Graphics& gt, MarkupSink& sink)
{
    Scanner(text, base, gt, sink).scan();
}
