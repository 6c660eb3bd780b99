/*
 * Hands a graph's whole plot to PlotExport through a drawing callback, either for a picture file
 * or for the clipboard. The last folder and picture type are read from QSettings before the dialog
 * opens, and a save stores new ones only after the file has been written.
 */
#include "window/PlotFiles.h"

#include "graphics/Services.h"
#include "gui/GraphWidget.h"
#include "gui/PlotExport.h"
#include "gui/QtTypes.h"
#include "plot/Graph.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString folderKey = QStringLiteral("Export/folder");
const QString imageFilterKey = QStringLiteral("Export/imageFilter");

// Holds graph by reference, so the callback must be run while the graph still exists.
PlotExport::Draw wholePlot(Graph& graph)
{
    return [&graph](Graphics& g) { graph.DrawWhole(g); };
}

QString tr(const char* text) { return QCoreApplication::translate("PlotFiles", text); }

} // namespace

namespace PlotFiles {

QString proposed(const QString& name)
{
    const QString folder = QSettings().value(folderKey, QDir::homePath()).toString();
    return QDir(folder).filePath(name);
}

void remember(const QString& path) { QSettings().setValue(folderKey, QFileInfo(path).absolutePath()); }

void saveImage(GraphWidget& graph, const QString& title, const QString& name)
{
    QSettings settings;
    const std::optional<SaveChoice> choice =
        services().AskSaveFile(toUtf8(title), toUtf8(proposed(name)), toUtf8(PlotExport::filters()),
                               toUtf8(settings.value(imageFilterKey).toString()), ReplaceCheck::Dialog);
    // A cancelled dialog leaves the settings as they were, and nothing is drawn.
    if (!choice)
        return;
    const PlotExport::Target target = PlotExport::targetFor(toQt(choice->path), toQt(choice->filter));
    const Result<void, QString> written =
        PlotExport::write(target, graph.FWidth, graph.FHeight, graph.plotScale(), wholePlot(graph));
    // A failed write returns before anything is stored, so the next dialog still proposes the last
    // folder and type that worked.
    if (!written.ok()) {
        services().MsgBox(toUtf8(tr("The plot could not be saved as %1: %2.")
                                     .arg(QDir::toNativeSeparators(target.path), written.message())));
        return;
    }
    // The folder is taken from the target's path, the one written to; the filter is stored as the
    // dialog gave it, because it is handed back to the dialog as the preselected one.
    remember(target.path);
    settings.setValue(imageFilterKey, toQt(choice->filter));
}

void copy(GraphWidget& graph)
{
    PlotExport::copyToClipboard(PlotExport::render(
        graph.FWidth, graph.FHeight, graph.devicePixelRatioF() * graph.plotScale(), wholePlot(graph)));
}

} // namespace PlotFiles
