#pragma once

class QScrollArea;
class QWidget;

// page in a scroll area of parent's, for a window that may be lower or narrower than its
// contents (a 1024 x 600 screen, a laptop at 200 %): the area asks for the page's whole size, so
// that a window with room opens as it would without it, and allows the window to shrink to a
// fraction of that, the page scrolling inside.
QScrollArea* scrollingPage(QWidget* page, QWidget* parent);

// Where window (laid out at its natural size and then fitted to the screen) came out lower than
// it asked, it grows by a scroll bar's width, as far as the screen allows: the page then scrolls
// up and down only, instead of losing its right edge to the bar.
void makeRoomForScrollBar(QWidget& window, int naturalHeight);
