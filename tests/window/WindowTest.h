#pragma once

#include "WindowFixture.h"

#include <QObject>
#include <QTest>
#include <memory>

// The base of the window's test classes: a fresh fixture before each test function and none
// after it. Qt Test finds init() and cleanup() by name through the test object's meta-object,
// which searches its base classes too, so a test class derived from WindowTest runs these two
// around each of its own test functions (and takes none of them for a test function).
class WindowTestBase : public QObject {
    Q_OBJECT

protected:
    // Opens a fresh fixture; false when its window was not shown.
    virtual bool openFixture() = 0;
    virtual void closeFixture() = 0;
    // What a test class sets up once the window is shown, and takes down after it is gone.
    virtual void prepare() {}
    virtual void tidy() {}

private slots:
    void init()
    {
        QVERIFY2(openFixture(), "the window was not shown");
        prepare();
    }
    void cleanup()
    {
        closeFixture();
        tidy();
    }
};

// Fixture is WindowFixture or a fixture derived from it.
template <class Fixture>
class WindowTest : public WindowTestBase {
protected:
    Fixture& fixture() const { return *m_fixture; }
    MainWndo& w() const { return m_fixture->w(); }
    GraphWidget& graph() const { return m_fixture->graph(); }
    RecordingServices& rec() const { return *m_fixture->services; }

    bool openFixture() override
    {
        m_fixture = std::make_unique<Fixture>();
        return m_fixture->exposed;
    }
    // Also for a test that closes the window itself, or opens it again as a new run would.
    void closeFixture() override { m_fixture.reset(); }

private:
    std::unique_ptr<Fixture> m_fixture;
};
