/*
 * Appends one CSV row to the caller's string; the values in the loop must stay in the order of
 * header's column names.
 */
#include "io/InclinedCsv.h"

#include "io/TrajectoryCsv.h"

namespace InclinedCsv {

void appendRow(std::string& out, std::int64_t step, const InclinedOrbit::State& s)
{
    const Cartesian c = cartesian(s);
    out += std::to_string(step);
    for (const double value : {s.lambda, s.tau, s.t, s.r, s.theta, s.phi, c.x, c.y, c.z}) {
        out += ',';
        TrajectoryCsv::appendNumber(out, value);
    }
    out += '\n';
}

} // namespace InclinedCsv
