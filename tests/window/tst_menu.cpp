// The menu bar: its entries and items in order, Ctrl+Q quitting, Edit items that change nothing.
#include "WindowFixture.h"

#include "app/Menu.h"

#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace {

struct Item {
    QString name;
    QString caption;
    QKeySequence shortcut;
    bool separator = false;
};

QList<Item> itemsOf(const QMenu* menu)
{
    QList<Item> items;
    for (const QAction* action : menu->actions())
        items.append({action->objectName(), action->text(), action->shortcut(), action->isSeparator()});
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

class TestMenu : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        MathFixture::resetModule();
        auto menu = std::make_unique<Menu>();
        Menu& bar = *menu;
        menu->open();
        m_window = std::make_unique<MainWndo>();
        m_window->open(std::move(menu));
        bar.attach(*m_window);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup() { m_window.reset(); }

    void topLevelEntries();
    void fileMenu();
    void editMenu();
    void editItemsChangeNothing();
    void contentKeepsItsSizeUnderTheMenuBar();
    void ctrlQQuits();
    void orbitShortcutsWorkFromAnywhere();
    void openingReachesTheOverrides();

private:
    QMenuBar* bar() const { return m_window->menuBar(); }
    QMenu* entry(const char* name) const
    {
        return bar()->findChild<QMenu*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    }

    ScopedRecordingServices m_services;
    std::unique_ptr<MainWndo> m_window;
};

void TestMenu::topLevelEntries()
{
    QVERIFY(qobject_cast<Menu*>(bar()));
    QStringList names, captions;
    for (const QAction* action : bar()->actions()) {
        names << action->objectName();
        captions << action->text();
    }
    QCOMPARE(names, QStringList({"UntitledMenu3", "UntitledMenu2", "UntitledMenu0", "UntitledMenu4",
                                 "OrbitMenu", "ViewMenu"}));
    QCOMPARE(captions, QStringList({"", "File", "Edit", "", "Orbit", "View"}));
    // Entries without a caption have nothing to offer and are not shown.
    QVERIFY(!bar()->actions()[0]->isVisible());
    QVERIFY(bar()->actions()[1]->isVisible());
    QVERIFY(bar()->actions()[2]->isVisible());
    QVERIFY(!bar()->actions()[3]->isVisible());
    QVERIFY(bar()->actions()[4]->isVisible());
    QVERIFY(bar()->actions()[5]->isVisible());
    QVERIFY(entry("UntitledMenu3")->actions().isEmpty());
    QVERIFY(entry("UntitledMenu4")->actions().isEmpty());
}

void TestMenu::fileMenu()
{
    // The commands that get things out come first; the original items follow, Quit last shown.
    const QList<Item> items = itemsOf(entry("UntitledMenu2"));
    const QStringList names = {"SavePlotImage", "ExportTrajectory", "PrintPlot", "", "FileQuit",
                               "UntitledMenu7"};
    const QStringList captions = {"Save Plot Image...", "Export Trajectory...", "Print...", "",
                                  "Quit", ""};
    const QStringList shortcuts = {"Ctrl+S", "Ctrl+Shift+S", "Ctrl+P", "", "Ctrl+Q", ""};
    QCOMPARE(items.size(), names.size());
    for (int i = 0; i < items.size(); ++i) {
        QCOMPARE(items[i].name, names[i]);
        QCOMPARE(items[i].caption, captions[i]);
        QCOMPARE(items[i].shortcut, QKeySequence(shortcuts[i]));
        QCOMPARE(items[i].separator, i == 3);
    }
    for (int i = 0; i < 3; ++i)
        QVERIFY(!entry("UntitledMenu2")->actions()[i]->statusTip().isEmpty());
}

void TestMenu::editMenu()
{
    const QList<Item> items = itemsOf(entry("UntitledMenu0"));
    const QStringList names = {"EditUndo", "UntitledMenu1", "EditCut", "EditCopy", "EditPaste",
                               "EditClear", "UntitledMenu6", "UntitledMenu5"};
    // The separator line has no caption: a "-" would show beside it.
    const QStringList captions = {"Undo", "", "Cut", "Copy", "Paste", "Clear", "", ""};
    const QStringList shortcuts = {"Ctrl+Z", "", "Ctrl+X", "Ctrl+C", "Ctrl+V", "", "", ""};
    QCOMPARE(items.size(), names.size());
    for (int i = 0; i < items.size(); ++i) {
        QCOMPARE(items[i].name, names[i]);
        QCOMPARE(items[i].caption, captions[i]);
        QCOMPARE(items[i].shortcut, QKeySequence(shortcuts[i]));
        QCOMPARE(items[i].separator, i == 1);
    }
}

void TestMenu::editItemsChangeNothing()
{
    m_window->PB5_Action();
    const auto points = m_window->thePoints.size();
    const double tau = Math::tau;
    for (QAction* action : entry("UntitledMenu0")->actions())
        action->trigger();
    QCOMPARE(m_window->thePoints.size(), points);
    QCOMPARE(Math::tau, tau);
    QVERIFY(m_services->messages.isEmpty());
}

void TestMenu::contentKeepsItsSizeUnderTheMenuBar()
{
    QCOMPARE(m_window->centralWidget()->size(), QSize(879, 694));
    QVERIFY(m_window->centralWidget()->y() >= bar()->height());
}

void TestMenu::ctrlQQuits()
{
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // Focus on a control: the shortcut works from anywhere in the window.
    m_window->PBGo()->setFocus();
    QTimer::singleShot(0, m_window.get(), [this] {
        QTest::keyClick(m_window->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
    });
    QTimer::singleShot(5000, m_window.get(), [] { QCoreApplication::exit(2); }); // did not quit
    QCOMPARE(QCoreApplication::exec(), 0);
}

void TestMenu::orbitShortcutsWorkFromAnywhere()
{
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_window->PBGo()->setFocus();
    QTest::keyClick(m_window->windowHandle(), Qt::Key_BracketRight, Qt::ControlModifier);
    QTest::keyClick(m_window->windowHandle(), Qt::Key_BracketRight, Qt::ControlModifier);
    QCOMPARE(m_window->runSpeed().stepsPerTick(), 100);
    QTest::keyClick(m_window->windowHandle(), Qt::Key_BracketLeft, Qt::ControlModifier);
    QCOMPARE(m_window->runSpeed().stepsPerTick(), 10);
}

// Built after construction, so nothing a subclass overrides is skipped.
void TestMenu::openingReachesTheOverrides()
{
    auto menu = std::make_unique<ExtendedMenu>();
    ExtendedMenu& extended = *menu;
    QCOMPARE(extended.lastEntries, 0);
    menu->open();
    QCOMPARE(extended.lastEntries, 1);

    m_window.reset();
    auto window = std::make_unique<ExtendedWindow>();
    QVERIFY(window->steps.isEmpty());
    window->open(std::move(menu));
    QCOMPARE(window->steps, (QStringList{"CreateControls", "Event_Open"}));
    QCOMPARE(window->menuBar(), &extended);
    QCOMPARE(Math::r0, Math::Defaults::r0);
}

QTEST_MAIN(TestMenu)
#include "tst_menu.moc"
