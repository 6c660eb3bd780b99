#pragma once

#include <array>
#include <cstddef>

// How many integrator steps one tick of the continuous run makes. The run ticks every 50 ms at
// any speed, so the screen and the τ readout keep their pace while the orbit moves 1 step a tick
// (the default pace, 20 steps a second) or up to 1000.
class RunSpeed {
public:
    static constexpr std::array<int, 4> Choices{1, 10, 100, 1000};
    // The continuous run's tick, whatever the speed; an animation at the run's speed moves by it.
    static constexpr int tickMs = 50;

    int stepsPerTick() const { return Choices[m_choice]; }

    // Chooses steps if it is one of Choices; answers whether it was.
    bool setStepsPerTick(int steps);
    // The next choice up or down; false, and nothing changes, at either end.
    bool faster();
    bool slower();

private:
    std::size_t m_choice = 0;
};
