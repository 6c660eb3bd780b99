#pragma once

// The orbit plot's accessible description, made when a screen reader asks rather than on every
// step: the model and start, the number of points and the ranges in view; and the ω and spin
// sliders' values as the numbers they stand for. Installed once per process, before the first
// plot or slider is asked for.
void installAccessibleReadouts();

class Graph;
class QString;

// The ranges a plot shows and whether it is zoomed, for its description: "x from -10 to 10, y from
// -10 to 10, not zoomed" (the axes' own units, whatever they are).
QString viewDescription(const Graph& graph);
