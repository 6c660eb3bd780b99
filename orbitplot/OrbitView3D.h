#pragma once

#include "graphics/Types.h"
#include "sim/InclinedOrbit.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class Graph;

// An orbit off the equatorial plane seen in three dimensions, drawn on the orbit plot's Graph:
// an orthographic view from a camera far away, and the top (x–y) and side (x–z) views, which are
// the same view from fixed directions. The coordinates are the picture's x, y, z of a state
// (InclinedOrbit.h: Boyer–Lindquist r, θ, φ taken as spherical), in units of GM; the spin axis
// is +z.
//
// The camera. It looks at the centre from the direction
//   c = (sin A·cos E, −cos A·cos E, sin E)
// (A the azimuth, E the elevation), so that the screen's right and up are
//   right = (cos A, sin A, 0),   up = c × right = (−sin E·sin A, sin E·cos A, cos E),
// and a point p is drawn at u = p·right, v = p·up, its depth p·c counting towards the camera.
// A = 0, E = 0 is the side view (x to the right, z up, seen from −y); E = 90° the top view
// (x to the right, y up, as the main plot shows the equatorial plane); a larger A turns the
// scene clockwise as seen from above, as if the camera walked anticlockwise round it.
//
// What a view shows, back to front: the equatorial plane's rings and the spin axis where they
// lie behind the centre, the orbit's dots behind it, the horizon (a sphere of radius
// r₊ = 1 + √(1 − a²), shaded as if lit from the upper left, with its outline), the ergosphere's
// outline (the surface r = 1 + √(1 − a²·cos²θ), touching the horizon at the poles), then the
// plane, the axis and the dots in front of the centre. The sphere hides exactly what lies behind
// it: a point behind the centre's plane that is drawn inside the disk lies behind the sphere's
// near half, one in front of that plane, being outside the sphere, lies in front of it. The dots
// are shaded by depth, the far side lighter; with a tail, the dots older than the latest ones
// are paler still, and the latest point is marked.
namespace OrbitView3D {

// A camera's direction in degrees: the azimuth A and the elevation E above the equatorial plane.
struct Camera {
    double azimuth = 0;
    double elevation = 0;

    friend bool operator==(const Camera&, const Camera&) = default;
};

inline constexpr Camera sideView{0, 0};
inline constexpr Camera topView{0, 90};
// A view a little above the plane and turned, in which an inclined orbit's tilt and its plane's
// turning show at once.
inline constexpr Camera defaultView{-35, 25};

// The camera turned by the given degrees: the azimuth brought back into (−180, 180], the
// elevation held to −90 .. 90 (beyond a pole the picture would turn upside down).
Camera turned(const Camera& camera, double dAzimuth, double dElevation);

struct Projected {
    double u, v;  // on the screen, right and up, in units of GM
    double depth; // towards the camera from the plane through the centre facing it
};

class Projection {
public:
    explicit Projection(const Camera& camera);

    Projected operator()(double x, double y, double z) const
    {
        return {x * m_right[0] + y * m_right[1], x * m_up[0] + y * m_up[1] + z * m_up[2],
                x * m_toward[0] + y * m_toward[1] + z * m_toward[2]};
    }
    Projected operator()(const Cartesian& p) const { return (*this)(p.x, p.y, p.z); }

    const Camera& camera() const { return m_camera; }

private:
    Camera m_camera;
    double m_right[2];
    double m_up[3];
    double m_toward[3];
};

// Which of the three views a graph shows: its title and axes.
enum class Kind { ThreeD, Top, Side };

// Title, axes and square aspect, both axes −halfRange .. halfRange, for an open graph; the
// caller lays it out. The 3-D view has no grid (the equatorial plane's rings are its grid).
void configure(Graph& graph, double halfRange, Kind kind);
void setHalfRange(Graph& graph, double halfRange);

// The dot shades: depthLevels steps from the far side's (the lightest) to the near side's, half
// of them behind the centre; the older points of a tail are paler.
inline constexpr int depthLevels = 16;
inline constexpr Color nearColor{20, 50, 160};
// The colour of a dot at depth within −reach .. reach (held there), faded or not.
Color dotColor(double depth, double reach, bool faded);
inline constexpr Color tailHeadColor{210, 40, 30};

struct Scene {
    double a = 0;                         // the spin
    const std::vector<Cartesian>& points; // the run, oldest first
    double reach = 1;     // the largest distance of the run from the centre: the shades span ±reach
    std::size_t tail = 0; // 0: every dot whole; else only the latest tail ones, the older faded
};

// What the dots of a scene came to under one camera and one mapping of the axes, kept between
// redraws: each pixel's frontmost dot. A redraw with the same camera, axes and points draws them
// again without projecting a point; one after new points projects only those (unless a tail
// moves on with them); anything else projects everything once more. The points must only grow,
// or be new: a shorter run, or another vector, starts afresh.
class DotMemory {
public:
    DotMemory();
    ~DotMemory();
    DotMemory(const DotMemory&) = delete;
    DotMemory& operator=(const DotMemory&) = delete;

    struct State;

private:
    friend void drawScene(Graph&, const Scene&, const Camera&, DotMemory*);
    std::unique_ptr<State> m_state;
};

// The scene into an open, laid-out graph, back to front as above. Without a memory it projects
// every point.
void drawScene(Graph& graph, const Scene& scene, const Camera& camera, DotMemory* memory = nullptr);

// The camera of a kind of view: the 3-D view's own, or the top or side view's fixed one.
Camera cameraOf(Kind kind, const Camera& threeD);

} // namespace OrbitView3D
