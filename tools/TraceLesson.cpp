#include "tools/TraceLesson.h"

#include "io/Lesson.h"
#include "sim/NewtonianTwin.h"

#include <algorithm>

namespace {
// The options a lesson's start stands for.
constexpr std::string_view startOptions[] = {"--r0",   "--omfrac", "--L",   "--E",
                                             "--spin", "--newton", "--tdiv"};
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
    options.start = start->start;
    options.image.compare = start->compare;
    options.image.note = start->note;
    if (start->twin)
        if (const std::optional<OrbitStart> twin = NewtonianTwin::of(start->start))
            options.image.compare.push_back(*twin);
    if (start->overlays) {
        options.image.horizon = options.image.horizon || start->overlays->horizon;
        options.image.specialOrbits = options.image.specialOrbits || start->overlays->specialOrbits;
        options.image.connect = options.image.connect || start->overlays->connect;
    }
    return {};
}
