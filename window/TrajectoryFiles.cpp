#include "window/TrajectoryFiles.h"

#include "gui/WholeFile.h"
#include "window/KeptOrbits.h"

#include <QDir>
#include <QFileInfo>
#include <memory>

std::vector<TrajectoryFile> trajectoryFiles(const QString& path,
                                            const std::vector<TrajectoryCsv::RunSpan>& current,
                                            const KeptOrbits& kept)
{
    const QFileInfo chosen(path);
    const QString suffix = chosen.suffix().isEmpty() ? QStringLiteral("csv") : chosen.suffix();
    const QString base = chosen.suffix().isEmpty() ? path : path.chopped(suffix.size() + 1);
    std::vector<TrajectoryFile> files{{base + QLatin1Char('.') + suffix, current}};
    int number = 0;
    for (const KeptOrbits::Orbit& orbit : kept.orbits())
        files.push_back({QStringLiteral("%1-kept%2.%3").arg(base).arg(++number).arg(suffix), orbit.spans});
    return files;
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
    return {QStringLiteral("The trajectory could not be saved as %1: %2.")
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
    const TrajectoryCsv::Progress overall = [&](std::int64_t rows) {
        stopped = !progress(rowsBefore + rows);
        return !stopped;
    };
    for (const TrajectoryFile& file : files) {
        auto out = std::make_unique<WholeFile>(file.path);
        const auto sink = [&out](std::string_view text) {
            return out->write(text.data(), qint64(text.size())) == qint64(text.size());
        };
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
