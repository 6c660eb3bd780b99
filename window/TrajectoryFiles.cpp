#include "window/TrajectoryFiles.h"

#include "window/KeptOrbits.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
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
        files.push_back({QStringLiteral("%1-kept%2.%3").arg(base).arg(++number).arg(suffix),
                         orbit.spans});
    return files;
}

namespace {
QString failure(const QString& path, const QString& reason)
{
    return QStringLiteral("The trajectory could not be saved as %1: %2.")
        .arg(QDir::toNativeSeparators(path), reason);
}
} // namespace

QString writeTrajectoryFiles(const std::vector<TrajectoryFile>& files)
{
    std::vector<std::unique_ptr<QSaveFile>> written;
    for (const TrajectoryFile& file : files) {
        auto out = std::make_unique<QSaveFile>(file.path);
        const auto sink = [&out](std::string_view text) {
            return out->write(text.data(), qint64(text.size())) == qint64(text.size());
        };
        if (!out->open(QIODevice::WriteOnly) || !TrajectoryCsv::write(file.spans, sink)
            || !out->flush()) {
            const QString reason = out->errorString();
            out->cancelWriting();
            // Destroyed unfinished, each takes its temporary file with it.
            return failure(file.path, reason);
        }
        written.push_back(std::move(out));
    }
    for (const std::unique_ptr<QSaveFile>& out : written)
        if (!out->commit())
            return failure(out->fileName(), out->errorString());
    return {};
}
