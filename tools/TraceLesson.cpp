/*
 * Puts one start of a lesson file into the options. Start options given beside the lesson are
 * refused first, then the file is read and the start looked up; options is not touched before all
 * of that has succeeded.
 */
#include "tools/TraceLesson.h"

#include "io/Lesson.h"

#include <algorithm>

namespace {
// The options a lesson's start stands for.
constexpr std::string_view startOptions[] = {"--r0", "--omfrac", "--spin", "--newton", "--tdiv"};
} // namespace

std::string applyLessonStart(const std::string& path, std::string_view startName,
                             const std::vector<std::string>& given, TraceOptions& options)
{
    // The conflict named is the first in startOptions, not the first typed: after "--spin 0.5 --r0
    // 10" the message names --r0.
    for (const std::string_view option : startOptions)
        if (std::find(given.begin(), given.end(), option) != given.end())
            return std::string(option) + " and --lesson exclude each other: the lesson's start says it";
    const LessonRead read = readLessonFile(path);
    if (!read.lesson)
        return read.error;
    const LessonStart* start = findLessonStart(*read.lesson, startName);
    if (!start)
        return path + ": no start named \"" + std::string(startName) + "\" and no start of that number (1 to "
               + std::to_string(read.lesson->starts.size()) + ")";
    options.start = start->start;
    // Joined with or, so a lesson can switch an overlay on but not switch off one that the command
    // line asked for.
    if (start->overlays) {
        options.image.horizon = options.image.horizon || start->overlays->horizon;
        options.image.specialOrbits = options.image.specialOrbits || start->overlays->specialOrbits;
        options.image.connect = options.image.connect || start->overlays->connect;
    }
    return {};
}
