#pragma once

#include "session/ControlScales.h"

#include <QString>

// The desktop's side of the controls' scales (session/ControlScales.h): the pop-ups' item data
// and the readouts' texts as Qt holds them.
namespace ControlScales {

// The number a pop-up's row stands for, as item data under this role: what the handlers read,
// never the row's text, which shows the number rounded for reading.
inline constexpr int popupValueRole = Qt::UserRole + 2; // beside the rows' own data

// The spin's label for a start without spin, as the window opens with it.
inline const QString noSpinText = QString::fromLatin1(noSpinLabel);

// The elapsed proper time as a restart shows it.
inline const QString tauFormat = QString::fromLatin1(tauPattern);

} // namespace ControlScales
