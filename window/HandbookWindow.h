#pragma once

#include <QWidget>

class QTextBrowser;

// The Quillon Handbook: the user's guide, docs/handbook.md, built into the program and shown
// with Qt's Markdown rendering, its pictures included. A window of its own beside the main one,
// left open while the user tries what it says; Escape and Ctrl+W close it.
class HandbookWindow : public QWidget {
    Q_OBJECT

public:
    explicit HandbookWindow(QWidget& main);

    // The handbook inside the program, and the folder its pictures are found in.
    static constexpr const char* source = "qrc:/docs/handbook.md";
    // The handbook in the language of the window's texts: the one the build made from source for
    // it (docs/handbook.de.md), or source where there is none.
    static QString shownSource();

    // Shows the window, where it was last left, and raises it.
    void showAndRaise();

    QTextBrowser& browser() const { return *m_browser; }

private:
    QWidget& m_main;
    QTextBrowser* m_browser = nullptr;
    bool m_placed = false;
};
