/*
 * Draws the run's orbit into a graph and puts the same run into lines of text. Open takes the
 * graph's range from the run's apoapsis, while DrawContent reads the points, camera and note as
 * they are at each redraw and leaves the range alone. The readouts mix values fixed when the orbit
 * began with those that move on as it steps.
 */
#include "session/Orbit3DView.h"

#include "graphics/NumberFormat.h"
#include "graphics/Text.h"
#include "orbitplot/OrbitNote.h"
#include "orbitplot/OrbitPlot.h"
#include "plot/Graph.h"

#include <cmath>
#include <numbers>

void Orbit3DView::Open(Graph& graph)
{
    OrbitView3D::configure(graph, halfRangeOf(m_run), m_kind);
    graph.DefineGraph();
}

void Orbit3DView::DrawContent(Graph& graph)
{
    // orbit() reads through an optional that is empty until a start succeeds, so this test has to
    // come before the scene is put together.
    if (!m_run.running())
        return;
    // With the tail on, 3 × 100 = 300 points are passed as its length, otherwise 0.
    OrbitView3D::drawScene(
        graph, {m_run.orbit().shape.a, m_run.points(), m_run.orbit().apoapsis, m_tail ? tailPoints : 0},
        OrbitView3D::cameraOf(m_kind, m_camera), &m_memory);
    // The pointer is tested before the text, which is read afresh here and so must live as long as
    // it is set.
    if (m_kind == OrbitView3D::Kind::ThreeD && m_note && !m_note->empty())
        DrawCornerNotes(graph, {{}, *m_note});
}

double halfRangeOf(const Orbit3DRun& run)
{
    // The same 15 as the default r0 in Orbit3DRun::Start; change one and the other has to follow.
    constexpr double defaultStart = 15;
    return OrbitPlot::halfRangeFor(run.running() ? run.orbit().apoapsis : defaultStart);
}

namespace {

std::string number(double value) { return Printed(value, 'g', 7); }

// What the run's own periapses and nodes give: a dash until it has two of the events a value needs.
std::string measuredLine(const MeasuredFrequencies::Measured& m)
{
    constexpr double degrees = 180 / std::numbers::pi;
    // The scale is applied only to a value that is there; the frequencies keep the factor 1, and
    // the precession goes from radians to degrees.
    const auto measured = [](const std::optional<double>& value, double scale = 1) {
        return value ? number(*value * scale) : std::string("–");
    };
    return fillIn(translate("Orbit3DWindow",
                            "Measured from %1 periapses and %2 nodes: Ω_r = %3   Ω_θ = %4   Ω_φ = "
                            "%5; nodal precession %6°"),
                  {std::to_string(m.periapses), std::to_string(m.nodes), measured(m.omegaR),
                   measured(m.omegaTheta), measured(m.omegaPhi), measured(m.nodalPrecession, degrees)});
}

} // namespace

// The texts are the window's, under its context in the translations.
std::vector<std::string> orbit3DReadouts(const Orbit3DRun& run)
{
    if (!run.running())
        return {};
    const InclinedKerr::Orbit& o = run.orbit();
    const InclinedFrequencies::Frequencies& f = run.frequencies();
    constexpr double degrees = 180 / std::numbers::pi;
    // The sign of x is dropped because the band of latitudes is the same either way: x = 0.5 and x
    // = -0.5 both give 60°, x = 1 gives 0°.
    const double latitude = std::acos(std::abs(o.shape.x)) * degrees;
    const InclinedOrbit::State& s = run.state();
    // The separatrix is worked out anew at each call, unlike the stored constants and frequencies.
    // Of these lines only the measured one and the last change while the run steps.
    return {
        fillIn(translate("Orbit3DWindow", "E = %1   L_z = %2   Q = %3"),
               {number(o.E), number(o.L), number(o.Q)}),
        fillIn(translate(
                   "Orbit3DWindow",
                   "Shape: p = %1, e = %2, x = cos θ_inc = %3 (L_z/√(L_z² + Q) = %4); separatrix at p = %5"),
               {number(o.shape.p), number(o.shape.e), number(o.shape.x),
                number(InclinedKerr::angularMomentumInclination(o)),
                number(InclinedKerr::separatrix(o.shape.a, o.shape.e, o.shape.x))}),
        fillIn(translate("Orbit3DWindow", "Turns at r = %1 and %2, between latitudes ±%3°"),
               {number(o.periapsis), number(o.apoapsis), number(latitude)}),
        fillIn(translate("Orbit3DWindow", "Ω_r = %1   Ω_θ = %2   Ω_φ = %3 (in the far observer's time)"),
               {number(f.omegaR), number(f.omegaTheta), number(f.omegaPhi)}),
        fillIn(translate("Orbit3DWindow",
                         "Periapsis advance %1° a radial period; nodal precession %2° a polar period"),
               {number(f.periapsisAdvance * degrees), number(f.nodalPrecession * degrees)}),
        measuredLine(run.measured()),
        fillIn(translate("Orbit3DWindow", "Steps %1   τ = %2   t = %3   r = %4"),
               {std::to_string(run.steps()), number(s.tau), number(s.t), number(s.r)}),
    };
}
