#include "BenchApplication.h"
#include "plot/Graph.h"
#include "sim/Math.h"
#include "window/MainWndo.h"

#include <QApplication>
#include <QSlider>
#include <benchmark/benchmark.h>

namespace {

// The real window on the offscreen screen, running the precessing orbit that a user gets from
// the default radius 15 with the angular-speed slider at 0.9.
class OrbitWindow {
public:
    OrbitWindow()
    {
        window.open();
        window.show();
        QApplication::processEvents();
        window.SLOmVal()->setValue(190);
        QEvent leaving(QEvent::Leave);
        QApplication::sendEvent(window.SLOmVal(), &leaving);
        restart();
    }

    // A fresh orbit with an empty trajectory, and the picture brought to the screen.
    void restart()
    {
        window.PBReset_Action();
        QApplication::processEvents();
    }

    // Presses "500 Steps" until the trajectory holds a million points; false if the orbit failed.
    bool growToAMillion()
    {
        constexpr int presses = 2000;
        for (int i = 0; i < presses && !Math::bad; ++i)
            window.PB500_Action();
        return !Math::bad && window.thePoints.size() >= presses * 500u;
    }

    MainWndo window;
};

// One press of "500 Steps" through its handler: 500 steps, 500 dots and one screen update
// request. Between presses the window repaints, as the event loop would let it, and the orbit
// starts again now and then so that the trajectory's memory does not grow without end; neither
// is timed.
void BM_Press500Steps(benchmark::State& state)
{
    benchApplication();
    OrbitWindow orbit;
    constexpr std::size_t restartAfter = 100000;
    for (auto _ : state) {
        orbit.window.PB500_Action();
        state.PauseTiming();
        QApplication::processEvents();
        if (Math::bad || orbit.window.thePoints.size() >= restartAfter)
            orbit.restart();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_Press500Steps)->Unit(benchmark::kMillisecond);

// A full redraw of the plot after a resize, with a million points in the trajectory: the frame,
// the axes with their labels and titles, and a dot for every point.
void BM_Redraw1M(benchmark::State& state)
{
    benchApplication();
    OrbitWindow orbit;
    if (!orbit.growToAMillion()) {
        state.SkipWithError("the orbit failed before a million points");
        return;
    }
    for (auto _ : state)
        orbit.window.MainGraph()->HandleResize();
    state.SetItemsProcessed(state.iterations() * std::int64_t(orbit.window.thePoints.size()));
}
BENCHMARK(BM_Redraw1M)->Unit(benchmark::kMillisecond);

// One tick of the continuous run at its fastest speed, 1000 steps, with a million points already
// in the trajectory: the steps, their dots, one screen update request and the τ readout. It has
// to stay well inside the tick's 50 ms. Between ticks the window repaints, untimed.
void BM_Tick1000With1M(benchmark::State& state)
{
    benchApplication();
    OrbitWindow orbit;
    if (!orbit.growToAMillion()) {
        state.SkipWithError("the orbit failed before a million points");
        return;
    }
    orbit.window.runSpeed().setStepsPerTick(1000);
    for (auto _ : state) {
        orbit.window.TMCont_Action();
        state.PauseTiming();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Tick1000With1M)->Unit(benchmark::kMillisecond);

} // namespace
