#pragma once

#include "sim/RunFacts.h"

#include <QRect>
#include <QString>
#include <optional>

class Graph;

// The short note a failed orbit leaves on the plot, so that a room that cannot hear the beep
// still sees why nothing moves; a run ended by too coarse a step says so and where the exact
// orbit turns. While the orbit runs the note is empty, unless a Schwarzschild run goes on
// inside the horizon, which the picture alone does not tell.
QString OrbitNote(const RunFacts& facts);

// Draws note in red inside the top left corner of graph's frame, over what is there. Nothing
// while the frame has no layout or is too small to hold the whole note.
void DrawOrbitNote(Graph& graph, const QString& note);

// The box DrawOrbitNote fills with note in graph's frame, or nothing when it draws none, so that
// whatever else goes in that corner (the legend) can keep clear of it.
std::optional<QRect> OrbitNoteBox(Graph& graph, const QString& note);
