/*
 * Gives a window a close action of its own, reachable by Escape or Ctrl+W from any focus inside
 * it, and sets the desktop's general font on it.
 */
#include "window/ToolWindow.h"

#include <QAction>
#include <QFontDatabase>
#include <QKeySequence>
#include <QWidget>

void closeWithEscapeAndCtrlW(QWidget& window)
{
    auto* close = new QAction(QObject::tr("Close"), &window);
    close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    close->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(close, &QAction::triggered, &window, &QWidget::close);
    window.addAction(close);
}

void followDesktopFont(QWidget& window)
{
    window.setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
}
