#pragma once

#include <QKeySequence>
#include <QString>

class QAction;
class QMenu;

// Appends a command to menu: named (for tests and scripts), with its shortcut, and with a
// one-line explanation that shows in the status bar and, since the window has none, as the
// menu item's tool tip.
QAction* addCommand(QMenu& menu, const QString& name, const QString& caption, const QKeySequence& shortcut,
                    const QString& tip);
