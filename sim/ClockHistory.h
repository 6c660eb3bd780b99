#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The two clocks of a run side by side, for a plot of the far observer's time t against the
// particle's τ (and of r against t): samples of (τ, t, r) at evenly spaced steps, at most
// capacity of them however long the run. When full, every other sample goes and the spacing
// doubles, so a run of any length keeps its whole course in bounded memory; the latest point is
// kept besides, so the curve always reaches where the run is now. t is +inf from the horizon on
// (OrbitObserver.h); those samples are kept, for the plot to tell where the far clock stopped.
class ClockHistory {
public:
    struct Sample {
        double tau;
        double t;
        double r;
        friend bool operator==(const Sample&, const Sample&) = default;
    };

    explicit ClockHistory(std::size_t capacity = 1024);

    // A new run, whose start is the first point.
    void restart(const Sample& start);
    // The point a step has just stored.
    void add(const Sample& point);

    // The samples in the order of their steps, the latest point last.
    std::vector<Sample> samples() const;
    // The steps between two kept samples: 1 until the first thinning.
    std::int64_t spacing() const { return m_spacing; }

private:
    std::size_t m_capacity;
    std::vector<Sample> m_kept; // at steps 0, spacing, 2·spacing, ...
    Sample m_latest{0, 0, 0};
    std::int64_t m_step = 0; // the latest point's step
    std::int64_t m_spacing = 1;
};
