/*
 * Each drawing override packs its arguments into a list and passes it to record, the one place
 * that appends to calls. Tests then read calls directly, filter it with callsOf or turn it into
 * text with log. The two measuring methods add no entry and depend only on the current TextSize.
 */
#include "RecordingGraphics.h"

#include "graphics/Utf8.h"

RecordingGraphics::RecordingGraphics()
{
    // Gives known metrics to a test that sets no font itself.
    TextFont = "Helvetica";
    TextSize = 10;
}

QString RecordingGraphics::Call::toString() const
{
    QStringList parts;
    if (op == QLatin1String("DrawString"))
        parts << QLatin1Char('"') + text + QLatin1Char('"');
    for (Integer a : args)
        parts << QString::number(a);
    return op + QLatin1Char('(') + parts.join(QLatin1Char(',')) + QLatin1Char(')');
}

// Matches the name exactly and keeps call order; an unknown or misspelled name gives an empty
// result, not an error. The entries are copies, so they outlive clear().
std::vector<RecordingGraphics::Call> RecordingGraphics::callsOf(const QString& op) const
{
    std::vector<Call> matching;
    for (const Call& c : calls)
        if (c.op == op)
            matching.push_back(c);
    return matching;
}

QStringList RecordingGraphics::log() const
{
    QStringList lines;
    for (const Call& c : calls)
        lines << c.toString();
    return lines;
}

void RecordingGraphics::record(const QString& op, std::vector<Integer> args, const QString& text)
{
    // Colour and text state are copied now, so later changes to the context leave earlier entries
    // as they were.
    calls.push_back(Call{op, std::move(args), text, ForeColor, TextState::of(*this)});
}

void RecordingGraphics::DrawLine(Integer x1, Integer y1, Integer x2, Integer y2)
{
    record(QStringLiteral("DrawLine"), {x1, y1, x2, y2});
}

void RecordingGraphics::DrawRect(Integer x, Integer y, Integer w, Integer h)
{
    record(QStringLiteral("DrawRect"), {x, y, w, h});
}

void RecordingGraphics::FillRect(Integer x, Integer y, Integer w, Integer h)
{
    record(QStringLiteral("FillRect"), {x, y, w, h});
}

void RecordingGraphics::DrawOval(Integer x, Integer y, Integer w, Integer h)
{
    record(QStringLiteral("DrawOval"), {x, y, w, h});
}

void RecordingGraphics::FillOval(Integer x, Integer y, Integer w, Integer h)
{
    record(QStringLiteral("FillOval"), {x, y, w, h});
}

void RecordingGraphics::DrawPolygon(const std::vector<Integer>& xy)
{
    record(QStringLiteral("DrawPolygon"), xy);
}

void RecordingGraphics::FillPolygon(const std::vector<Integer>& xy)
{
    record(QStringLiteral("FillPolygon"), xy);
}

void RecordingGraphics::DrawPicture(const Picture&, Integer dx, Integer dy, Integer dw, Integer dh,
                                    Integer sx, Integer sy, Integer sw, Integer sh)
{
    // The picture itself is not recorded: two pictures drawn with the same rectangles give equal
    // entries.
    record(QStringLiteral("DrawPicture"), {dx, dy, dw, dh, sx, sy, sw, sh});
}

void RecordingGraphics::DrawString(const std::string& text, Integer x, Integer baseline)
{
    record(QStringLiteral("DrawString"), {x, baseline}, QString::fromStdString(text));
}

double RecordingGraphics::StringWidth(const std::string& text)
{
    // Converting to double first keeps halves: 3 characters at size 11 give 33 / 2 = 16.5.
    return double(Utf8Count(text)) * TextSize / 2;
}

double RecordingGraphics::TextHeight() { return 1.2 * TextSize; }
