#pragma once

#include "orbitplot/OrbitView3D.h"
#include "plot/GraphHost.h"
#include "session/Orbit3DRun.h"

#include <cstddef>
#include <string>
#include <vector>

// One of the 3-D Orbit window's three graphs, for every shell: its kind of view (OrbitView3D) of
// the window's run under the window's camera, with the memory of its dots between redraws. The
// run and the camera are the window's, which must outlive this.
class Orbit3DView : public GraphHost {
public:
    // With a tail, the latest three radial periods are whole and the older dots faded.
    static constexpr std::size_t tailPoints = 3 * Orbit3DRun::stepsPerOrbit;

    Orbit3DView(const Orbit3DRun& run, const OrbitView3D::Camera& camera, OrbitView3D::Kind kind)
        : m_run(run),
          m_camera(camera),
          m_kind(kind)
    {
    }

    void setTail(bool shown) { m_tail = shown; }
    // The words the 3-D view shows in its corner (a lesson start's), the owner's; none for null.
    void showNote(const std::string* note) { m_note = note; }

    void Open(Graph& graph) override;
    void DrawContent(Graph& graph) override;

private:
    const Orbit3DRun& m_run;
    const OrbitView3D::Camera& m_camera;
    OrbitView3D::Kind m_kind;
    bool m_tail = false;
    const std::string* m_note = nullptr;
    OrbitView3D::DotMemory m_memory;
};

// The views' half-range: room for the run's apoapsis (the window's default start's before any).
double halfRangeOf(const Orbit3DRun& run);

// What the window says of a running orbit, a line each in the user's language: its constants,
// shape, turning points, frequencies, advance and precession, and where the run is; nothing
// before any orbit.
std::vector<std::string> orbit3DReadouts(const Orbit3DRun& run);
