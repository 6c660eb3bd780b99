#pragma once

#include <QFlags>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

// Which edges of its parent a control keeps its distance to when the parent is resized.
enum class Lock {
    None = 0,
    Left = 1,
    Top = 2,
    Right = 4,
    Bottom = 8,
};
Q_DECLARE_FLAGS(Locks, Lock)
Q_DECLARE_OPERATORS_FOR_FLAGS(Locks)

// Moves and stretches controls when their parents change size. Each control keeps its distance
// to every locked edge of its parent: locked left and right it stretches, locked on the right
// only it moves with that edge. Without a horizontal (vertical) lock it keeps its distance to
// the parent's left (top) edge. Distances are those at the time the control was added.
class Anchoring {
public:
    // Remembers control's current geometry and its parent's current size.
    void add(QWidget* control, Locks locks);

    // Places every control for its parent's current size. Controls are placed in the order they
    // were added, so a parent added before its children is placed first.
    void apply() const;

    // The rectangle a control with these locks gets when its parent has changed from initial to
    // now. A stretched control never gets a negative size.
    static QRect place(const QRect& rect, const QSize& initial, const QSize& now, Locks locks);

private:
    struct Anchor {
        QWidget* control; // owned by its parent
        QRect rect;
        QSize parentSize;
        Locks locks;
    };
    std::vector<Anchor> m_anchors;
};
