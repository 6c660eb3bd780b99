#pragma once

// The orbit plot's accessible description, made when a screen reader asks rather than on every
// step: the model and start, the number of points and the ranges in view. Installed once per
// process, before the first plot is asked for.
void installAccessibleReadouts();
