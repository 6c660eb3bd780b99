#include "session/Lessons.h"

#include "graphics/Text.h"

// The built-in lesson is written in English like every lesson file; its words reach the user's
// language through this list, which lupdate gathers under the context Examples, and are looked up
// by their English text where they are shown. A test holds the list to the lesson's names and notes.
std::vector<std::string> exampleTexts()
{
    return {
        translate("Examples", "Circular Orbit"),
        translate("Examples",
                  "At exactly the circular speed the particle keeps its radius: r 15, 1000 steps a turn."),
        translate("Examples", "Precessing Ellipse"),
        translate("Examples",
                  "r 15 at 0.9 of the circular speed: each turn, the ellipse's closest point moves on."),
        translate("Examples", "Newton vs Schwarzschild"),
        translate("Examples", "The same start under Newton (one closed ellipse, kept in colour) and under "
                              "relativity (black), whose closest point moves on by 178° each orbit."),
        translate("Examples", "Plunge from Rest"),
        translate("Examples", "Released at rest at r 15, the particle falls straight to the centre."),
        translate("Examples", "Marginally Stable Orbit (ISCO)"),
        translate("Examples",
                  "r 6, the innermost stable circular orbit: the circle holds, but ω 0.99 already falls in."),
        translate("Examples", "Zoom-Whirl"),
        translate("Examples",
                  "Just enough angular momentum to escape capture: long zooms out, whirls near r 4.8."),
        translate("Examples", "Frame Dragging: Prograde (a 0.9)"),
        translate(
            "Examples",
            "Along the spin (a 0.9), from r 10 at 0.9 of the circular speed: a stable orbit that precesses."),
        translate("Examples", "Frame Dragging: Retrograde (a 0.9)"),
        translate("Examples", "Against the spin (a 0.9), from r 10 at 0.9 of the circular speed: the "
                              "particle is dragged and falls in."),
        translate("Examples", "Frame Dragging off the Equator (a 0.9)"),
        translate("Examples",
                  "Tilted 53° out of the plane (p 12, e 0.1, x 0.6, a 0.9), the orbit's plane turns "
                  "about the spin axis by 14.2° each polar period, with the spin: Lense–Thirring's "
                  "4πa/p^(3/2) gives 15.6°."),
    };
}

std::string exampleText(const std::string& english)
{
    return english.empty() ? english : translate("Examples", english.c_str());
}
