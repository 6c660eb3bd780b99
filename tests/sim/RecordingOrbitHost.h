#pragma once

#include "sim/Math.h"
#include "sim/OrbitHost.h"
#include "sim/Point.h"

#include <string>
#include <vector>

// Stands in for the window and its plot: keeps every call so a test can check what the
// integrator asked of them and in what number, and how the simulation it watches stood when a
// message showed.
class RecordingOrbitHost : public OrbitHost {
public:
    explicit RecordingOrbitHost(const Math* watched = nullptr) : watched(watched) {}

    void AppendPoint(const Point& point) override { appended.push_back(point); }
    void DrawPoint(double x, double y) override { drawn.emplace_back(x, y); }
    void UpdateScreen() override { ++screenUpdates; }
    void MsgBox(const std::string& text) override
    {
        messages.push_back(text);
        if (watched) {
            badDuringMessage = watched->bad;
            endedDuringMessage = watched->ended;
        }
    }
    void Beep() override { ++beeps; }

    std::vector<Point> appended;
    std::vector<Point> drawn;
    int screenUpdates = 0;
    std::vector<std::string> messages;
    bool badDuringMessage = false; // the orbit was already failed while the last message showed
    Math::OrbitEnd endedDuringMessage = Math::OrbitEnd::None; // and why, as it stood then
    int beeps = 0;

private:
    const Math* watched;
};
