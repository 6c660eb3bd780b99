#pragma once

#include "graphics/Types.h"
#include "sim/RunFacts.h"

#include <optional>
#include <string>
#include <vector>

class Graph;

// The short note a failed orbit leaves on the plot, so that a room that cannot hear the beep
// still sees why nothing moves; a run ended by too coarse a step says so and where the exact
// orbit turns. While the orbit runs the note is empty, unless a Schwarzschild run goes on
// inside the horizon, which the picture alone does not tell.
std::string OrbitNote(const RunFacts& facts);

// The notes in the top-left corner of a frame, one under the other, each on white: why the orbit
// failed (red, OrbitNote) and the start's own words (a lesson's note for it, dark blue). Each is
// set on one line, in somewhat smaller text where that lets it fit, else wrapped at its words and
// smaller still where needed; a note too long even then shows the lines that fit, the last ending
// in "…", rather than run over the axes or the orbit (left out only where not one line or not one
// of its words fits). The failure note may take
// the frame's width and a quarter of its height, the start's note a corner of it (at most
// startNoteWidth wide and a fifth of the frame high; its words are in the start's tool tip too),
// so that the orbit and the legend below keep their room.
struct CornerNotes {
    std::string failure;
    std::string start;
};

// One note as it is set: its box in picture pixels, its text size, line height and lines.
struct NoteLayout {
    IRect box;
    Integer textSize = 0;
    Integer line = 0;
    std::vector<std::string> lines;
};

struct CornerLayout {
    std::optional<NoteLayout> failure;
    std::optional<NoteLayout> start;
    // The two boxes together: what whatever else goes in that corner (the legend) keeps below.
    std::optional<IRect> box() const;
};

constexpr Integer startNoteWidth = 300;

CornerLayout LayCornerNotes(Graph& graph, const CornerNotes& notes);
void DrawCornerNotes(Graph& graph, const CornerNotes& notes);

// Only the failure note.
inline void DrawOrbitNote(Graph& graph, const std::string& note) { DrawCornerNotes(graph, {note, {}}); }
