#include "window/PlotFiles.h"

#include "gui/PlotExport.h"
#include "gui/Services.h"
#include "plot/Graph.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString folderKey = QStringLiteral("Export/folder");
const QString imageFilterKey = QStringLiteral("Export/imageFilter");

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

void saveImage(Graph& graph, const QString& title, const QString& name)
{
    QSettings settings;
    const std::optional<SaveChoice> choice =
        services().AskSaveFile(title, proposed(name), PlotExport::filters(),
                               settings.value(imageFilterKey).toString(), ReplaceCheck::Dialog);
    if (!choice)
        return;
    const PlotExport::Target target = PlotExport::targetFor(choice->path, choice->filter);
    const Result<void, QString> written =
        PlotExport::write(target, graph.FWidth, graph.FHeight, graph.plotScale(), wholePlot(graph));
    if (!written.ok()) {
        services().MsgBox(tr("The plot could not be saved as %1: %2.")
                              .arg(QDir::toNativeSeparators(target.path), written.message()));
        return;
    }
    remember(target.path);
    settings.setValue(imageFilterKey, choice->filter);
}

void copy(Graph& graph)
{
    PlotExport::copyToClipboard(PlotExport::render(
        graph.FWidth, graph.FHeight, graph.devicePixelRatioF() * graph.plotScale(), wholePlot(graph)));
}

} // namespace PlotFiles
