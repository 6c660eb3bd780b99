#include "plot/SString.h"

#include "plot/Graph.h"

SString::SString() = default;

void SString::Draw(Integer, Integer) {}
void SString::SetText(const QString& s) { text = s; }
void SString::SetJust(Integer, Integer) {}
void SString::SetFontInfo(const QString&, Integer, bool, bool) {}
void SString::Draw(Integer, Integer, Integer, Integer) {}
Integer SString::SSHeight() const { return maxHeight * nLines; }
Integer SString::SSWidth() const { return 0; }
void SString::SetColor(Color c) { bColor = c; }
void SString::Nudge(Integer, Integer, bool) {}
void SString::SetSelect(bool on) { Selected = on; }
bool SString::InitOK(Graph* g) { Gph = g; return g != nullptr; }
void SString::ReDraw() {}
bool SString::Contains(Integer, Integer) const { return false; }
void SString::Cleared() {}
