// The menu bar: its entries and items in order, their mnemonics, Ctrl+Q quitting, Edit items that
// change nothing.
#include "MenuBarFixture.h"
#include "WindowTest.h"

#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace {

struct Item {
    QString name;
    QString caption;
    QKeySequence shortcut;
    bool separator = false;
    bool enabled = true;
};

// A caption as the menu shows it: the "&" before its mnemonic letter is not drawn.
QString shown(const QString& caption) { return QString(caption).remove(QLatin1Char('&')); }

QList<Item> itemsOf(const QMenu* menu)
{
    QList<Item> items;
    for (const QAction* action : menu->actions())
        items.append({action->objectName(), shown(action->text()), action->shortcut(), action->isSeparator(),
                      action->isEnabled()});
    return items;
}

// A menu and a window that extend the opening, as a subclass or a test double does.
class ExtendedMenu : public Menu {
public:
    int lastEntries = 0;
    void Untitled3() override
    {
        Menu::Untitled3();
        ++lastEntries;
    }
};

class ExtendedWindow : public MainWndo {
public:
    QStringList steps;
    void CreateControls() override
    {
        steps << QStringLiteral("CreateControls");
        MainWndo::CreateControls();
    }
    void Event_Open() override
    {
        steps << QStringLiteral("Event_Open");
        MainWndo::Event_Open();
    }
};

} // namespace

class TestMenu : public WindowTest<MenuBarFixture> {
    Q_OBJECT

private slots:
    void topLevelEntries();
    void fileMenu();
    void editMenu();
    void editItemsChangeNothing();
    void mnemonicsOpenTheirMenus_data();
    void mnemonicsOpenTheirMenus();
    void contentKeepsItsSizeUnderTheMenuBar();
    void ctrlQQuits();
    void orbitShortcutsWorkFromAnywhere();
    void openingReachesTheOverrides();

private:
    QMenuBar* bar() const { return w().menuBar(); }
    QMenu* entry(const char* name) const
    {
        return bar()->findChild<QMenu*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    }
};

void TestMenu::topLevelEntries()
{
    QVERIFY(qobject_cast<Menu*>(bar()));
    QStringList names, captions;
    for (const QAction* action : bar()->actions()) {
        names << action->objectName();
        captions << shown(action->text());
    }
    QCOMPARE(names, QStringList({"UntitledMenu3", "UntitledMenu2", "UntitledMenu0", "UntitledMenu4",
                                 "OrbitMenu", "ViewMenu", "HelpMenu"}));
    QCOMPARE(captions, QStringList({"", "File", "Edit", "", "Orbit", "View", "Help"}));
    // Entries without a caption have nothing to offer and are not shown.
    QVERIFY(!bar()->actions()[0]->isVisible());
    QVERIFY(bar()->actions()[1]->isVisible());
    QVERIFY(bar()->actions()[2]->isVisible());
    QVERIFY(!bar()->actions()[3]->isVisible());
    QVERIFY(bar()->actions()[4]->isVisible());
    QVERIFY(bar()->actions()[5]->isVisible());
    QVERIFY(bar()->actions()[6]->isVisible());
    QVERIFY(entry("UntitledMenu3")->actions().isEmpty());
    QVERIFY(entry("UntitledMenu4")->actions().isEmpty());
}

void TestMenu::fileMenu()
{
    // Lessons first, then the commands that get things out; the original items follow, Quit last
    // shown.
    const QList<Item> items = itemsOf(entry("UntitledMenu2"));
    const QStringList names = {"OpenLesson",      "SaveLesson", "", "SavePlotImage", "ExportTrajectory",
                               "ExportAnimation", "PrintPlot",  "", "FileQuit",      "UntitledMenu7"};
    const QStringList captions = {"Open Lesson...",
                                  "Save Lesson...",
                                  "",
                                  "Save Plot Image...",
                                  "Export Trajectory...",
                                  "Export Animation...",
                                  "Print...",
                                  "",
                                  "Quit",
                                  ""};
    const QStringList shortcuts = {"Ctrl+O",       "Ctrl+Alt+S", "", "Ctrl+S", "Ctrl+Shift+S",
                                   "Ctrl+Shift+E", "Ctrl+P",     "", "Ctrl+Q", ""};
    QCOMPARE(items.size(), names.size());
    for (int i = 0; i < items.size(); ++i) {
        QCOMPARE(items[i].name, names[i]);
        QCOMPARE(items[i].caption, captions[i]);
        QCOMPARE(items[i].shortcut, QKeySequence(shortcuts[i]));
        QCOMPARE(items[i].separator, i == 2 || i == 7);
        if (!items[i].separator && i < 6)
            QVERIFY(!entry("UntitledMenu2")->actions()[i]->statusTip().isEmpty());
    }
}

void TestMenu::editMenu()
{
    const QList<Item> items = itemsOf(entry("UntitledMenu0"));
    const QStringList names = {"EditUndo",  "UntitledMenu1", "EditCut",       "EditCopy",
                               "EditPaste", "EditClear",     "UntitledMenu6", "UntitledMenu5"};
    // The separator line has no caption: a "-" would show beside it.
    const QStringList captions = {"Undo", "", "Cut", "Copy", "Paste", "Clear", "", ""};
    const QStringList shortcuts = {"Ctrl+Z", "", "Ctrl+X", "Ctrl+C", "Ctrl+V", "", "", ""};
    // Only Copy has something to act on; Undo, Cut, Paste and Clear show that they have not.
    // The hidden items are disabled with it.
    const QList<bool> enabled = {false, true, false, true, false, false, false, false};
    QCOMPARE(items.size(), names.size());
    for (int i = 0; i < items.size(); ++i) {
        QCOMPARE(items[i].name, names[i]);
        QCOMPARE(items[i].caption, captions[i]);
        QCOMPARE(items[i].shortcut, QKeySequence(shortcuts[i]));
        QCOMPARE(items[i].separator, i == 1);
        QVERIFY2(items[i].enabled == enabled[i], qPrintable(items[i].name));
    }
}

void TestMenu::mnemonicsOpenTheirMenus_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("key");
    QTest::newRow("Alt+F File") << "UntitledMenu2" << int(Qt::Key_F);
    QTest::newRow("Alt+E Edit") << "UntitledMenu0" << int(Qt::Key_E);
    QTest::newRow("Alt+O Orbit") << "OrbitMenu" << int(Qt::Key_O);
    QTest::newRow("Alt+V View") << "ViewMenu" << int(Qt::Key_V);
    QTest::newRow("Alt+H Help") << "HelpMenu" << int(Qt::Key_H);
}

// Alt and the underlined letter open a menu from anywhere in the window.
void TestMenu::mnemonicsOpenTheirMenus()
{
    QFETCH(QString, entry);
    QFETCH(int, key);
    w().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w()));
    w().PB1()->setFocus();
    QMenu* menu = bar()->findChild<QMenu*>(entry, Qt::FindDirectChildrenOnly);
    QTest::keyClick(w().windowHandle(), Qt::Key(key), Qt::AltModifier);
    QVERIFY(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000));
    menu->close();
}

void TestMenu::editItemsChangeNothing()
{
    w().PB5_Action();
    const auto points = w().thePoints.size();
    const double tau = w().sim().tau;
    for (QAction* action : entry("UntitledMenu0")->actions())
        action->trigger();
    QCOMPARE(w().thePoints.size(), points);
    QCOMPARE(w().sim().tau, tau);
    QVERIFY(rec().messages.isEmpty());
}

void TestMenu::contentKeepsItsSizeUnderTheMenuBar()
{
    QCOMPARE(w().centralWidget()->size(), QSize(879, 694));
    QVERIFY(w().centralWidget()->y() >= bar()->height());
}

void TestMenu::ctrlQQuits()
{
    w().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w()));
    // Focus on a control: the shortcut works from anywhere in the window.
    w().PBGo()->setFocus();
    QTimer::singleShot(0, &w(),
                       [this] { QTest::keyClick(w().windowHandle(), Qt::Key_Q, Qt::ControlModifier); });
    QTimer::singleShot(5000, &w(), [] { QCoreApplication::exit(2); }); // did not quit
    QCOMPARE(QCoreApplication::exec(), 0);
}

void TestMenu::orbitShortcutsWorkFromAnywhere()
{
    w().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w()));
    w().PBGo()->setFocus();
    QTest::keyClick(w().windowHandle(), Qt::Key_BracketRight, Qt::ControlModifier);
    QTest::keyClick(w().windowHandle(), Qt::Key_BracketRight, Qt::ControlModifier);
    QCOMPARE(w().runSpeed().stepsPerTick(), 100);
    QTest::keyClick(w().windowHandle(), Qt::Key_BracketLeft, Qt::ControlModifier);
    QCOMPARE(w().runSpeed().stepsPerTick(), 10);
    // The nudges, whose arrows the plot would otherwise take for moving a title.
    w().PB5()->setFocus();
    QTest::keyClick(w().windowHandle(), Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(w().windowHandle(), Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(w().record().runNudges(),
             (std::vector<Nudge>{{0, Nudging::defaultFraction}, {0, -Nudging::defaultFraction}}));
}

// Built after construction, so nothing a subclass overrides is skipped.
void TestMenu::openingReachesTheOverrides()
{
    auto menu = std::make_unique<ExtendedMenu>();
    ExtendedMenu& extended = *menu;
    QCOMPARE(extended.lastEntries, 0);
    menu->open();
    QCOMPARE(extended.lastEntries, 1);

    closeFixture();
    const ScopedRecordingServices services; // the closed fixture's went with it
    auto window = std::make_unique<ExtendedWindow>();
    QVERIFY(window->steps.isEmpty());
    window->open(std::move(menu));
    QCOMPARE(window->steps, (QStringList{"CreateControls", "Event_Open"}));
    QCOMPARE(window->menuBar(), &extended);
    QCOMPARE(window->sim().r0, Math::Defaults::r0);
}

QTEST_MAIN(TestMenu)
#include "tst_menu.moc"
