#pragma once

#include <optional>
#include <string>

class CanvasView;
class Graph;
class WebWindow;

// The page's one window, for the module's functions (PageApi.cpp, PageMenus.cpp).
WebWindow& pageWindow();

// Keeps value until the next text is handed out, and gives it to the page as a C string, which
// the page copies at once.
const char* handOut(std::string value);

// Runs the built-in example at index (from 0) as Orbit > Examples does; nothing for another.
void runExample(int index);

// A plot of the page and its canvas: 0 the main window's, 1 Light Rays', 2 Orbit Data's effective
// potential and 3 its clocks, 4, 5 and 6 the 3-D Orbit window's 3-D, top and side views, once
// they have opened; nothing for another.
struct PagePlot {
    Graph& graph;
    CanvasView& view;
};
std::optional<PagePlot> pagePlot(int which);
// Light Rays' (PageLight.cpp), Orbit Data's effective potential's and clocks' (PageMenus.cpp),
// once opened.
std::optional<PagePlot> lightRaysPlot();
std::optional<PagePlot> potentialPlot();
std::optional<PagePlot> clocksPlot();
// The 3-D Orbit window's views (PageOrbit3D.cpp): 0 the 3-D view, 1 the top, 2 the side.
std::optional<PagePlot> orbit3DPlot(int view);
