#pragma once

#include <QByteArray>
#include <QProcess>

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
