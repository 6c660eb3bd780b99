/*
 * Looks up one start in a lesson file and copies it into the trace's options. Start options given
 * beside the lesson are refused before the file is read. An equatorial start then brings its
 * comparison orbits and overlays along, while an inclined one sets options.inclined and stops
 * there.
 */
#include "tools/TraceLesson.h"

#include "io/Lesson.h"
#include "sim/NewtonianTwin.h"

#include <algorithm>

namespace {
// The options a lesson's start stands for.
constexpr std::string_view startOptions[] = {"--r0",   "--omfrac", "--L", "--E", "--spin", "--newton",
                                             "--tdiv", "--p",      "--e", "--x", "--xl",   "--inclination"};
} // namespace

Result<void> applyLessonStart(const std::string& path, std::string_view startName,
                              const std::vector<std::string>& given, TraceOptions& options)
{
    for (const std::string_view option : startOptions)
        if (std::find(given.begin(), given.end(), option) != given.end())
            return Failure{std::string(option)
                           + " and --lesson exclude each other: the lesson's start says it"};
    const Result<Lesson> read = readLessonFile(path);
    if (!read.ok())
        return Failure{read.message()};
    const LessonStart* start = findLessonStart(read.value(), startName);
    if (!start)
        return Failure{path + ": no start named \"" + std::string(startName)
                       + "\" and no start of that number (1 to " + std::to_string(read->starts.size()) + ")"};
    // The note is set before the branch, so both kinds of start carry it.
    options.start = start->start;
    options.image.note = start->note;
    if (start->inclined) {
        InclinedOptions& inclined = options.inclined;
        inclined.wanted = true;
        if (start->inclined->byShape) {
            inclined.p = start->inclined->p;
            inclined.e = start->inclined->e;
            inclined.x = start->inclined->x; // as the lesson worked it out from an "xl"
        } else {
            inclined.inclination = start->inclined->inclination;
        }
        // An inclined start ends here: comparison orbits, the Newtonian twin and overlays are not
        // taken over for it.
        return {};
    }
    options.image.compare = start->compare;
    // The twin is appended after the list is assigned, as the assignment would drop it. A start
    // without a twin adds nothing.
    if (start->twin)
        if (const std::optional<OrbitStart> twin = NewtonianTwin::of(start->start))
            options.image.compare.push_back(*twin);
    if (start->overlays) {
        // Or-ing lets a lesson switch an overlay on but not switch off one asked for on the
        // command line.
        options.image.horizon = options.image.horizon || start->overlays->horizon;
        options.image.specialOrbits = options.image.specialOrbits || start->overlays->specialOrbits;
        options.image.connect = options.image.connect || start->overlays->connect;
    }
    return {};
}
