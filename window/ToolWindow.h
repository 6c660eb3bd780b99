#pragma once

class QWidget;

// What every tool window beside the main one shares: Escape and Ctrl+W close it, as dialogs and
// document windows close, wherever the focus lies inside it.
void closeWithEscapeAndCtrlW(QWidget& window);

// The desktop's own font, at the size the user chose for it: the main window keeps the fonts its
// layout was drawn for (the application's), the windows beside it read as the desktop's do.
void followDesktopFont(QWidget& window);
