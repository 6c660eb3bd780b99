#pragma once

#include "sim/Math.h"

#include <QString>

class Graph;

// The short note a failed orbit leaves on the plot, so that a room that cannot hear the beep
// still sees why nothing moves: empty while the orbit runs.
QString OrbitNote(Math::OrbitEnd why, double tau);

// Draws note in red inside the top left corner of graph's frame, over what is there. Nothing
// while the frame has no layout or is too small to hold the whole note.
void DrawOrbitNote(Graph& graph, const QString& note);
