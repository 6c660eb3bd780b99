/*
 * Builds the menu bar in two steps that are tied together by object names. The open step creates
 * the entries and their items through addEntry and addItem, which name each of them; attach later
 * looks some of these up by name and hands them to the command objects, which need a window. So
 * open has to run before attach, and a name changed where it is given must also change where it is
 * looked up.
 */
#include "app/Menu.h"

#include "window/FileCommands.h"
#include "window/HelpCommands.h"
#include "window/LessonCommands.h"
#include "window/MainWndo.h"
#include "window/OrbitCommands.h"
#include "window/ViewCommands.h"

#include <QCoreApplication>
#include <QMenu>

Menu::Menu(QWidget* parent) : QMenuBar(parent) {}

void Menu::open()
{
    // Each call appends to the bar, so this order is the order on the screen, and a second call of
    // open would append everything again.
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
    addEntry(QLatin1String(OrbitEntry), tr("&Orbit"));
    addEntry(QLatin1String(ViewEntry), tr("&View"));
    addEntry(QLatin1String(HelpEntry), tr("&Help"));
}

void Menu::attach(MainWndo& window)
{
    // The menus and Copy are dereferenced below, so a subclass that overrides Untitled1 or
    // Untitled2 must still create them under these names.
    auto* file = findChild<QMenu*>(QStringLiteral("UntitledMenu2"), Qt::FindDirectChildrenOnly);
    auto* quit = file->findChild<QAction*>(QStringLiteral("FileQuit"));
    // Copy is a child of the Edit menu rather than of the bar, so this search descends the whole
    // tree instead of stopping at direct children.
    auto* copy = findChild<QAction*>(QStringLiteral("EditCopy"));
    new FileCommands(window, *file, quit, *copy);
    auto* orbit = findChild<QMenu*>(QLatin1String(OrbitEntry), Qt::FindDirectChildrenOnly);
    new OrbitCommands(window, *orbit);
    new LessonCommands(window, *file, *orbit);
    auto* view = findChild<QMenu*>(QLatin1String(ViewEntry), Qt::FindDirectChildrenOnly);
    new ViewCommands(window, *view);
    auto* help = findChild<QMenu*>(QLatin1String(HelpEntry), Qt::FindDirectChildrenOnly);
    new HelpCommands(window, *help);
}

QMenu* Menu::addEntry(const QString& name, const QString& caption)
{
    QMenu* entry = addMenu(caption);
    entry->setObjectName(name);
    // Menu and action share the name without confusion, because findChild also filters by type.
    entry->menuAction()->setObjectName(name);
    // An entry without a caption has nothing to show; it exists only by its name.
    entry->menuAction()->setVisible(!caption.isEmpty());
    return entry;
}

QAction* Menu::addItem(const QString& entry, const QString& name, const QString& caption,
                       const QKeySequence& shortcut)
{
    // The entry must have been added before its items, since the item is appended to the menu
    // found here.
    auto* menu = findChild<QMenu*>(entry, Qt::FindDirectChildrenOnly);
    // A "-" stands for a separator line, which shows no text of its own.
    const bool separator = caption == QLatin1String("-");
    QAction* item = separator ? menu->addSeparator() : menu->addAction(caption);
    item->setObjectName(name);
    item->setShortcut(shortcut);
    if (!separator && caption.isEmpty())
        item->setVisible(false);
    return item;
}

void Menu::Untitled0() { addEntry(QStringLiteral("UntitledMenu3"), QString()); }

void Menu::Untitled1()
{
    addEntry(QStringLiteral("UntitledMenu2"), tr("&File"));
    QAction* quit = addItem(QStringLiteral("UntitledMenu2"), QStringLiteral("FileQuit"), tr("&Quit"),
                            QKeySequence(QStringLiteral("Ctrl+Q")));
    // On macOS this role moves Quit to the application menu, whatever its translated caption says.
    quit->setMenuRole(QAction::QuitRole);
    connect(quit, &QAction::triggered, qApp, &QCoreApplication::quit);
    addItem(QStringLiteral("UntitledMenu2"), QStringLiteral("UntitledMenu7"), QString());
}

void Menu::Untitled2()
{
    const QString edit = QStringLiteral("UntitledMenu0");
    addEntry(edit, tr("&Edit"));
    // Only Copy acts (on the plot, once the window's commands are attached); the others have
    // nothing to act on in this window and are shown disabled rather than doing nothing. The
    // items without a caption are hidden, which disables them too.
    enum class Acts { No, Yes };
    // The defaults describe a disabled item whose role Qt guesses from its text, so a row spells
    // out only what differs: EditCut stops after its shortcut and comes out greyed.
    struct Row {
        const char* name;
        QString caption;
        const char* shortcut;
        Acts acts = Acts::No;
        QAction::MenuRole role = QAction::TextHeuristicRole;
    };
    const Row rows[] = {
        {"EditUndo", tr("&Undo"), "Ctrl+Z"},
        {"UntitledMenu1", QStringLiteral("-"), "", Acts::Yes},
        {"EditCut", tr("Cu&t"), "Ctrl+X"},
        {"EditCopy", tr("&Copy"), "Ctrl+C", Acts::Yes},
        {"EditPaste", tr("&Paste"), "Ctrl+V"},
        {"EditClear", tr("Cle&ar"), ""},
        {"UntitledMenu6", QString(), ""},
        {"UntitledMenu5", QString(), "", Acts::No, QAction::ApplicationSpecificRole},
    };
    for (const Row& row : rows) {
        // An empty shortcut text gives an empty key sequence, so Clear, for example, has no
        // shortcut.
        QAction* item =
            addItem(edit, QLatin1String(row.name), row.caption, QKeySequence(QLatin1String(row.shortcut)));
        item->setMenuRole(row.role);
        item->setEnabled(row.acts == Acts::Yes);
    }
}

void Menu::Untitled3() { addEntry(QStringLiteral("UntitledMenu4"), QString()); }
