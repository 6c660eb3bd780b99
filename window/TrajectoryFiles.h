#pragma once

#include "io/Result.h"
#include "io/TrajectoryCsv.h"

#include <QString>
#include <QStringList>
#include <vector>

class KeptOrbits;

// The CSV files of an export: the current trajectory in the file the user named and each kept
// orbit in its own file beside it, name-kept1.csv for the oldest (the legend's first line) and
// on; each file in the trace tool's format, so any script that reads one reads them all.
struct TrajectoryFile {
    QString path;
    std::vector<TrajectoryCsv::RunSpan> spans;
};

// The files for a chosen path; a name without a suffix gets ".csv".
std::vector<TrajectoryFile> trajectoryFiles(const QString& path,
                                            const std::vector<TrajectoryCsv::RunSpan>& current,
                                            const KeptOrbits& kept);

// What an export into files would do to files already there: the ones it replaces, and those
// an earlier export with more kept orbits left beside them (name-kept3.csv when now two are
// kept), which would look like part of the new export and so are removed with it.
struct FilesInTheWay {
    QStringList replaced;
    QStringList stale;

    bool empty() const { return replaced.isEmpty() && stale.isEmpty(); }
};
FilesInTheWay filesInTheWay(const std::vector<TrajectoryFile>& files);

// The one question an export asks before it replaces or removes files, naming each of them.
QString replaceQuestion(const FilesInTheWay& inTheWay);

// The rows the spans make, and those of all the files together.
std::int64_t rowsOf(const std::vector<TrajectoryCsv::RunSpan>& spans);
std::int64_t rowsOf(const std::vector<TrajectoryFile>& files);

// How an export that did not fail ended.
enum class ExportEnd {
    Complete, // every file in its place
    Stopped,  // progress said stop: every file as it was
};

// Writes every file, each beside its place under another name, and puts them in place only when
// all are complete: a failure, or progress saying stop, leaves no new file behind. Progress is
// told the rows written of all the files together. A failure's message is for the user.
Result<ExportEnd, QString> writeTrajectoryFiles(const std::vector<TrajectoryFile>& files,
                                                const TrajectoryCsv::Progress& progress = {});
