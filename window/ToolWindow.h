#pragma once

class QWidget;

// What every tool window beside the main one shares: Escape and Ctrl+W close it, as dialogs and
// document windows close, wherever the focus lies inside it.
void closeWithEscapeAndCtrlW(QWidget& window);
