#pragma once

#include <QObject>

class HandbookWindow;
class QMenu;
class QWidget;

// The Help menu: Quillon Handbook (F1), About Quillon (version, licence and the physics the
// program rests on) and About Qt. The commands belong to the menu; the window must outlive it.
class HelpCommands : public QObject {
    Q_OBJECT

public:
    HelpCommands(QWidget& window, QMenu& menu);

    // Opens the handbook's window, the first time where it was last left.
    void showHandbook();
    // Opens the About box without waiting for it to close.
    void showAbout();
    HandbookWindow* handbook() const { return m_handbook; }

    // The About box's text (rich text): version, licence, web page, references.
    static QString aboutText();

private:
    QWidget& m_window;
    HandbookWindow* m_handbook = nullptr; // a child of the window, made on first use
};
