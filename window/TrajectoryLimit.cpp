/*
 * Works out how many trajectory points may be held and words the note for a run stopped there. A
 * valid setting wins; otherwise the smaller of physical memory and address space limit is shared
 * out. Both memory queries answer 0 when they have no figure, so 0 must not be compared as a size.
 */
#include "window/TrajectoryLimit.h"

#include <QCoreApplication>
#include <QSettings>
#include <algorithm>
#include <sys/resource.h>
#include <unistd.h>

namespace TrajectoryLimit {

namespace {

std::size_t physicalBytes()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0)
        return 0;
    return static_cast<std::size_t>(pages) * static_cast<std::size_t>(pageSize);
}

// The address space the process may take, or 0 when unlimited.
std::size_t addressSpaceBytes()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return 0;
    return static_cast<std::size_t>(limit.rlim_cur);
}

// Digits in groups of three, as a class reads a large count aloud: "71 000 000".
QString grouped(std::size_t number)
{
    QString digits = QString::number(number);
    // Works from the right, so an inserted space does not shift the places still to come: 1234567
    // gets one at 4, then at 1. Stopping at 0 keeps 123 free of a leading space.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(' '));
    return digits;
}

} // namespace

std::size_t defaultPoints()
{
    // A machine that tells nothing gets room for a long lesson's run: 2 GB.
    constexpr std::size_t unknownBytes = std::size_t(1) << 31;
    std::size_t bytes = physicalBytes();
    if (const std::size_t space = addressSpaceBytes(); space != 0)
        bytes = bytes == 0 ? space : std::min(bytes, space);
    if (bytes == 0)
        bytes = unknownBytes;
    // 8 GiB gives 8589934592 / 4 / 17 = 126322567 points; however little memory there is, the
    // result is at least 2.
    return std::max<std::size_t>(bytes / 4 / bytesPerPoint, 2);
}

std::size_t fromSettings()
{
    bool whole = false;
    const qulonglong points = QSettings().value(QLatin1String(settingsKey)).toULongLong(&whole);
    return whole && points > 0 ? static_cast<std::size_t>(points) : defaultPoints();
}

QString note(std::size_t points, std::size_t kept)
{
    if (kept == 0)
        return QCoreApplication::translate("TrajectoryLimit",
                                           "Trajectory memory limit reached: %1 points. Reset to go on.")
            .arg(grouped(points));
    return QCoreApplication::translate(
               "TrajectoryLimit", "Trajectory memory limit reached: %1 points, %2 of them in kept orbits. "
                                  "Reset or Clear Kept Orbits to go on.")
        .arg(grouped(points), grouped(kept));
}

} // namespace TrajectoryLimit
