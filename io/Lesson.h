#pragma once

#include "io/Result.h"
#include "sim/OrbitStart.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A lesson: a title and a list of named starts, prepared once and run one keystroke each. On
// disk it is a ".quillon" file, JSON with the command-line options' names for the start values:
//
//   {"version": 1, "title": "Orbits near a black hole",
//    "starts": [{"name": "Precessing Ellipse", "r0": 15, "omfrac": 0.9, "spin": 0,
//                "relativity": true, "tdiv": 1000, "note": "Each turn the ellipse moves on.",
//                "speed": 100, "nudge": 0.01, "show-horizon": true, "show-orbits": false, "connect": false,
//                "compare": [{"relativity": false}], "clear-kept": true}]}
//
// name, r0 and omfrac are required, or instead of omfrac a start by its constants (the options'
// --L and --E, ConservedStart.h): "L", and "E" with it; spin (0), relativity (true) and tdiv
// (100) default as the options do. note, speed (steps a tick: 1, 10, 100 or 1000), nudge (the size of Orbit > Nudge
// as a fraction of the circular speed, above 0 and at most 1) and the three view overlays are
// optional. compare lists starts run for one turn and kept for comparison before the start
// itself runs; each of their values defaults to the start's own. clear-kept (false) lets go of
// the orbits kept so far when the start opens, as a start with compare always does, so that a
// demonstration shows only its own. twin (false) keeps, as a comparison does, the Newtonian
// orbit of the same r0, L and radial speed (NewtonianTwin.h) before the start runs, and lets go
// of the kept orbits as compare does. Unknown keys are ignored, so
// that a newer file still opens. id is an optional name for scripts and tests.
//
// A start off the equatorial plane runs in the 3-D Orbit window instead, the main window staying
// as it is: by its shape, "p" (above 0, at most 10⁶) with "e" (0 to below 1, default 0) and "x"
// (cos θ_inc, −1 to 1, default 1) or "xl" (L_z/√(L_z² + Q) instead), or by "r0" and "omfrac" with
// "inclination" (0 to 180 degrees), the velocity tilted towards +z; "spin" as above. It must
// begin a stable bound orbit (InclinedKerr.h, InclinedStart.h). It takes name, id, note and speed,
// and none of the keys that only an equatorial run means (L, E, tdiv, relativity false, nudge,
// the overlays, compare, clear-kept, twin).
//
//   {"name": "Off the equator", "p": 12, "e": 0.1, "x": 0.6, "spin": 0.9, "speed": 10}

struct ViewOverlays {
    bool horizon = false;
    bool specialOrbits = false;
    bool connect = false;

    friend bool operator==(const ViewOverlays&, const ViewOverlays&) = default;
};

// What a start off the equatorial plane adds to its OrbitStart, whose spin it takes (and, by
// a tilt, its r0 and omFrac).
struct InclinedLessonStart {
    bool byShape = true;
    double p = 0; // the shape: semi-latus rectum, eccentricity and x = cos θ_inc
    double e = 0;
    double x = 1;
    std::optional<double> xL; // the inclination as "xl" gave it, L_z/√(L_z² + Q); x then follows from it
    double inclination = 0;   // degrees, for a start by r0 and omfrac tilted out of the plane

    friend bool operator==(const InclinedLessonStart&, const InclinedLessonStart&) = default;
};

struct LessonStart {
    std::string name;
    std::string id;
    OrbitStart start;
    std::string note;
    std::optional<int> speed;
    std::optional<double> nudge;
    std::optional<ViewOverlays> overlays;
    std::vector<OrbitStart> compare;
    bool clearKept = false; // the orbits kept so far go when the start opens
    bool twin = false;      // its Newtonian twin is kept for comparison before it runs
    std::optional<InclinedLessonStart> inclined = {}; // a start for the 3-D Orbit window instead

    friend bool operator==(const LessonStart&, const LessonStart&) = default;
};

struct Lesson {
    std::string title;
    std::vector<LessonStart> starts;

    friend bool operator==(const Lesson&, const Lesson&) = default;
};

constexpr int lessonVersion = 1;
// The run speeds a start may ask for, the Run Speed menu's choices.
constexpr int lessonSpeeds[] = {1, 10, 100, 1000};

// Reads a whole lesson or nothing: the first fault ends the reading with one line naming the start
// and the field at fault: start 2 ("Zoom-Whirl"): "omfrac" must be a number from -1 to 1. Every
// start must be one that can run (checkStart).
Result<Lesson> readLesson(std::string_view text);

// The lesson as a file that reads back to the same lesson, every field written out.
std::string writeLesson(const Lesson& lesson);

// The lesson in the file at path, or why there is none: a file that cannot be read says so with
// the system's reason, one over maxLessonBytes is refused unread.
constexpr std::size_t maxLessonBytes = 4 << 20;
Result<Lesson> readLessonFile(const std::string& path);

// A start's name or a lesson's title as the program shows it: on one line, every line break or
// other control character a space, and at most shownNameLength characters, the last of them "…"
// where the text goes on. The Lesson menu and the messages that name a start show it so.
constexpr std::size_t shownNameLength = 60;
std::string shownName(std::string_view text);

// The start a lesson names by its name, or by its number from 1 when the text is a number that no
// start has as its name; nullptr when there is none.
const LessonStart* findLessonStart(const Lesson& lesson, std::string_view nameOrNumber);
