#pragma once

#include "window/Anchoring.h"

#include <QObject>

class QScrollBar;
class QWidget;

// The column of controls beside the plot when the window is lower than its layout (a projector's
// 768 lines, a netbook's 600, a laptop at 200 %). The column's controls then keep the places
// they have at the layout's height instead of following the bottom edge over the controls above
// them, and a scroll bar at the column's right edge brings the rest into view, as do the wheel
// over the column and the focus moving to a control out of view; the plot keeps all the height
// there is. At the layout's height and above, the scroll bar is hidden and the column is laid out
// by its anchors alone, as it always was.
//
// Scrolling rather than scaling the content down: the controls keep their size and their text
// its pixels (a 10-pixel label scaled to 600 lines would be 7), the plot keeps drawing its dots at
// its own pixel size, and every widget stays a widget for the keyboard and the screen reader.
class ControlColumn : public QObject {
    Q_OBJECT

public:
    // content is the window's content area, laid out for a column width pixels wide and
    // layoutHeight high; anchoring places its controls. Both must outlive the column, which
    // content owns.
    ControlColumn(QWidget& content, Anchoring& anchoring, int width, int layoutHeight);

    // After content changed size: the scroll bar's range and place, then every control placed.
    void fit();
    // How the column is laid out now, for Anchoring::apply.
    Anchoring::Column column() const;
    // Scrolls so that control, one of the column's or inside one of them, lies wholly in view
    // where it can; nothing for another widget.
    void reveal(const QWidget* control);

    QScrollBar* scrollBar() const { return m_bar; }
    int width() const { return m_width; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place() const;

    QWidget& m_content;
    Anchoring& m_anchoring;
    int m_width;
    int m_layoutHeight;
    QScrollBar* m_bar;
};
