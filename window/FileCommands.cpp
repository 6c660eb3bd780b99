#include "window/FileCommands.h"

#include "graphics/Picture.h"
#include "graphics/Services.h"
#include "gui/GraphWidget.h"
#include "gui/PixelPainting.h"
#include "gui/QtTypes.h"
#include "io/ImageFormat.h"
#include "plot/Graph.h"
#include "session/KeptOrbits.h"
#include "sim/Math.h"
#include "window/AnimationDialog.h"
#include "window/AnimationExport.h"
#include "window/MainWndo.h"
#include "window/MenuCommand.h"
#include "window/PlotFiles.h"
#include "window/TrajectoryFiles.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <algorithm>

namespace {

// Digits in groups of three, as the dialog's choices show large counts: "604 000".
QString grouped(std::int64_t number)
{
    QString digits = QString::number(number);
    for (qsizetype at = digits.size() - 3; at > (number < 0 ? 1 : 0); at -= 3)
        digits.insert(at, QLatin1Char(' '));
    return digits;
}

// What Export Trajectory offers: the latest run alone, or, when restarts without a Reset left
// several in the trajectory, every one of them. The choice is the dialog's file type, with the
// rows each would write, so that a long lesson's hundreds of megabytes are never a surprise.
struct CsvChoice {
    QString filter;
    std::vector<TrajectoryCsv::RunSpan> spans;
};

std::vector<CsvChoice> csvChoices(const std::vector<TrajectoryCsv::RunSpan>& spans)
{
    if (spans.size() <= 1)
        return {{FileCommands::tr("CSV table, %1 rows (*.csv)").arg(grouped(rowsOf(spans))), spans}};
    const std::vector<TrajectoryCsv::RunSpan> latest{spans.back()};
    return {
        {FileCommands::tr("CSV table, this run only: %1 rows (*.csv)").arg(grouped(rowsOf(latest))), latest},
        {FileCommands::tr("CSV table, all %1 runs since Reset: %2 rows (*.csv)")
             .arg(spans.size())
             .arg(grouped(rowsOf(spans))),
         spans}};
}

} // namespace

FileCommands::FileCommands(MainWndo& window, QMenu& file, QAction* before, QAction& copy)
    : QObject(&file),
      m_window(window)
{
    connect(insertCommand(file, before, QStringLiteral("SavePlotImage"), tr("Save Plot Image..."),
                          QKeySequence(Qt::CTRL | Qt::Key_S),
                          tr("Save the plot as a PNG picture (1x, 2x or 4x its pixels), an SVG "
                             "drawing or a PDF page")),
            &QAction::triggered, this, &FileCommands::savePlotImage);
    connect(insertCommand(file, before, QStringLiteral("ExportTrajectory"), tr("Export Trajectory..."),
                          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                          tr("Save the trajectory's steps as CSV (step, tau, r, phi, x, y); each "
                             "kept orbit goes into a file of its own beside it")),
            &QAction::triggered, this, &FileCommands::exportTrajectory);
    connect(insertCommand(file, before, QStringLiteral("ExportAnimation"), tr("Export Animation..."),
                          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E),
                          tr("Record the trajectory as it grew, the next steps or one orbit as a video "
                             "for slides: MP4, WebM or an animated GIF of the plot")),
            &QAction::triggered, this, &FileCommands::exportAnimation);
    connect(insertCommand(file, before, QStringLiteral("PrintPlot"), tr("Print..."),
                          QKeySequence(Qt::CTRL | Qt::Key_P),
                          tr("Print the plot on one page, with the run's parameters under it")),
            &QAction::triggered, this, &FileCommands::print);
    file.insertSeparator(before);
    copy.setStatusTip(tr("Copy the plot to the clipboard as a picture"));
    connect(&copy, &QAction::triggered, this, &FileCommands::copyPlot);
}

QAction* FileCommands::insertCommand(QMenu& file, QAction* before, const QString& name,
                                     const QString& caption, const QKeySequence& shortcut, const QString& tip)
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

// The runs are read when the dialog closes: a continuous run goes on while it is open, and the
// export writes the trajectory as it then stands (the counts the dialog showed are of when it
// opened). Tens of millions of rows take seconds: the export shows its progress and may be
// cancelled, and the run goes on meanwhile.
void FileCommands::exportTrajectory()
{
    QStringList filters;
    for (const CsvChoice& offered : csvChoices(m_window.record().spans()))
        filters << offered.filter;
    const std::optional<SaveChoice> choice = services().AskSaveFile(
        toUtf8(tr("Export Trajectory")), toUtf8(PlotFiles::proposed(QStringLiteral("orbit.csv"))),
        toUtf8(filters), toUtf8(filters.front()), ReplaceCheck::Caller);
    if (!choice)
        return;
    const std::vector<CsvChoice> now = csvChoices(m_window.record().spans());
    const bool everyRun = filters.size() > 1 && toQt(choice->filter) == filters.back();
    const std::vector<TrajectoryCsv::RunSpan>& spans = everyRun ? now.back().spans : now.front().spans;
    const std::vector<TrajectoryFile> files =
        trajectoryFiles(toQt(choice->path), spans, m_window.keptOrbits());
    // One question for every file the export would replace, or remove as left from an earlier one.
    const FilesInTheWay inTheWay = filesInTheWay(files);
    if (!inTheWay.empty() && !services().AskToReplace(toUtf8(replaceQuestion(inTheWay))))
        return;
    // The progress ends with the write: left alive, its dialog would show itself over the message.
    const Result<ExportEnd, QString> written = [&files] {
        const std::unique_ptr<Progress> progress =
            services().ShowProgress(toUtf8(tr("Exporting the trajectory...")), rowsOf(files));
        return writeTrajectoryFiles(files,
                                    [&progress](std::int64_t rows) { return progress->Advance(rows); });
    }();
    if (!written.ok()) {
        services().MsgBox(toUtf8(written.message()));
        return;
    }
    if (written.value() != ExportEnd::Complete)
        return;
    PlotFiles::remember(toQt(choice->path));
    QStringList kept;
    for (const QString& stale : inTheWay.stale)
        if (QFile file(stale); !file.remove())
            kept << QDir::toNativeSeparators(stale) + QStringLiteral(": ") + file.errorString();
    if (!kept.isEmpty())
        services().MsgBox(toUtf8(tr("The trajectory was exported, but these files of an earlier export "
                                    "could not be removed:\n%1")
                                     .arg(kept.join(QLatin1Char('\n')))));
}

// First the choices (what to record, the frame's size, rate, pace and trail), then the file:
// Cancel in either, in the progress, or a failure leaves no file, and an earlier one of the name
// as it was. The choices are remembered once taken, whether or not a file follows.
void FileCommands::exportAnimation()
{
    if (m_window.thePoints.empty()) {
        services().Beep(); // nothing stored since the last Reset
        return;
    }
    AnimationDialog dialog(AnimationChoice::remembered(), AnimationExport::factsOf(m_window), &m_window);
    const bool accepted = m_animationAnswer ? m_animationAnswer(dialog) : dialog.exec() == QDialog::Accepted;
    const AnimationReading reading = dialog.reading();
    if (!accepted || !reading.choice)
        return;
    reading.choice->remember();
    const QStringList filters{tr("MP4 video (*.mp4)"), tr("WebM video (*.webm)"), tr("Animated GIF (*.gif)")};
    const std::optional<SaveChoice> choice = services().AskSaveFile(
        toUtf8(tr("Export Animation")), toUtf8(PlotFiles::proposed(QStringLiteral("orbit.mp4"))),
        toUtf8(filters), toUtf8(filters.front()), ReplaceCheck::Dialog);
    if (!choice)
        return;
    std::string path = choice->path;
    if (!animationFormatOf(path))
        path += choice->filter == toUtf8(filters[1])   ? ".webm"
                : choice->filter == toUtf8(filters[2]) ? ".gif"
                                                       : ".mp4";
    if (AnimationExport::record(m_window, *reading.choice, path))
        PlotFiles::remember(toQt(path));
}

void FileCommands::print()
{
    m_window.MainGraph()->PrintGraph({}, describeRun(m_window.record().runStart(), m_window.sim().tau));
}

void FileCommands::copyPlot() { PlotFiles::copy(*m_window.MainGraph()); }
