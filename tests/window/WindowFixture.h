#pragma once

#include "RecordingGraphics.h"
#include "RecordingServices.h"
#include "gui/GraphWidget.h"
#include "sim/Math.h"
#include "window/MainWndo.h"
#include "window/WindowPlacement.h"

#include "plot/Graph.h"

#include <QEvent>
#include <QMainWindow>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QWindow>
#include <functional>
#include <memory>

// A fresh window for one test: recording services installed before it opens (so its messages
// and beeps are recorded and nothing blocks), with a simulation of its own. The window is shown on the offscreen screen, as the user would see it.
// Settings are the test's own, never the user's, and no window's place is remembered from an
// earlier test.
class WindowFixture {
public:
    WindowFixture() : WindowFixture([](MainWndo& opened) { opened.open(); }) {}

    MainWndo& w() const { return *window; }
    GraphWidget& graph() const { return *window->MainGraph(); }

    // Resizes the window so that its content area gets this size, and waits until it has.
    bool resizeContent(const QSize& content) const
    {
        const QSize frame = window->size() - window->centralWidget()->size();
        window->resize(content + frame);
        return QTest::qWaitFor([&] { return window->centralWidget()->size() == content; }, 2000);
    }

    // The pointer leaving a slider, as the window system reports it.
    static void leave(QWidget* control)
    {
        QEvent leaving(QEvent::Leave);
        QCoreApplication::sendEvent(control, &leaving);
    }

    // Twelve single steps after a Reset at 0.9 of the circular speed, 100 steps a period: the
    // latest dot, returned, lies an eighth of a turn on, clear of the axes' lines and of the
    // other dots.
    Point stepClearOfTheAxes() const
    {
        window->sim().OmFrac = 0.9;
        window->sim().tdiv = 100;
        window->PBReset_Action();
        for (int step = 0; step < 12; ++step)
            window->PB1()->click();
        return window->thePoints.back();
    }

    // A key pressed while the window is active, entering where real keys enter.
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QTest::keyClick(window->windowHandle(), key, modifiers);
    }

    ScopedRecordingServices services; // first in, last out: outlives the window
    std::unique_ptr<MainWndo> window;
    bool exposed = false;

protected:
    // For a fixture whose window opens another way: open is called in place of MainWndo::open.
    explicit WindowFixture(const std::function<void(MainWndo&)>& open)
    {
        QStandardPaths::setTestModeEnabled(true);
        QSettings().remove(QLatin1String(WindowPlacement::settingsGroup));
        window = std::make_unique<MainWndo>();
        open(*window);
        window->show();
        exposed = QTest::qWaitForWindowExposed(window.get());
    }
};

// Draws the plot into a recorder while it lives, so a test sees every dot drawn; the plot's own
// picture is put back afterwards.
class PlotRecorder {
public:
    explicit PlotRecorder(Graph& graph) : m_graph(graph), m_saved(graph.GT) { m_graph.GT = &recorder; }
    ~PlotRecorder() { m_graph.GT = m_saved; }
    PlotRecorder(const PlotRecorder&) = delete;
    PlotRecorder& operator=(const PlotRecorder&) = delete;

    // The centres of the 5-pixel dots drawn, in order.
    QList<QPoint> dots() const
    {
        QList<QPoint> centres;
        for (const RecordingGraphics::Call& call : recorder.callsOf(QStringLiteral("FillOval")))
            if (call.args.size() == 4 && call.args[2] == 5 && call.args[3] == 5)
                centres << QPoint(int(call.args[0] + 2), int(call.args[1] + 2));
        return centres;
    }

    RecordingGraphics recorder;

private:
    Graph& m_graph;
    Graphics* m_saved;
};
