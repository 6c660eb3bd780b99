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
    // The controls of a column that scrolls: laid out as in a parent at least leastHeight high,
    // then moved up by offset, so that a parent lower than the layout moves none of them over
    // another. The defaults leave them where their locks put them.
    struct Column {
        int leastHeight = 0;
        int offset = 0;
    };

    // Remembers control's current geometry and its parent's current size; inColumn, whether it
    // belongs to the column that scrolls.
    void add(QWidget* control, Locks locks, bool inColumn = false);

    // Places every control for its parent's current size, the column's as column says.
    // Controls are placed in the order they were added, so a parent added before its children is
    // placed first.
    void apply(Column column) const;
    void apply() const { apply(Column{}); }

    // The rectangle a control with these locks gets when its parent has changed from initial to
    // now. A stretched control never gets a negative size.
    static QRect place(const QRect& rect, const QSize& initial, const QSize& now, Locks locks);

private:
    struct Anchor {
        QWidget* control; // owned by its parent
        QRect rect;
        QSize parentSize;
        Locks locks;
        bool inColumn;
    };
    std::vector<Anchor> m_anchors;
};
