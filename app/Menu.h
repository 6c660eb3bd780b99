#pragma once

#include <QMenuBar>

class MainWndo;
class QAction;
class QMenu;

// The menu bar: File with Quit (Ctrl+Q), the only way out since the window has no close button,
// and Edit with the standard editing items, of which only Copy acts (it copies the plot once the
// window's commands are attached); the others are shown disabled. Every
// top-level entry and item carries its name as its object name. After those four come the Orbit,
// View and Help menus, whose commands act on the window and are added once it exists (attach).
// Every caption carries a mnemonic: Alt+F opens File, and so on.
class Menu : public QMenuBar {
    Q_OBJECT

public:
    explicit Menu(QWidget* parent = nullptr);

    // Builds the entries, once, after construction: they are virtual, and a constructor would
    // reach none of a subclass's overrides.
    void open();

    // The top-level entries, built in this order.
    virtual void Untitled0();
    virtual void Untitled1();
    virtual void Untitled2();
    virtual void Untitled3();

    // Adds the window's commands: Save Plot Image, Export Trajectory and Print before Quit in
    // File, the plot to Edit's Copy, and the Orbit, View and Help menus.
    void attach(MainWndo& window);

    static constexpr const char* OrbitEntry = "OrbitMenu";
    static constexpr const char* ViewEntry = "ViewMenu";
    static constexpr const char* HelpEntry = "HelpMenu";

private:
    QMenu* addEntry(const QString& name, const QString& caption);
    // Appends an item to the entry of that name.
    QAction* addItem(const QString& entry, const QString& name, const QString& caption,
                     const QKeySequence& shortcut = {});
};
