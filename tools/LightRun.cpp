/*
 * Traces one light ray in full, then writes it as CSV rows or a summary, and tells on the error
 * stream when it did not escape. The points are held in memory, so the same traced ray serves the
 * output, the closing note and a caller that asks for it.
 */
#include "tools/LightRun.h"

#include "io/TrajectoryCsv.h"
#include "sim/LightRay.h"
#include "tools/LightSummary.h"
#include "tools/TraceRun.h"

#include <ostream>
#include <string>
#include <utility>

namespace {

void writeCsv(std::ostream& out, const LightRay::TracedRay& ray)
{
    out << LightCsvHeader;
    std::string row;
    // Stops at the first failed write instead of formatting the remaining rows.
    for (std::size_t step = 0; step < ray.points.size() && out; ++step) {
        const LightRay::RayPoint& p = ray.points[step];
        row.clear();
        TrajectoryCsv::appendRow(row, static_cast<std::int64_t>(step), p.lambda, p.r, p.phi, p.x(), p.y(),
                                 {});
        out << row;
    }
}

void reportEnd(double a, double b, const LightRay::TracedRay& ray, std::ostream& err)
{
    // Needs at least one point, as size() - 1 would wrap on an empty ray. The start is step 0, so
    // 5 points end at step 4.
    const std::size_t lastStep = ray.points.size() - 1;
    if (ray.ended == LightRay::RayEnd::CrossedHorizon) {
        err << "quillon-trace: the ray crossed the horizon at step " << lastStep;
        // Within about 1e-10 of the threshold the traced ray cannot follow the exact one out.
        if (!LightRay::captured(a, b))
            err << ", though the exact ray escapes: b lies closer to the capture threshold than the"
                   " tracer can follow";
        err << '\n';
    } else if (ray.ended == LightRay::RayEnd::StepLimit)
        err << "quillon-trace: the ray still winds on the photon orbit after " << lastStep
            << " steps; stopped\n";
}

} // namespace

int runLightTrace(const TraceOptions& options, std::ostream& out, std::ostream& err,
                  LightRay::TracedRay* traced)
{
    const double a = options.start.spin;
    // b must be set here; the check in addLightOptions refuses --light without it.
    const double b = *options.light.b;
    LightRay::TracedRay ray = LightRay::traceRay(a, b, options.light.from);
    if (options.summary)
        writeLightSummary(out, a, b, ray);
    else
        writeCsv(out, ray);
    reportEnd(a, b, ray, err);
    // The move gives the points away, so the output and the note come first.
    if (traced)
        *traced = std::move(ray);
    return finishOutput(out, err, TraceExit::Completed);
}
