/*
 * Builds one menu action in a single call and turns on tool tips for the whole menu, which Qt
 * leaves off by default.
 */
#include "window/MenuCommand.h"

#include <QAction>
#include <QMenu>

QAction* addCommand(QMenu& menu, const QString& name, const QString& caption, const QKeySequence& shortcut,
                    const QString& tip)
{
    QAction* command = menu.addAction(caption);
    command->setObjectName(name);
    command->setShortcut(shortcut);
    command->setStatusTip(tip);
    command->setToolTip(tip);
    menu.setToolTipsVisible(true);
    return command;
}
