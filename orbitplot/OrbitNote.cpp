#include "orbitplot/OrbitNote.h"

#include "gui/NumberFormat.h"
#include "plot/Graph.h"

#include <cmath>

namespace {
constexpr Color noteRed{204, 0, 0};
constexpr Integer noteSize = 12;
constexpr Integer inset = 6; // from the frame line, so the note never touches it
} // namespace

QString OrbitNote(const RunFacts& facts)
{
    const auto atTau = [](double tau) { return QStringLiteral(" τ = ") + Format(tau, QStringLiteral("#0.000")); };
    const QString at = QStringLiteral(" at") + atTau(facts.tau);
    if (facts.missedTurn)
        return QStringLiteral("Step too coarse: the exact orbit turns at r = ") +
               QString::number(*facts.missedTurn, 'g', 3) + QStringLiteral(". Choose a smaller step.");
    switch (facts.ended) {
    case Math::OrbitEnd::None:
        return facts.horizonTau ? QStringLiteral("Inside the horizon since") + atTau(*facts.horizonTau) : QString();
    case Math::OrbitEnd::FellToCentre: return QStringLiteral("Fell to the centre") + at;
    case Math::OrbitEnd::CrossedHorizon: return QStringLiteral("Crossed the horizon") + at;
    case Math::OrbitEnd::NoCircularOrbit: return QStringLiteral("No circular orbit at this radius");
    case Math::OrbitEnd::NoRealEnergy: return QStringLiteral("No real energy for this start");
    case Math::OrbitEnd::NotFinite: return QStringLiteral("Orbit no longer computable") + at;
    case Math::OrbitEnd::TrajectoryFull: return {}; // the host that set the limit words it
    }
    return {};
}

namespace {

// The note's box while graph's text state is the note's own.
std::optional<QRect> noteBox(Graph& graph, const QString& note)
{
    if (note.isEmpty() || graph.GWidth() <= 0 || graph.GHeight() <= 0)
        return std::nullopt;
    Graphics& g = *graph.GT;
    const auto width = static_cast<Integer>(std::ceil(g.StringWidth(note)));
    const auto height = static_cast<Integer>(std::ceil(g.TextHeight()));
    // A frame too small for the whole note shows none rather than a note over the axes.
    if (width > graph.GWidth() - 2 * inset || graph.GHeight() <= 2 * inset + noteSize)
        return std::nullopt;
    return QRect(graph.GLeft() + inset, graph.GTop() + inset, width, height);
}

} // namespace

std::optional<QRect> OrbitNoteBox(Graph& graph, const QString& note)
{
    Graphics& g = *graph.GT;
    const TextState text = TextState::of(g);
    graph.SetFontInfo(QStringLiteral("Helvetica"), noteSize, false, false);
    const std::optional<QRect> box = noteBox(graph, note);
    text.applyTo(g);
    return box;
}

void DrawOrbitNote(Graph& graph, const QString& note)
{
    if (note.isEmpty() || graph.GWidth() <= 0 || graph.GHeight() <= 0)
        return;
    Graphics& g = *graph.GT;
    const Color colour = g.ForeColor;
    const TextState text = TextState::of(g);
    graph.SetColor(noteRed);
    graph.SetFontInfo(QStringLiteral("Helvetica"), noteSize, false, false);
    if (noteBox(graph, note))
        g.DrawString(note, graph.GLeft() + inset, graph.GTop() + inset + noteSize);
    text.applyTo(g);
    g.ForeColor = colour;
}
