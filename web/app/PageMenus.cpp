// The page's menus as the module's functions, for web/page/page.js: the Orbit, View and File
// commands of the desktop window, Orbit Data's readouts and the link to the current start. Lists
// and tables go to the page as JSON.

#include "graphics/Services.h"
#include "graphics/Text.h"
#include "io/Json.h"
#include "io/Lesson.h"
#include "orbitplot/ClockPlot.h"
#include "orbitplot/PotentialPlot.h"
#include "plot/Graph.h"
#include "session/KeptOrbits.h"
#include "session/Lessons.h"
#include "session/OrbitDataScenes.h"
#include "session/OrbitReadouts.h"
#include "sim/OrbitStart.h"
#include "web/app/CanvasView.h"
#include "web/app/PageAddress.h"
#include "web/app/PageState.h"
#include "web/app/WebWindow.h"

#include <emscripten/emscripten.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

namespace {

Lesson openLesson;                                    // the lesson the user opened, if any
std::unique_ptr<CanvasPlot<PotentialPlot>> potential; // Orbit Data's plots, once opened
std::unique_ptr<CanvasPlot<ClockPlot>> clocks;

// The lesson start the current start came from, while the controls still show it, so that a
// link to it opens it with its note and comparisons.
struct FromLesson {
    bool example = false; // a built-in example, or a start of openLesson
    int index = 0;
};
std::optional<FromLesson> latest;

const Lesson& lessonOf(const FromLesson& from) { return from.example ? builtInExamples() : openLesson; }

// latest, while the window still runs that start.
std::optional<FromLesson> current()
{
    if (!latest)
        return std::nullopt;
    const std::vector<LessonStart>& starts = lessonOf(*latest).starts;
    const bool same = std::size_t(latest->index) < starts.size()
                      && starts[std::size_t(latest->index)].start == pageWindow().sim().CurrentStart();
    return same ? latest : std::nullopt;
}

void run(const FromLesson& from)
{
    const std::vector<LessonStart>& starts = lessonOf(from).starts;
    if (from.index < 0 || std::size_t(from.index) >= starts.size())
        return;
    runLessonStart(pageWindow(), starts[std::size_t(from.index)]);
    latest = from;
}

std::string jsonString(std::string_view text)
{
    std::string out;
    appendJsonString(out, text);
    return out;
}

// [{"name": ..., "note": ...}, ...]: the starts as the Lesson and Examples menus list them.
std::string startsJson(const Lesson& lesson)
{
    std::string out = "[";
    for (const LessonStart& start : lesson.starts) {
        if (out.size() > 1)
            out += ',';
        const std::string note = start.note.empty() ? describe(start.start) : exampleText(start.note);
        out += "{\"name\":" + jsonString(shownName(exampleText(start.name))) + ",\"note\":" + jsonString(note)
               + "}";
    }
    return out + "]";
}

std::string readoutsJson(const std::vector<Readout>& rows)
{
    std::string out = "[";
    for (const Readout& row : rows) {
        if (out.size() > 1)
            out += ',';
        out += "{\"name\":" + jsonString(row.name) + ",\"caption\":" + jsonString(row.caption)
               + ",\"value\":" + jsonString(row.value) + "}";
    }
    return out + "]";
}

std::string colourJson(const Color& c)
{
    static constexpr char hex[] = "0123456789abcdef";
    std::string out = "\"#";
    for (const int part : {c.r, c.g, c.b}) {
        out += hex[(part >> 4) & 15];
        out += hex[part & 15];
    }
    return out + "\"";
}

} // namespace

void runExample(int index) { run({true, index}); }

std::optional<PagePlot> potentialPlot()
{
    return potential ? std::optional<PagePlot>(PagePlot{potential->graph, potential->view}) : std::nullopt;
}

std::optional<PagePlot> clocksPlot()
{
    return clocks ? std::optional<PagePlot>(PagePlot{clocks->graph, clocks->view}) : std::nullopt;
}

extern "C" {

// --- Orbit ---------------------------------------------------------------------------------------

EMSCRIPTEN_KEEPALIVE void q_keep() { pageWindow().keepForComparison(); }
EMSCRIPTEN_KEEPALIVE void q_keep_twin() { pageWindow().keepNewtonianTwin(); }
EMSCRIPTEN_KEEPALIVE void q_clear_kept() { pageWindow().clearKeptOrbits(); }
EMSCRIPTEN_KEEPALIVE int q_nudge(int direction) { return pageWindow().nudge(direction); }

// Why the start cannot run, in one sentence; "" when it can, and then it is applied, as the Set
// Start dialog applies it. A start by its constants gives L (and E), a NaN standing for none.
EMSCRIPTEN_KEEPALIVE const char* q_set_start(double r0, double omFrac, double spin, int newton, double tdiv,
                                             double L, double E)
{
    const auto steps = static_cast<std::int64_t>(tdiv);
    if (double(steps) != tdiv || steps < StartLimits::minTdiv || steps > StartLimits::maxTdiv)
        return handOut(
            fillIn(translate("StartDialog", "The steps per period must be a whole number from %1 to %2."),
                   {std::to_string(StartLimits::minTdiv), std::to_string(StartLimits::maxTdiv)}));
    OrbitStart start{r0, omFrac, newton != 0 ? 0 : spin, newton != 0, steps};
    if (!std::isnan(L))
        start.L = L;
    if (!std::isnan(E) && start.L)
        start.E = E;
    if (const StartCheck check = checkStart(start); !check.ok())
        return handOut(check.message);
    pageWindow().applyStart(start, {});
    return handOut({});
}

EMSCRIPTEN_KEEPALIVE const char* q_examples() { return handOut(startsJson(builtInExamples())); }
EMSCRIPTEN_KEEPALIVE void q_run_example(int index) { runExample(index); }

// Reads a lesson file's text: "" when it opened (its starts then replace the lesson's menu),
// else the message the desktop shows for it.
EMSCRIPTEN_KEEPALIVE const char* q_open_lesson(const char* text)
{
    Result<Lesson> read = readLesson(text);
    if (!read.ok())
        return handOut(
            fillIn(translate("LessonCommands", "The lesson was not opened.\n%1"), {read.message()}));
    openLesson = std::move(read).value();
    if (latest && !latest->example)
        latest.reset();
    return handOut({});
}

// {"title": ..., "starts": [...]} of the open lesson, or null.
EMSCRIPTEN_KEEPALIVE const char* q_lesson()
{
    if (openLesson.starts.empty())
        return handOut("null");
    return handOut("{\"title\":" + jsonString(shownName(openLesson.title))
                   + ",\"starts\":" + startsJson(openLesson) + "}");
}

EMSCRIPTEN_KEEPALIVE void q_run_lesson(int index) { run({false, index}); }
// The open lesson as a file, for Save Lesson's download.
EMSCRIPTEN_KEEPALIVE const char* q_lesson_file() { return handOut(writeLesson(openLesson)); }

// --- View ----------------------------------------------------------------------------------------

EMSCRIPTEN_KEEPALIVE void q_overlays(int horizon, int specialOrbits, int connectDots, int particle,
                                     int readout)
{
    pageWindow().setOverlays(
        {horizon != 0, specialOrbits != 0, connectDots != 0, particle != 0, readout != 0});
}

// Larger Plot Text: the plot's text and lines at scale (1 .. Graph::maxPlotScale), laid out again.
EMSCRIPTEN_KEEPALIVE void q_plot_scale(double scale) { pageWindow().MainGraph().setPlotScale(scale); }

// 0 horizon, 1 special orbits, 2 connected dots, 3 the orbits kept, 4 the plot scale, 5 the
// lesson start the controls run (-1 none; examples from 0, the open lesson's from 1000), 6 the
// particle's marker, 7 the live readout.
EMSCRIPTEN_KEEPALIVE double q_view_state(int which)
{
    const OverlayChoice& overlays = pageWindow().overlays();
    switch (which) {
    case 0: return overlays.horizon;
    case 1: return overlays.specialOrbits;
    case 2: return overlays.connectDots;
    case 3: return double(pageWindow().plot().keptOrbits().orbits().size());
    case 4: return pageWindow().MainGraph().plotScale();
    case 6: return overlays.particle;
    case 7: return overlays.readout;
    default: {
        const std::optional<FromLesson> from = current();
        return !from ? -1 : from->example ? from->index : 1000 + from->index;
    }
    }
}

// --- Orbit Data ----------------------------------------------------------------------------------

EMSCRIPTEN_KEEPALIVE const char* q_readouts()
{
    const WebWindow& window = pageWindow();
    return handOut(readoutsJson(orbitReadouts(window.sim(), window.session().record())));
}

// Opens Orbit Data's plots at their canvases' size and density: 0 the effective potential, 1 the
// clocks; once each.
EMSCRIPTEN_KEEPALIVE void q_data_plot_open(int which, int width, int height, double ratio)
{
    if (which == 0 && !potential) {
        potential = std::make_unique<CanvasPlot<PotentialPlot>>();
        potential->open(width, height, ratio);
    } else if (which == 1 && !clocks) {
        clocks = std::make_unique<CanvasPlot<ClockPlot>>();
        clocks->host.setTexts(clockTexts());
        clocks->open(width, height, ratio);
    }
}

// The clocks' plot shows t against τ (0) or r against t (1).
EMSCRIPTEN_KEEPALIVE void q_clock_view(int view)
{
    if (clocks)
        clocks->host.setView(clocks->graph, view == 0 ? ClockPlot::View::FarTimeAgainstTau
                                                      : ClockPlot::View::RadiusAgainstFarTime);
}

// Orbit Data's plots for the latest start with the particle where it is now, as the window
// shows them after each step.
EMSCRIPTEN_KEEPALIVE void q_data_plots_show()
{
    const WebWindow& window = pageWindow();
    if (potential)
        potential->host.show(potentialScene(window.sim(), window.session().record()));
    if (clocks)
        clocks->host.show(clocks->graph, clockScene(window.session().record()));
}

// The comparison: {"now": [rows], "kept": [{"legend", "colour", "facts": [rows]}]}; a kept
// orbit's facts name their rows as the current orbit's do.
EMSCRIPTEN_KEEPALIVE const char* q_comparison()
{
    const WebWindow& window = pageWindow();
    std::string out = "{\"now\":" + readoutsJson(comparisonReadouts(window.sim(), window.session().record()))
                      + ",\"kept\":[";
    bool first = true;
    for (const KeptOrbits::Orbit& orbit : window.plot().keptOrbits().orbits()) {
        out += first ? "" : ",";
        first = false;
        out += "{\"legend\":" + jsonString(orbit.legend) + ",\"colour\":" + colourJson(orbit.colour)
               + ",\"facts\":" + readoutsJson(orbit.facts) + "}";
    }
    return handOut(out + "]}");
}

// --- File ----------------------------------------------------------------------------------------

// The query that reopens the current start (or the example it is) with the overlays and the run
// speed; the page adds the lesson's address for a start of a lesson it fetched.
EMSCRIPTEN_KEEPALIVE const char* q_link()
{
    WebWindow& window = pageWindow();
    const std::optional<FromLesson> from = current();
    const std::optional<int> example =
        from && from->example ? std::optional<int>(from->index + 1) : std::nullopt;
    return handOut(pageAddress(window.sim().CurrentStart(), window.overlays(),
                               window.session().speed().stepsPerTick(), example));
}

} // extern "C"
