#pragma once

#include "graphics/Types.h"

#include <array>
#include <string>

class Graph;

// A small multi-line label drawn into a Graph's drawing context, with a markup for Greek letters,
// superscripts, subscripts, bold, italic, font and size changes and line breaks:
//   $...$ Greek run (also ended by a space)    ^...^ superscript    _..._ subscript
//   !...! bold    \...\ italic    @name@ font    #n# size    | new line (at most 8)    &c literal c
// A label borrows its graph's context for one operation at a time and restores the context's
// font, size, bold, italic and colour before it returns.
class SString {
public:
    SString();
    virtual ~SString() = default;

    std::string text;               // the marked-up text last given to SetText
    Integer nLines = 0;             // 1 to 8 once a text has been measured
    Integer maxHeight = 0;          // height of one line in pixels
    Integer justh = 1;              // +1 left edge, 0 centre, -1 right edge at the anchor
    Integer justv = 1;              // +1 last baseline, 0 centre, -1 top of the block at the anchor
    std::array<Integer, 8> linew{}; // measured width of each line
    std::string bFont;              // base font, size, bold, italic and colour
    Integer bSize = 0;
    bool bBold = false;
    bool bItal = false;
    Color bColor;
    Graph* Gph = nullptr;                              // the graph drawn on; not owned
    Integer ngx = 0, ngy = 0;                          // nudge offset added to the anchor
    bool Selected = false;                             // a selected label is framed when drawn
    Integer ctop = 0, cleft = 0, cright = 0, cbot = 0; // box of the last drawing, edges included
    Integer lastx = 0, lasty = 0;                      // anchor of the last drawing

    // Operations, in slot order.
    virtual void Draw(Integer x, Integer y);
    virtual void SetText(const std::string& s);
    virtual void SetJust(Integer h, Integer v);
    virtual void SetFontInfo(const std::string& font, Integer size, bool bold, bool italic);
    virtual void Draw(Integer x, Integer y, Integer h, Integer v);
    virtual Integer SSHeight() const;
    virtual Integer SSWidth() const;
    virtual void SetColor(Color c);
    virtual void Nudge(Integer dx, Integer dy, bool force);
    virtual void SetSelect(bool on);
    virtual bool InitOK(Graph* g);
    virtual void ReDraw();
    virtual bool Contains(Integer x, Integer y) const;
    virtual void Cleared();
};
