/*
 * Turns a chosen path and the runs to export into a list of files, finds the existing files that
 * list would replace or leave stale, words the question about them, and writes the list. The first
 * file holds the current trajectory and the file at index n holds kept orbit n; both the naming
 * and the search for stale files rest on that order. Writing goes in two passes: each file is
 * written and flushed under its temporary name, then all are committed in turn.
 */
#include "window/TrajectoryFiles.h"

#include "gui/WholeFile.h"
#include "session/KeptOrbits.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <memory>

namespace {

// A chosen path as the export names its files: base.suffix, base-kept1.suffix, ...
struct ExportNames {
    QString base;
    QString suffix;

    explicit ExportNames(const QString& path)
    {
        const QFileInfo chosen(path);
        suffix = chosen.suffix().isEmpty() ? QStringLiteral("csv") : chosen.suffix();
        // The suffix goes with its dot: "run.csv" loses 3 + 1 characters and leaves "run". Only
        // what follows the last dot is a suffix, so "a.b.csv" has the base "a.b".
        base = chosen.suffix().isEmpty() ? path : path.chopped(suffix.size() + 1);
    }
    QString current() const { return base + QLatin1Char('.') + suffix; }
    QString kept(qsizetype number) const
    {
        return QStringLiteral("%1-kept%2.%3").arg(base).arg(number).arg(suffix);
    }
};

} // namespace

std::vector<TrajectoryFile> trajectoryFiles(const QString& path,
                                            const std::vector<TrajectoryCsv::RunSpan>& current,
                                            const KeptOrbits& kept)
{
    const ExportNames names(path);
    std::vector<TrajectoryFile> files{{names.current(), current}};
    // The list already holds the current trajectory, so its size is 1 at the first kept orbit and
    // names it -kept1, the next -kept2.
    for (const KeptOrbits::Orbit& orbit : kept.orbits())
        files.push_back({names.kept(qsizetype(files.size())), orbit.spans});
    return files;
}

FilesInTheWay filesInTheWay(const std::vector<TrajectoryFile>& files)
{
    FilesInTheWay inTheWay;
    for (const TrajectoryFile& file : files)
        if (QFileInfo::exists(file.path))
            inTheWay.replaced << file.path;
    // The list must not be empty: base and suffix are taken back from its first path.
    const ExportNames names(files.front().path);
    const QFileInfo base(names.base);
    // The wildcard below also lets through names such as run-kept2-old.csv or run-kept02.csv; this
    // pattern accepts only a number without leading zeros. Both parts are escaped so that a dot in
    // them matches only a dot.
    const QRegularExpression keptName(
        QStringLiteral("^%1-kept([1-9][0-9]*)\\.%2$")
            .arg(QRegularExpression::escape(base.fileName()), QRegularExpression::escape(names.suffix)));
    const QStringList beside = base.dir().entryList(
        {base.fileName() + QStringLiteral("-kept*.") + names.suffix}, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& name : beside) {
        const QRegularExpressionMatch match = keptName.match(name);
        bool whole = false;
        const qulonglong number = match.captured(1).toULongLong(&whole);
        // With two kept orbits the list has 3 files: kept1 and kept2 belong to this export, kept3
        // and above are stale. Digits too many for the conversion make a number beyond the list as
        // well, so they count as stale.
        if (match.hasMatch() && (!whole || number >= files.size()))
            inTheWay.stale << base.dir().filePath(name);
    }
    return inTheWay;
}

QString replaceQuestion(const FilesInTheWay& inTheWay)
{
    const auto names = [](const QStringList& paths) {
        QStringList listed;
        for (const QString& path : paths)
            listed << QStringLiteral("    ") + QFileInfo(path).fileName();
        return listed.join(QLatin1Char('\n'));
    };
    QStringList parts;
    if (!inTheWay.replaced.isEmpty())
        parts << QObject::tr("The export replaces:") + QLatin1Char('\n') + names(inTheWay.replaced);
    if (!inTheWay.stale.isEmpty())
        parts << QObject::tr("An earlier export with more kept orbits left these beside them; they "
                             "are removed:")
                     + QLatin1Char('\n') + names(inTheWay.stale);
    // Both lists name files of one folder, so the first entry of either gives it. At least one
    // list must hold a name, since stale.front() is read when nothing is replaced.
    const QString folder = QDir::toNativeSeparators(
        QFileInfo(inTheWay.replaced.isEmpty() ? inTheWay.stale.front() : inTheWay.replaced.front())
            .absolutePath());
    return QObject::tr("Replace the files of an earlier export in %1?").arg(folder) + QStringLiteral("\n\n")
           + parts.join(QStringLiteral("\n\n"));
}

std::int64_t rowsOf(const std::vector<TrajectoryCsv::RunSpan>& spans)
{
    std::int64_t rows = 0;
    for (const TrajectoryCsv::RunSpan& span : spans)
        rows += span.count;
    return rows;
}

std::int64_t rowsOf(const std::vector<TrajectoryFile>& files)
{
    std::int64_t rows = 0;
    for (const TrajectoryFile& file : files)
        rows += rowsOf(file.spans);
    return rows;
}

namespace {
Failure<QString> failure(const QString& path, const QString& reason)
{
    // The reason is the system's, in the language it speaks to the user.
    return {QCoreApplication::translate("TrajectoryFiles", "The trajectory could not be saved as %1: %2.")
                .arg(QDir::toNativeSeparators(path), reason)};
}
} // namespace

Result<ExportEnd, QString> writeTrajectoryFiles(const std::vector<TrajectoryFile>& files,
                                                const TrajectoryCsv::Progress& progress)
{
    // Every file is flushed whole before any takes its place; destroyed uncommitted, each takes
    // its temporary file with it.
    std::vector<std::unique_ptr<WholeFile>> written;
    std::int64_t rowsBefore = 0; // in the files already written
    bool stopped = false;
    // Adds the rows of the finished files, so the caller sees one running total: after a file of
    // 100 rows, row 20 of the next is reported as 120. The refusal is kept in stopped to tell a
    // stop from a failed write further down.
    const TrajectoryCsv::Progress overall = [&](std::int64_t rows) {
        stopped = !progress(rowsBefore + rows);
        return !stopped;
    };
    for (const TrajectoryFile& file : files) {
        auto out = std::make_unique<WholeFile>(file.path);
        const auto sink = [&out](std::string_view text) {
            // A write that takes only some of the bytes counts as failed.
            return out->write(text.data(), qint64(text.size())) == qint64(text.size());
        };
        // The wrapper calls progress, so it is handed on only when there is one to call.
        if (!out->open().ok() || !TrajectoryCsv::write(file.spans, sink, progress ? overall : nullptr)
            || !out->flushWhole().ok()) {
            out->discard();
            if (stopped)
                return ExportEnd::Stopped;
            return failure(file.path, out->reason());
        }
        written.push_back(std::move(out));
        rowsBefore += rowsOf(file.spans);
    }
    for (const std::unique_ptr<WholeFile>& out : written)
        if (const Result<void, QString> committed = out->commitWhole(); !committed.ok())
            return failure(out->fileName(), committed.message());
    return ExportEnd::Complete;
}
