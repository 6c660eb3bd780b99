#include "orbitplot/OrbitNote.h"

#include "graphics/NumberFormat.h"
#include "graphics/Text.h"
#include "graphics/Utf8.h"
#include "orbitplot/TextWrap.h"
#include "plot/Graph.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr Color noteRed{204, 0, 0};
constexpr Integer noteSize = 12;
constexpr Integer inset = 6; // from the frame line, so the note never touches it
} // namespace

// The texts are gathered under the context OrbitNotes: lupdate takes a free function's context from
// the namespace round its tr() call.
namespace OrbitNotes {
namespace {

// Unqualified: lupdate would take a function returning std::string for a member of std.
using std::string;

string tr(const char* text) { return translate("OrbitNotes", text); }

string tauText(double tau) { return Format(tau, "#0.000"); }

string note(const RunFacts& facts)
{
    if (facts.missedTurn)
        return fillIn(tr("Step too coarse: the exact orbit turns at r = %1. Choose a smaller step."),
                      {Significant(*facts.missedTurn, 3)});
    if (facts.falseTurn)
        return fillIn(tr("Step too coarse: the run turned at r = %1, where the exact orbit never turns. "
                         "Choose a smaller step."),
                      {Significant(*facts.falseTurn, 3)});
    if (facts.strayed)
        return fillIn(tr("Step too coarse: the run reached r = %1, beyond the exact orbit's %2 to %3. "
                         "Choose a smaller step."),
                      {Significant(facts.strayed->r, 3), Significant(facts.strayed->periapsis, 3),
                       Significant(facts.strayed->apoapsis, 3)});
    switch (facts.ended) {
    case Math::OrbitEnd::None:
        return facts.horizonTau ? fillIn(tr("Inside the horizon since τ = %1"), {tauText(*facts.horizonTau)})
                                : string();
    case Math::OrbitEnd::FellToCentre:
        return fillIn(tr("Fell to the centre at τ = %1"), {tauText(facts.tau)});
    case Math::OrbitEnd::CrossedHorizon:
        // When it crossed, as the readouts and the summary say, not the last point outside.
        return facts.startedInsideHorizon() ? tr("Started inside the horizon")
                                            : fillIn(tr("Crossed the horizon at τ = %1"),
                                                     {tauText(facts.horizonTau.value_or(facts.tau))});
    case Math::OrbitEnd::NoCircularOrbit: return tr("No circular orbit at this radius");
    case Math::OrbitEnd::NoRealEnergy: return tr("No real energy for this start");
    case Math::OrbitEnd::CannotStart: return tr("No motion at this radius for this L and E");
    case Math::OrbitEnd::NotFinite:
        return fillIn(tr("Orbit no longer computable at τ = %1"), {tauText(facts.tau)});
    case Math::OrbitEnd::TrajectoryFull: return {}; // the host that set the limit words it
    }
    return {};
}

} // namespace
} // namespace OrbitNotes

std::string OrbitNote(const RunFacts& facts) { return OrbitNotes::note(facts); }

namespace {

constexpr Integer smallestNoteSize = 7; // at Larger Plot Text 3x still 21 pixels on screen
constexpr Integer wholeLineSize = 9;    // one line in text this small reads better than two
constexpr Integer noteGap = 4;          // between the two notes
constexpr Color startNoteBlue{0, 60, 140};

// The lines of note wrapped to width at the smallest size that fit height, the last ending in an
// ellipsis: a note too long for its room shows how it begins. Nothing when not even one line fits,
// or a word is wider than width.
std::optional<NoteLayout> cutNote(Graphics& g, const std::string& note, Integer left, Integer top,
                                  Integer width, Integer height)
{
    g.TextSize = double(smallestNoteSize);
    NoteLayout layout{{}, smallestNoteSize, static_cast<Integer>(std::ceil(g.TextHeight())), {}};
    const auto fitting = static_cast<std::size_t>(height / layout.line);
    layout.lines = wrapText(g, note, double(width), " ");
    if (fitting == 0 || layout.lines.size() <= fitting)
        return std::nullopt;
    layout.lines.resize(fitting);
    const std::string ellipsis = "\u2026";
    std::string& last = layout.lines.back();
    while (!last.empty() && g.StringWidth(last + ellipsis) > double(width)) {
        const std::size_t space = last.rfind(' ');
        last.resize(space > 0 && space != std::string::npos ? space : Utf8CharacterBefore(last, last.size()));
    }
    last += ellipsis;
    double widest = 0;
    for (const std::string& line : layout.lines)
        widest = std::max(widest, g.StringWidth(line));
    if (widest > double(width))
        return std::nullopt;
    layout.box = IRect{left, top, static_cast<Integer>(std::ceil(widest)), layout.line * Integer(fitting)};
    return layout;
}

// The largest text from noteSize down at which note fits width and height with its top left
// corner at (left, top): on one line while a size no smaller than wholeLineSize allows, else wrapped
// at its words; cut short when even the smallest text does not fit it whole.
std::optional<NoteLayout> layNote(Graphics& g, const std::string& note, Integer left, Integer top,
                                  Integer width, Integer height)
{
    if (note.empty() || width <= 0 || height <= 0)
        return std::nullopt;
    for (const bool wrap : {false, true})
        for (Integer size = noteSize; size >= (wrap ? smallestNoteSize : wholeLineSize); --size) {
            g.TextSize = double(size);
            NoteLayout layout{{},
                              size,
                              static_cast<Integer>(std::ceil(g.TextHeight())),
                              wrap ? wrapText(g, note, double(width), " ") : std::vector<std::string>{note}};
            double widest = 0;
            for (const std::string& line : layout.lines)
                widest = std::max(widest, g.StringWidth(line));
            const auto boxWidth = static_cast<Integer>(std::ceil(widest));
            const Integer boxHeight = layout.line * Integer(layout.lines.size());
            if (boxWidth <= width && boxHeight <= height) {
                layout.box = IRect{left, top, boxWidth, boxHeight};
                return layout;
            }
        }
    return cutNote(g, note, left, top, width, height);
}

// On white, so that the note reads over the dots and can be drawn again over itself as the run
// goes on.
void drawNote(Graphics& g, const NoteLayout& note, Color colour)
{
    g.ForeColor = Color{255, 255, 255};
    g.FillRect(note.box.left, note.box.top, note.box.width, note.box.height);
    g.ForeColor = colour;
    g.TextSize = double(note.textSize);
    Integer baseline = note.box.top + note.textSize;
    for (const std::string& line : note.lines) {
        g.DrawString(line, note.box.left, baseline);
        baseline += note.line;
    }
}

} // namespace

std::optional<IRect> CornerLayout::box() const
{
    if (failure && start)
        return failure->box.united(start->box);
    if (failure)
        return failure->box;
    if (start)
        return start->box;
    return std::nullopt;
}

CornerLayout LayCornerNotes(Graph& graph, const CornerNotes& notes)
{
    CornerLayout corner;
    if (graph.GWidth() <= 0 || graph.GHeight() <= 0)
        return corner;
    Graphics& g = *graph.GT;
    const ContextRestorer restorer(g);
    graph.SetFontInfo("Helvetica", noteSize, false, false);
    const Integer width = graph.GWidth() - 2 * inset;
    Integer top = graph.GTop() + inset;
    corner.failure = layNote(g, notes.failure, graph.GLeft() + inset, top, width, graph.GHeight() / 4);
    if (corner.failure)
        top = corner.failure->box.bottom() + 1 + noteGap;
    corner.start = layNote(g, notes.start, graph.GLeft() + inset, top, std::min(width, startNoteWidth),
                           graph.GHeight() / 5);
    return corner;
}

void DrawCornerNotes(Graph& graph, const CornerNotes& notes)
{
    const CornerLayout corner = LayCornerNotes(graph, notes);
    Graphics& g = *graph.GT;
    const ContextRestorer restorer(g);
    graph.SetFontInfo("Helvetica", noteSize, false, false);
    if (corner.failure)
        drawNote(g, *corner.failure, noteRed);
    if (corner.start)
        drawNote(g, *corner.start, startNoteBlue);
}
