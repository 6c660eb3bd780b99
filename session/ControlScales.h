#pragma once

#include <cmath>

// How the main window's sliders and its time readout stand for the numbers of a run, in every
// shell: the handlers that read a slider and the commands that set one use the same pair of
// functions, on the desktop and in the browser.
namespace ControlScales {

// The ω slider runs from 0 to 200 with ω = 0 in its middle, the spin slider from 0 to 100;
// a step of either is a hundredth.
inline constexpr int omegaSliderMaximum = 200;
inline constexpr int omegaSliderCentre = 100;
inline constexpr int spinSliderMaximum = 100;
inline constexpr double stepsPerUnit = 100;

inline double omFracAt(int position) { return (position - omegaSliderCentre) / stepsPerUnit; }
inline int omFracPosition(double omFrac)
{
    return static_cast<int>(std::lround(omegaSliderCentre + omFrac * stepsPerUnit));
}
inline double spinAt(int position) { return position / stepsPerUnit; }
inline int spinPosition(double spin) { return static_cast<int>(std::lround(spin * stepsPerUnit)); }

// The spin's label for a start without spin, as the window opens with it.
inline constexpr const char* noSpinLabel = "0.00";

// The elapsed proper time as a restart shows it (graphics/NumberFormat's pattern).
inline constexpr const char* tauPattern = "#0.000";

} // namespace ControlScales
