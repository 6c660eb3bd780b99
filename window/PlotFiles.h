#pragma once

#include <QString>

class Graph;
class GraphWidget;

// Getting a plot out of a window as the File and Edit menus do it, for every window with a plot:
// the save dialog, the picture file (PlotExport) and the clipboard. The folder and the picture
// type last chosen are remembered between runs (QSettings, group "Export") and shared by all.
namespace PlotFiles {

// The path a save dialog proposes for name: in the folder last saved into, else the home one.
QString proposed(const QString& name);
// Remembers the folder of a path just saved into.
void remember(const QString& path);

// Asks for a file (a dialog titled title, proposing name) and saves the whole plot into it as
// PNG, SVG or PDF by the choice; a failure is told in a message box. The dialog comes first and
// the plot is drawn only after it has closed: whatever runs on while it is open shows in the
// picture as it stands when the user chooses.
void saveImage(GraphWidget& graph, const QString& title, const QString& name);

// Puts the whole plot on the clipboard at the screen's device pixel ratio and the plot's scale,
// so that it pastes as large and as sharp as the window shows it.
void copy(GraphWidget& graph);

} // namespace PlotFiles
