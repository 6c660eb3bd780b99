#pragma once

#include <QFont>
#include <QString>

// The font a text state names. "Helvetica", "Times", "Symbol" and "System" go through fontconfig
// to the installed faces; the size counts pixels. Sizes are clamped to 1 .. 1000 pixels so the
// font engine never sees a size it cannot use.
QFont ResolveFont(const QString& name, double pixelSize, bool bold, bool italic);

// True for the font whose Latin letters stand for Greek ones.
bool IsSymbolFont(const QString& name);

// The Greek letters that the Symbol encoding assigns to the Latin letters of text (a -> α,
// b -> β, ...); other characters stay as they are.
QString SymbolToGreek(const QString& text);
