#pragma once

#include "gui/Types.h"
#include "plot/Graph.h"

// The colours that mark the special radii, shared by the orbit plot's circles and the potential
// plot's marks so that the two read alike.
namespace OverlayStyle {
constexpr Color horizon{64, 64, 64};
constexpr Color isco{30, 110, 230};
constexpr Color photonOrbit{230, 120, 0};
constexpr Color ergosphere{170, 70, 200};
} // namespace OverlayStyle

// Sets a graph's drawing colour for one drawing and puts the previous one back when it ends.
class ColorScope {
public:
    ColorScope(Graph& graph, Color c) : m_graph(graph), m_previous(graph.GT->ForeColor)
    {
        graph.SetColor(c);
    }
    ~ColorScope() { m_graph.SetColor(m_previous); }
    ColorScope(const ColorScope&) = delete;
    ColorScope& operator=(const ColorScope&) = delete;

private:
    Graph& m_graph;
    Color m_previous;
};
