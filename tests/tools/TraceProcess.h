#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <cstdlib>
#include <vector>

// What a run of the trace tool left: its exit status (-1 when it did not end by itself within
// two minutes) and everything it wrote.
struct TraceResult {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Waits for a started run of the tool and collects what it left.
inline TraceResult finished(QProcess& process)
{
    TraceResult result;
    if (!process.waitForFinished(120'000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

// A run of the tool under test (QUILLON_TRACE_PATH, set by the build) with these arguments.
inline TraceResult trace(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(QUILLON_TRACE_PATH), arguments);
    return finished(process);
}

// The data rows below the header, each as its six numbers.
inline std::vector<std::vector<double>> rowsOf(const QByteArray& csv)
{
    std::vector<std::vector<double>> rows;
    const QList<QByteArray> lines = csv.split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (lines[i].isEmpty())
            continue;
        std::vector<double> row;
        for (const QByteArray& field : lines[i].split(','))
            row.push_back(std::strtod(field.constData(), nullptr)); // correctly rounded
        rows.push_back(row);
    }
    return rows;
}
