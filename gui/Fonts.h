#pragma once

#include <QFont>
#include <QString>

// The font a text state names. "Helvetica", "Times" and any other family go through fontconfig
// to the installed faces; "System" (or no name) is the application's font; "Symbol" is a face
// that has the Greek letters its runs show (see SymbolToGreek). The size counts pixels and is
// clamped to 1 .. 1000 (NaN gives 1), so the font engine never sees a size it cannot use.
QFont ResolveFont(const QString& name, double pixelSize, bool bold, bool italic);

// True for the font whose Latin letters stand for Greek ones.
bool IsSymbolFont(const QString& name);

// The Greek letters that the Symbol encoding assigns to the Latin letters of text (a -> α,
// b -> β, ...); other characters stay as they are.
QString SymbolToGreek(const QString& text);
