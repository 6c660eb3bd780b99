#include "window/WindowPlacement.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <algorithm>

namespace {

QString settingsKey(const QString& key)
{
    return QLatin1String(WindowPlacement::settingsGroup) + QLatin1Char('/') + key;
}

// The screen that holds most of frame; the primary one when none holds any of it.
QScreen* screenHolding(const QRect& frame)
{
    QScreen* best = QGuiApplication::primaryScreen();
    qint64 bestArea = 0;
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect common = screen->geometry().intersected(frame);
        const qint64 area = qint64(common.width()) * common.height();
        if (area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    return best;
}

// Whether a saved geometry holds a window of at least minimum, as it would be restored on a
// window without limits (the window itself would stretch a tiny one to its minimum).
bool fitsAtLeast(const QByteArray& geometry, const QSize& minimum)
{
    QWidget unlimited;
    return !geometry.isEmpty() && unlimited.restoreGeometry(geometry) && unlimited.width() >= minimum.width()
           && unlimited.height() >= minimum.height();
}

} // namespace

WindowPlacement::WindowPlacement(QWidget& window, const QString& key)
    : QObject(&window),
      m_window(window),
      m_key(key)
{
    window.installEventFilter(this);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &WindowPlacement::remember);
}

WindowPlacement* WindowPlacement::keep(QWidget& window, const QString& key, const QRect& firstPlace)
{
    window.setMaximumSize(window.maximumSize().boundedTo(largestPaintable));
    const QByteArray remembered = QSettings().value(settingsKey(key)).toByteArray();
    if (!fitsAtLeast(remembered, window.minimumSize()) || !window.restoreGeometry(remembered)) {
        if (!firstPlace.isEmpty()) {
            // A frame rectangle: before the window is shown it has no frame, and the two agree.
            window.resize(firstPlace.size());
            window.move(firstPlace.topLeft());
        }
    }
    keepOnScreen(window);
    return new WindowPlacement(window, key);
}

QRect WindowPlacement::onScreen(const QRect& frame, const QRect& available)
{
    QRect kept(frame.topLeft(), frame.size().boundedTo(available.size()));
    kept.moveLeft(std::clamp(kept.left(), available.left(), available.right() - kept.width() + 1));
    kept.moveTop(std::clamp(kept.top(), available.top(), available.bottom() - kept.height() + 1));
    return kept;
}

void WindowPlacement::keepOnScreen(QWidget& window)
{
    const QRect frame = window.frameGeometry();
    QScreen* screen = screenHolding(frame);
    if (!screen)
        return;
    const QRect kept = onScreen(frame, screen->availableGeometry());
    if (kept == frame)
        return;
    // The frame's margins stay as they are; only the inner size shrinks with it.
    window.resize(window.size() - (frame.size() - kept.size()));
    window.move(kept.topLeft());
}

void WindowPlacement::remember() const { QSettings().setValue(settingsKey(m_key), m_window.saveGeometry()); }

// A window laid out anew as it is shown (its texts filled in) may have grown beyond the screen.
bool WindowPlacement::eventFilter(QObject* watched, QEvent* event)
{
    // A window system without a window manager grants any size asked of it: past the largest
    // the window may have and the program can paint, or below the least its plot needs. The
    // window takes a size within its limits again before anything is painted at that one.
    if (watched == &m_window && event->type() == QEvent::Resize) {
        const QSize size = static_cast<QResizeEvent*>(event)->size();
        const QSize allowed = size.expandedTo(m_window.minimumSize()).boundedTo(m_window.maximumSize());
        if (allowed != size) {
            m_window.resize(allowed);
            return true;
        }
    }
    if (watched == &m_window && event->type() == QEvent::Show)
        keepOnScreen(m_window);
    if (watched == &m_window && event->type() == QEvent::Hide)
        remember();
    return QObject::eventFilter(watched, event);
}
