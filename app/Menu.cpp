#include "app/Menu.h"

#include <QCoreApplication>
#include <QMenu>

Menu::Menu(QWidget* parent) : QMenuBar(parent)
{
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
}

QMenu* Menu::addEntry(const QString& name, const QString& caption)
{
    QMenu* entry = addMenu(caption);
    entry->setObjectName(name);
    entry->menuAction()->setObjectName(name);
    // An entry without a caption has nothing to show; it exists only by its name.
    entry->menuAction()->setVisible(!caption.isEmpty());
    return entry;
}

QAction* Menu::addItem(const QString& entry, const QString& name, const QString& caption,
                       const QKeySequence& shortcut)
{
    auto* menu = findChild<QMenu*>(entry, Qt::FindDirectChildrenOnly);
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    item->setShortcut(shortcut);
    if (caption == QLatin1String("-"))
        item->setSeparator(true);
    else if (caption.isEmpty())
        item->setVisible(false);
    return item;
}

void Menu::Untitled0()
{
    addEntry(QStringLiteral("UntitledMenu3"), QString());
}

void Menu::Untitled1()
{
    addEntry(QStringLiteral("UntitledMenu2"), QStringLiteral("File"));
    QAction* quit = addItem(QStringLiteral("UntitledMenu2"), QStringLiteral("FileQuit"),
                            QStringLiteral("Quit"), QKeySequence(QStringLiteral("Ctrl+Q")));
    quit->setMenuRole(QAction::QuitRole);
    connect(quit, &QAction::triggered, qApp, &QCoreApplication::quit);
    addItem(QStringLiteral("UntitledMenu2"), QStringLiteral("UntitledMenu7"), QString());
}

void Menu::Untitled2()
{
    const QString edit = QStringLiteral("UntitledMenu0");
    addEntry(edit, QStringLiteral("Edit"));
    addItem(edit, QStringLiteral("EditUndo"), QStringLiteral("Undo"), QKeySequence(QStringLiteral("Ctrl+Z")));
    addItem(edit, QStringLiteral("UntitledMenu1"), QStringLiteral("-"));
    addItem(edit, QStringLiteral("EditCut"), QStringLiteral("Cut"), QKeySequence(QStringLiteral("Ctrl+X")));
    addItem(edit, QStringLiteral("EditCopy"), QStringLiteral("Copy"), QKeySequence(QStringLiteral("Ctrl+C")));
    addItem(edit, QStringLiteral("EditPaste"), QStringLiteral("Paste"), QKeySequence(QStringLiteral("Ctrl+V")));
    addItem(edit, QStringLiteral("EditClear"), QStringLiteral("Clear"));
    addItem(edit, QStringLiteral("UntitledMenu6"), QString());
    QAction* applicationItem = addItem(edit, QStringLiteral("UntitledMenu5"), QString());
    applicationItem->setMenuRole(QAction::ApplicationSpecificRole);
}

void Menu::Untitled3()
{
    addEntry(QStringLiteral("UntitledMenu4"), QString());
}
