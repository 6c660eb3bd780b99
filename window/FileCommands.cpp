#include "window/FileCommands.h"

#include "gui/Services.h"
#include "plot/Graph.h"
#include "sim/Math.h"
#include "window/KeptOrbits.h"
#include "window/MainWndo.h"
#include "window/MenuCommand.h"
#include "window/PlotFiles.h"
#include "window/TrajectoryFiles.h"

#include <QAction>
#include <QMenu>

namespace {
const QString csvFilter = QStringLiteral("CSV table (*.csv)");
} // namespace

FileCommands::FileCommands(MainWndo& window, QMenu& file, QAction* before, QAction& copy)
    : QObject(&file), m_window(window)
{
    connect(insertCommand(file, before, QStringLiteral("SavePlotImage"), tr("Save Plot Image..."),
                          QKeySequence(Qt::CTRL | Qt::Key_S),
                          tr("Save the plot as a PNG picture (1x, 2x or 4x its pixels), an SVG "
                             "drawing or a PDF page")),
            &QAction::triggered, this, &FileCommands::savePlotImage);
    connect(insertCommand(file, before, QStringLiteral("ExportTrajectory"),
                          tr("Export Trajectory..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                          tr("Save the trajectory's steps as CSV (step, tau, r, phi, x, y); each "
                             "kept orbit goes into a file of its own beside it")),
            &QAction::triggered, this, &FileCommands::exportTrajectory);
    connect(insertCommand(file, before, QStringLiteral("PrintPlot"), tr("Print..."),
                          QKeySequence(Qt::CTRL | Qt::Key_P),
                          tr("Print the plot on one page, with the run's parameters under it")),
            &QAction::triggered, this, &FileCommands::print);
    file.insertSeparator(before);
    copy.setStatusTip(tr("Copy the plot to the clipboard as a picture"));
    connect(&copy, &QAction::triggered, this, &FileCommands::copyPlot);
}

QAction* FileCommands::insertCommand(QMenu& file, QAction* before, const QString& name,
                                     const QString& caption, const QKeySequence& shortcut,
                                     const QString& tip)
{
    QAction* command = addCommand(file, name, caption, shortcut, tip);
    // addCommand appends; the new commands come before the menu's own items.
    file.removeAction(command);
    file.insertAction(before, command);
    return command;
}

void FileCommands::savePlotImage()
{
    PlotFiles::saveImage(*m_window.MainGraph(), tr("Save Plot Image"), QStringLiteral("orbit.png"));
}

void FileCommands::exportTrajectory()
{
    const std::optional<SaveChoice> choice = services().AskSaveFile(
        tr("Export Trajectory"), PlotFiles::proposed(QStringLiteral("orbit.csv")), {csvFilter}, csvFilter);
    if (!choice)
        return;
    const QString error = writeTrajectoryFiles(
        trajectoryFiles(choice->path, m_window.record().spans(), m_window.keptOrbits()));
    if (!error.isEmpty()) {
        services().MsgBox(error);
        return;
    }
    PlotFiles::remember(choice->path);
}

void FileCommands::print()
{
    m_window.MainGraph()->PrintGraph(QString(), describeRun(m_window.record().runStart(), Math::tau));
}

void FileCommands::copyPlot()
{
    PlotFiles::copy(*m_window.MainGraph());
}
