#pragma once

#include "window/AnimationDialog.h"
#include "window/MainWndo.h"

#include <memory>
#include <optional>
#include <string>

class OffscreenPlot;
class Picture;
class PixelBuffer;
class AnimationReplay;

// File > Export Animation's work once the choices and the file are made. The run from here on
// (the next steps, one orbit) is replayed in a simulation of its own, a copy of the window's, so
// that the window, its trajectory and its run are as they were when the export ends.
namespace AnimationExport {

// What the choices are checked against: the window's trajectory, plot and run as they stand.
AnimationFacts factsOf(const MainWndo& window);

// The frames of a choice, one after the other, as the file gets them: the trajectory's points and
// runs as they stood when it was made, the run from there replayed beside the window's. It draws
// on the window's plot or, at a chosen size, on a plot of its own; the window must outlive it.
class Frames {
public:
    Frames(MainWndo& window, const AnimationChoice& choice);
    ~Frames();
    Frames(const Frames&) = delete;
    Frames& operator=(const Frames&) = delete;

    // Why no frame can be drawn (the plot finds no room at the chosen size), or nothing.
    const std::optional<QString>& problem() const { return m_problem; }
    Animation::FrameSize size() const { return m_size; }
    const Animation::FramePlan& plan() const { return m_plan; }
    // The next frame's pixels, at least size() of them; after the last, the last again. A frame
    // that shows what the one before showed (the held second, a pace of less than a step a frame)
    // is not drawn again.
    const PixelBuffer& next();

private:
    const Point& pointAt(std::int64_t index) const;

    MainWndo& m_window;
    std::unique_ptr<AnimationReplay> m_replay;
    std::size_t m_before = 0; // the window's points when the frames began
    std::vector<std::size_t> m_runStarts;
    Animation::FramePlan m_plan;
    std::string m_note;
    Animation::FrameSize m_size;
    std::unique_ptr<OffscreenPlot> m_resized;
    std::optional<QString> m_problem;
    OrbitPlot::FrameTrail m_trail;
    std::int64_t m_frame = 0;
    std::int64_t m_shown = 0;
    std::unique_ptr<Picture> m_picture; // the latest frame drawn, of m_drawn points
    std::int64_t m_drawn = -1;
};

// Records the animation into path (its suffix names the format) with progress and Cancel; a
// failure is a message. Cancel or a failure leaves no file, and an earlier one as it was.
// Answers whether the file was written.
bool record(MainWndo& window, const AnimationChoice& choice, const std::string& path);

} // namespace AnimationExport
