#pragma once

#include "graphics/Types.h"

#include <string>

class Graphics;

// The text state a label's markup starts from.
struct MarkupBase {
    std::string font;
    Integer size = 0;
    bool bold = false;
    bool italic = false;
};

// Sizes written as #n# are clamped to this range of pixels, so a mistyped, negative, huge or
// unreadable size still gives a font the drawing context can use and no arithmetic on it overflows.
constexpr Integer MinMarkupSize = 1;
constexpr Integer MaxMarkupSize = 1000;

// Receives what the scan meets, in text order. The scan itself keeps the drawing context's font,
// size, bold and italic in step with the markup, so a sink only reacts to positions and metrics.
class MarkupSink {
public:
    virtual ~MarkupSink() = default;

    // A run of plain text, to be shown in the context's current state.
    virtual void run(const std::string& text) = 0;
    // The context now shows a face that may make lines taller: the base face at the start, the
    // start of a Greek run, a font change or a size change.
    virtual void faceSet() {}
    // The baseline moves up by rise pixels (down when negative): a shift begins or ends.
    virtual void baselineRises(Integer /*rise*/) {}
    // An italic subscript starts this many pixels to the left, under the slanted letter before it.
    virtual void stepBack(Integer /*dx*/) {}
    virtual void lineBreak() {}
};

// Reads text by the label markup, sets the context's font state as the markup says and reports
// runs, line breaks and metric changes to sink. Leaves the context in the state the text ended in.
//   $ Greek run (also ended by a space)   ^ superscript   _ subscript (each ends any shift)
//   ! bold   \ italic   @name@ font   #n# size   | new line   & next character literal
// An unclosed @ or # drops the rest of the text.
void ScanMarkup(const std::string& text, const MarkupBase& base, Graphics& gt, MarkupSink& sink);
