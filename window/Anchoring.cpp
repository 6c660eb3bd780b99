/*
 * Keeps controls at their distance from locked parent edges. Each placement starts again from the
 * geometry and parent size recorded by add(), not from the last placement, so repeated resizes add
 * up no error. Width and height go separately through follow().
 */
#include "window/Anchoring.h"

#include <QWidget>
#include <algorithm>

namespace {

struct Segment {
    int start;
    int length;
};

// One direction of the placement: a span inside a parent extent that changed by delta.
Segment follow(Segment span, int delta, bool lockStart, bool lockEnd)
{
    // The length takes the whole change: a span of 100 in a parent that shrinks by 120 gets 0, not
    // -20.
    if (lockStart && lockEnd)
        return {span.start, std::max(0, span.length + delta)};
    if (lockEnd)
        return {span.start + delta, span.length};
    return span;
}

} // namespace

QRect Anchoring::place(const QRect& rect, const QSize& initial, const QSize& now, Locks locks)
{
    const Segment x = follow({rect.x(), rect.width()}, now.width() - initial.width(),
                             locks.testFlag(Lock::Left), locks.testFlag(Lock::Right));
    const Segment y = follow({rect.y(), rect.height()}, now.height() - initial.height(),
                             locks.testFlag(Lock::Top), locks.testFlag(Lock::Bottom));
    return {x.start, y.start, x.length, y.length};
}

void Anchoring::add(QWidget* control, Locks locks, bool inColumn)
{
    // Both sizes must belong to the same layout, as later changes are measured from this pair.
    m_anchors.push_back({control, control->geometry(), control->parentWidget()->size(), locks, inColumn});
}

void Anchoring::apply(Column column) const
{
    for (const Anchor& anchor : m_anchors) {
        QSize now = anchor.control->parentWidget()->size();
        if (!anchor.inColumn) {
            anchor.control->setGeometry(place(anchor.rect, anchor.parentSize, now, anchor.locks));
            continue;
        }
        // With leastHeight 400 a parent 300 high counts as 400; the offset is taken off after
        // placing, so it stretches nothing.
        now.setHeight(std::max(now.height(), column.leastHeight));
        anchor.control->setGeometry(
            place(anchor.rect, anchor.parentSize, now, anchor.locks).translated(0, -column.offset));
    }
}
