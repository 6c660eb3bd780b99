// The View menu: its commands with shortcuts and tips, the overlay choices remembered between
// runs, and Orbit Data opening beside the window.
#include "WindowFixture.h"

#include "app/Menu.h"
#include "window/OrbitDataWindow.h"

#include <QAction>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>

Q_DECLARE_METATYPE(OverlayChoice)

class TestViewMenu : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Settings of this test only, never the user's.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("QuillonTests"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_viewmenu"));
    }
    void init()
    {
        QSettings().clear();
        open();
    }
    void cleanup()
    {
        m_window.reset();
        QSettings().clear();
    }

    void commands_data();
    void commands();
    void overlaysOffByDefault();
    void choiceRemembered_data();
    void choiceRemembered();
    void shortcutTogglesOverlay();
    void orbitDataOpensBeside();

private:
    void open()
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
    QAction* item(const QString& name) const
    {
        return m_window->menuBar()->findChild<QAction*>(name);
    }

    ScopedRecordingServices m_services;
    std::unique_ptr<MainWndo> m_window;
};

void TestViewMenu::commands_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<bool>("checkable");

    QTest::newRow("orbit data") << "ViewOrbitData" << "Orbit Data" << QKeySequence("Ctrl+D")
                                << false;
    QTest::newRow("horizon") << "ViewShowHorizon" << "Show Horizon"
                             << QKeySequence("Ctrl+Shift+H") << true;
    QTest::newRow("special orbits") << "ViewShowSpecialOrbits" << "Show Special Orbits"
                                    << QKeySequence("Ctrl+Shift+I") << true;
    QTest::newRow("connect dots") << "ViewConnectDots" << "Connect Dots"
                                  << QKeySequence("Ctrl+Shift+L") << true;
}

void TestViewMenu::commands()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    QFETCH(bool, checkable);
    auto* view = m_window->menuBar()->findChild<QMenu*>(QLatin1String(Menu::ViewEntry));
    QVERIFY(view);
    QCOMPARE(view->title(), QStringLiteral("View"));
    QAction* action = item(name);
    QVERIFY(action);
    QVERIFY(view->actions().contains(action));
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->shortcut(), shortcut);
    QCOMPARE(action->isCheckable(), checkable);
    QVERIFY(!action->statusTip().isEmpty());
    // No other command of the menu bar answers the same keys.
    for (const QAction* other : m_window->menuBar()->findChildren<QAction*>())
        if (other != action && !other->shortcut().isEmpty())
            QVERIFY2(other->shortcut() != shortcut, qPrintable(other->objectName()));
}

void TestViewMenu::overlaysOffByDefault()
{
    QCOMPARE(m_window->overlays(), OverlayChoice{});
    for (const char* name : {"ViewShowHorizon", "ViewShowSpecialOrbits", "ViewConnectDots"})
        QVERIFY(!item(QLatin1String(name))->isChecked());
}

void TestViewMenu::choiceRemembered_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<OverlayChoice>("expected");

    QTest::newRow("horizon") << "ViewShowHorizon" << OverlayChoice{true, false, false};
    QTest::newRow("special orbits") << "ViewShowSpecialOrbits" << OverlayChoice{false, true, false};
    QTest::newRow("connect dots") << "ViewConnectDots" << OverlayChoice{false, false, true};
}

void TestViewMenu::choiceRemembered()
{
    QFETCH(QString, name);
    QFETCH(OverlayChoice, expected);
    item(name)->trigger();
    QCOMPARE(m_window->overlays(), expected);
    // The next run starts with it.
    m_window.reset();
    open();
    QVERIFY(item(name)->isChecked());
    QCOMPARE(m_window->overlays(), expected);
    // And unticked, it is off again next time.
    item(name)->trigger();
    m_window.reset();
    open();
    QCOMPARE(m_window->overlays(), OverlayChoice{});
}

void TestViewMenu::shortcutTogglesOverlay()
{
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTest::keyClick(m_window.get(), Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(m_window->overlays().horizon);
    QTest::keyClick(m_window.get(), Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!m_window->overlays().horizon);
}

void TestViewMenu::orbitDataOpensBeside()
{
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTest::keyClick(m_window.get(), Qt::Key_D, Qt::ControlModifier);
    auto* data = m_window->findChild<OrbitDataWindow*>();
    QVERIFY(data);
    QVERIFY(QTest::qWaitForWindowExposed(data));
    QCOMPARE(data->windowTitle(), QStringLiteral("Orbit Data"));
    QVERIFY(data->x() > m_window->frameGeometry().right());
    // Asked again, the same window comes back rather than a second one.
    data->close();
    item(QStringLiteral("ViewOrbitData"))->trigger();
    QCOMPARE(m_window->findChildren<OrbitDataWindow*>().size(), 1);
    QVERIFY(data->isVisible());
}

QTEST_MAIN(TestViewMenu)
#include "tst_viewmenu.moc"
