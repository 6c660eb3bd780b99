/*
 * Solves the inclined orbit the options describe and follows it in equal steps of Mino time,
 * writing a CSV row for each state or one JSON summary at the end. inclinedOrbitOf turns either a
 * shape or a tilted start into an orbit with its start angle, or puts the reason on err.
 * runInclinedTrace steps along that orbit, gathers positions for a picture if asked, and in a
 * summary run feeds the states to MeasuredFrequencies, whose results writeSummary sets beside the
 * computed ones.
 */
#include "tools/InclinedRun.h"

#include "io/InclinedCsv.h"
#include "io/TrajectoryCsv.h"
#include "sim/InclinedFrequencies.h"
#include "sim/InclinedKerr.h"
#include "sim/InclinedOrbit.h"
#include "sim/InclinedStart.h"
#include "sim/MeasuredFrequencies.h"
#include "tools/TraceNumber.h"
#include "tools/TraceRun.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <ostream>
#include <string>

namespace {

constexpr double degreesPerRadian = 180 / std::numbers::pi;

// A measured value, null until the run has the events it needs.
struct Maybe {
    // The value stays in its own unit; scale is applied only on output, as for radians written in
    // degrees.
    std::optional<double> value;
    double scale = 1;
};
std::ostream& operator<<(std::ostream& out, const Maybe& m)
{
    if (!m.value)
        return out << "null";
    return out << JsonNumber{*m.value * m.scale};
}

// Writes the orbit's constants, then its frequencies twice, computed and measured, then the state
// the run ended in. The absolute value in the latitude folds retrograde orbits onto prograde ones:
// x = -0.5 and x = 0.5 both give acos(0.5), turning points at -60 and 60 degrees.
void writeSummary(std::ostream& out, const InclinedKerr::Orbit& o, const InclinedOrbit::State& end,
                  std::int64_t steps, const MeasuredFrequencies::Measured& measured)
{
    // These come from the orbit alone and do not depend on the length of the run, unlike the
    // measured ones, which can be null after a short run.
    const InclinedFrequencies::Frequencies f = InclinedFrequencies::of(o);
    // The latitude of the turning points, 90° − θ_min, is θ_inc.
    const double latitude = std::acos(std::abs(o.shape.x)) * degreesPerRadian;
    out << "{\n  \"model\": \"kerr inclined\",\n"
        << "  \"a\": " << JsonNumber{o.shape.a} << ",\n"
        << "  \"p\": " << JsonNumber{o.shape.p} << ",\n"
        << "  \"e\": " << JsonNumber{o.shape.e} << ",\n"
        << "  \"x\": " << JsonNumber{o.shape.x} << ",\n"
        << "  \"x_l\": " << JsonNumber{InclinedKerr::angularMomentumInclination(o)} << ",\n"
        << "  \"E\": " << JsonNumber{o.E} << ",\n"
        << "  \"L\": " << JsonNumber{o.L} << ",\n"
        << "  \"Q\": " << JsonNumber{o.Q} << ",\n"
        << "  \"turning_points\": [" << JsonNumber{o.periapsis} << ", " << JsonNumber{o.apoapsis} << "],\n"
        << "  \"turning_latitudes_deg\": [" << JsonNumber{-latitude} << ", " << JsonNumber{latitude} << "],\n"
        << "  \"separatrix_p\": " << JsonNumber{InclinedKerr::separatrix(o.shape.a, o.shape.e, o.shape.x)}
        << ",\n"
        << "  \"omega_r\": " << JsonNumber{f.omegaR} << ",\n"
        << "  \"omega_theta\": " << JsonNumber{f.omegaTheta} << ",\n"
        << "  \"omega_phi\": " << JsonNumber{f.omegaPhi} << ",\n"
        << "  \"periapsis_advance_deg\": " << JsonNumber{f.periapsisAdvance * degreesPerRadian} << ",\n"
        << "  \"in_plane_advance_deg\": " << JsonNumber{f.inPlaneAdvance * degreesPerRadian} << ",\n"
        << "  \"nodal_precession_deg\": " << JsonNumber{f.nodalPrecession * degreesPerRadian} << ",\n"
        << "  \"omega_r_measured\": " << Maybe{measured.omegaR} << ",\n"
        << "  \"omega_theta_measured\": " << Maybe{measured.omegaTheta} << ",\n"
        << "  \"omega_phi_measured\": " << Maybe{measured.omegaPhi} << ",\n"
        << "  \"nodal_precession_measured_deg\": " << Maybe{measured.nodalPrecession, degreesPerRadian}
        << ",\n"
        << "  \"periapses\": " << measured.periapses << ",\n"
        << "  \"nodes\": " << measured.nodes << ",\n"
        << "  \"steps\": " << steps << ",\n"
        << "  \"lambda\": " << JsonNumber{end.lambda} << ",\n"
        << "  \"tau\": " << JsonNumber{end.tau} << ",\n"
        << "  \"t\": " << JsonNumber{end.t} << ",\n"
        << "  \"r\": " << JsonNumber{end.r} << ",\n"
        << "  \"theta\": " << JsonNumber{end.theta} << ",\n"
        << "  \"phi\": " << JsonNumber{end.phi} << "\n}\n";
}

// The message for a shape without an orbit, naming the limit it lies beyond.
std::string refusal(const InclinedKerr::Shape& shape)
{
    // The separatrix is worked out for the same spin, e and x as the refused shape, so the two
    // values of p in the message can be compared directly.
    std::string text = "no stable bound orbit at p = ";
    TrajectoryCsv::appendNumber(text, shape.p);
    text += ", e = ";
    TrajectoryCsv::appendNumber(text, shape.e);
    text += ", x = ";
    TrajectoryCsv::appendNumber(text, shape.x);
    text += " around spin ";
    TrajectoryCsv::appendNumber(text, shape.a);
    text += ": the separatrix is at p = ";
    TrajectoryCsv::appendNumber(text, InclinedKerr::separatrix(shape.a, shape.e, shape.x));
    return text;
}

} // namespace

std::optional<InclinedBegin> inclinedOrbitOf(const TraceOptions& options, std::ostream& err)
{
    const InclinedOptions& inclined = options.inclined;
    const double a = options.start.spin;
    // A tilt takes precedence over the shape: p, e, x and xL are not read on this path.
    if (inclined.inclination) {
        const InclinedStart::Started started = InclinedStart::fromStart(options.start, *inclined.inclination);
        if (!started.orbit) {
            err << "quillon-trace: " << started.message << '\n';
            return std::nullopt;
        }
        return InclinedBegin{*started.orbit, started.startAngle};
    }
    // With neither --x nor --xl the orbit is equatorial and prograde, x = 1. It is an optional
    // because the conversion below may find no answer.
    std::optional<double> x = inclined.x.value_or(1);
    if (inclined.xL) {
        // The conversion needs the spin, p and e as well, since L and Q belong to a particular
        // orbit. When it fails there is no x to report, so the message quotes the ratio that was
        // asked for.
        x = InclinedKerr::inclinationFromAngularMomentum(a, inclined.p, inclined.e, *inclined.xL);
        if (!x) {
            err << "quillon-trace: no stable bound orbit at p = " << TraceNumber{inclined.p}
                << ", e = " << TraceNumber{inclined.e}
                << " has L/sqrt(L^2 + Q) = " << TraceNumber{*inclined.xL} << " around spin " << TraceNumber{a}
                << '\n';
            return std::nullopt;
        }
    }
    const InclinedKerr::Shape shape{a, inclined.p, inclined.e, *x};
    const InclinedKerr::Solved solved = InclinedKerr::solve(shape);
    if (!solved.orbit) {
        err << "quillon-trace: " << refusal(shape) << '\n';
        return std::nullopt;
    }
    return InclinedBegin{*solved.orbit, 0};
}

int runInclinedTrace(const TraceOptions& options, std::ostream& out, std::ostream& err,
                     std::vector<Cartesian>* points)
{
    const std::optional<InclinedBegin> begin = inclinedOrbitOf(options, err);
    if (!begin)
        return TraceExit::CannotStart;
    const InclinedKerr::Orbit& solved = begin->orbit;
    InclinedOrbit orbit(solved, InclinedOrbit::defaultTolerance, begin->startAngle);
    // tdiv is the number of steps to one radial period: with tdiv 100, 250 steps cover two and a
    // half periods.
    const double step = InclinedFrequencies::of(solved).minoRadialPeriod / double(options.start.tdiv);
    if (!options.summary)
        out << InclinedCsv::header;
    std::string row;
    // Gives the summary a state to report even if the loop body does not run.
    InclinedOrbit::State state = orbit.at(0);
    MeasuredFrequencies measuring(solved);
    // Both ends count, so 3 steps give four states, k = 0 to 3. The test of out ends a long run
    // once writing has failed.
    for (std::int64_t k = 0; k <= options.steps && out; ++k) {
        // Multiplying by k, rather than adding step each time, keeps rounding errors from piling
        // up over a long run.
        state = orbit.at(double(k) * step);
        if (options.summary)
            measuring.add(state);
        // Stands before the summary's continue so that a picture gets its points in either mode.
        // Points are appended to whatever the caller's vector already holds.
        if (points)
            points->push_back(cartesian(state));
        if (options.summary)
            continue;
        // One string serves for all rows; it is emptied first because appendRow adds to it.
        row.clear();
        InclinedCsv::appendRow(row, k, state);
        out << row;
    }
    if (options.summary)
        writeSummary(out, solved, state, options.steps, measuring.measured());
    return finishOutput(out, err, TraceExit::Completed);
}
