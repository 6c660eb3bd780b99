#pragma once

#include "graphics/Graphics.h"

#include <QString>
#include <QStringList>
#include <vector>

// A Graphics that draws nothing and records every drawing call with its arguments and the context
// state at that moment, so geometry tests do not depend on the fonts installed.
//
// Fixed metrics: every character is TextSize / 2 pixels wide (a 10-pixel text: 5 pixels per
// character), and a line is 1.2 x TextSize pixels high (10 -> 12). Greek runs measure like any
// other text.
class RecordingGraphics : public Graphics {
public:
    struct Call {
        QString op;                // "DrawLine", "DrawString", ...
        std::vector<Integer> args; // the integer arguments in order (polygon: its points)
        QString text;              // DrawString's text, from its UTF-8
        Color color;
        TextState textState;

        QString toString() const; // "DrawLine(1,2,3,4)" or "DrawString(\"ab\",5,6)"
    };

    RecordingGraphics();

    std::vector<Call> calls;

    // The calls of one kind, and all calls as text (handy in QCOMPARE messages).
    std::vector<Call> callsOf(const QString& op) const;
    QStringList log() const;
    void clear() { calls.clear(); }

    void DrawLine(Integer x1, Integer y1, Integer x2, Integer y2) override;
    void DrawRect(Integer x, Integer y, Integer w, Integer h) override;
    void FillRect(Integer x, Integer y, Integer w, Integer h) override;
    void DrawOval(Integer x, Integer y, Integer w, Integer h) override;
    void FillOval(Integer x, Integer y, Integer w, Integer h) override;
    void DrawPolygon(const std::vector<Integer>& xy) override;
    void FillPolygon(const std::vector<Integer>& xy) override;
    void DrawPicture(const Picture& picture, Integer dx, Integer dy, Integer dw, Integer dh, Integer sx,
                     Integer sy, Integer sw, Integer sh) override;
    void DrawString(const std::string& text, Integer x, Integer baseline) override;
    double StringWidth(const std::string& text) override;
    double TextHeight() override;

private:
    void record(const QString& op, std::vector<Integer> args, const QString& text = {});
};

// A recording that hands its calls to the test when the graph releases it, as a printer would
// send its page.
class ReleasedRecording : public RecordingGraphics {
public:
    explicit ReleasedRecording(std::vector<Call>& kept) : m_kept(kept) {}
    ~ReleasedRecording() override { m_kept = calls; }

private:
    std::vector<Call>& m_kept;
};
