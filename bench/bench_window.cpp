#include "BenchApplication.h"
#include "plot/Graph.h"
#include "sim/Math.h"
#include "window/MainWndo.h"
#include "window/OrbitDataWindow.h"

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

// Presses "500 Steps" through its handler: 500 steps, 500 dots and one screen update request.
// Between presses the window repaints, as the event loop would let it, and the orbit starts
// again now and then so that the trajectory's memory does not grow without end; neither is timed.
void pressRepeatedly(benchmark::State& state, OrbitWindow& orbit)
{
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

void BM_Press500Steps(benchmark::State& state)
{
    benchApplication();
    OrbitWindow orbit;
    pressRepeatedly(state, orbit);
}
BENCHMARK(BM_Press500Steps)->Unit(benchmark::kMillisecond);

// The same with every overlay on and the Orbit Data window open, which follows each press.
void BM_Press500StepsOrbitData(benchmark::State& state)
{
    benchApplication();
    OrbitWindow orbit;
    orbit.window.setOverlays({true, true, true});
    OrbitDataWindow data(orbit.window);
    data.showBeside();
    QApplication::processEvents();
    pressRepeatedly(state, orbit);
}
BENCHMARK(BM_Press500StepsOrbitData)->Unit(benchmark::kMillisecond);

// One tick of the continuous run (one step, the screen update, the readouts), with the Orbit
// Data window open or (0) without it.
void BM_RunTick(benchmark::State& state)
{
    benchApplication();
    OrbitWindow orbit;
    std::unique_ptr<OrbitDataWindow> data;
    if (state.range(0) != 0) {
        data = std::make_unique<OrbitDataWindow>(orbit.window);
        data->showBeside();
        QApplication::processEvents();
    }
    for (auto _ : state) {
        orbit.window.TMCont_Action();
        if (Math::bad) {
            state.PauseTiming();
            orbit.restart();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_RunTick)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A full redraw of the plot after a resize, with a million points in the trajectory: the frame,
// the axes with their labels and titles, the overlays chosen and a dot for every point.
void redrawMillion(benchmark::State& state, const OverlayChoice& overlays)
{
    benchApplication();
    OrbitWindow orbit;
    if (!orbit.growToAMillion()) {
        state.SkipWithError("the orbit failed before a million points");
        return;
    }
    orbit.window.setOverlays(overlays);
    for (auto _ : state)
        orbit.window.MainGraph()->HandleResize();
    state.SetItemsProcessed(state.iterations() * std::int64_t(orbit.window.thePoints.size()));
}

void BM_Redraw1M(benchmark::State& state) { redrawMillion(state, {}); }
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

// The same with every overlay on: a connecting line for every point besides its dot.
void BM_Redraw1MOverlays(benchmark::State& state) { redrawMillion(state, {true, true, true}); }
BENCHMARK(BM_Redraw1MOverlays)->Unit(benchmark::kMillisecond);

} // namespace
