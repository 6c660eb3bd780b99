#pragma once

#include "sim/TrajectoryCsv.h"

#include <QString>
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

// Writes every file, each beside its place under another name, and puts them in place only when
// all are complete: a failure leaves no new file behind. Returns an empty text, or the message
// for the user.
QString writeTrajectoryFiles(const std::vector<TrajectoryFile>& files);
