#pragma once

#include <QObject>
#include <QRect>
#include <QSize>

class QWidget;

// Where a window was left, remembered between runs and given back when it opens again: the
// geometry is stored under "Windows/<key>" in the settings whenever the window is hidden and
// when the application quits. Wherever it comes from, a window opens whole on a screen: a
// place remembered on a larger screen, or one beside a window at the screen's edge, is moved
// (and if need be shrunk) into the screen's available area.
class WindowPlacement : public QObject {
    Q_OBJECT

public:
    static constexpr const char* settingsGroup = "Windows";

    // The largest window (the main window's content area) the program can paint: the window's
    // backing store and a plot's picture each take four bytes a pixel, 256 MB apiece at 8192 x
    // 8192 (a gigabyte at twice the pixels); 32000 x 32000 asked 4 GB of each and crashed inside
    // Qt's painting where that was not to be had. Wider than any screen, or two side by side.
    static constexpr QSize largestPaintable{8192, 8192};

    // Places window where it was left under key, or else at firstPlace (a frame rectangle;
    // an empty one keeps the window's own place), then keeps it on screen; from now on the
    // window's place is remembered. A remembered size below the window's minimum (a window
    // shrunk past use, a damaged setting) is not taken: the window opens as if none had been
    // left. The window grows no larger than largestPaintable. Call once, before the window is
    // first shown.
    static WindowPlacement* keep(QWidget& window, const QString& key, const QRect& firstPlace = {});

    // frame moved, and shrunk where it is larger, to lie wholly inside available.
    static QRect onScreen(const QRect& frame, const QRect& available);

    // Moves window to lie wholly on the screen that holds most of it.
    static void keepOnScreen(QWidget& window);

    // Stores the window's present place.
    void remember() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WindowPlacement(QWidget& window, const QString& key);

    QWidget& m_window;
    QString m_key;
};
