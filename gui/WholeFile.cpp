/*
 * Remembers in m_reason the first failure of opening, writing or flushing, which from then on
 * makes flushWhole() and commitWhole() fail. Writes note it as they happen, and the commit goes
 * ahead only after a clean flush.
 */
#include "gui/WholeFile.h"

#include <cerrno>
#include <cstring>

Result<void, QString> WholeFile::open()
{
    if (QSaveFile::open(QIODevice::WriteOnly))
        return {};
    // Kept, so that flushWhole() also fails after a failed open.
    m_reason = errorString();
    return Failure{m_reason};
}

// The system's reason is read at once, before anything else can change errno.
void WholeFile::noteFailure()
{
    if (!m_reason.isEmpty())
        return;
    const int error = errno;
    m_reason = error != 0 ? QString::fromLocal8Bit(std::strerror(error))
                          : QStringLiteral("the file could not be written in full");
}

qint64 WholeFile::writeData(const char* data, qint64 length)
{
    // A short write may set no errno; clearing it keeps a stale error from being named as the
    // cause.
    errno = 0;
    const qint64 written = QSaveFile::writeData(data, length);
    if (written != length)
        noteFailure();
    return written;
}

Result<void, QString> WholeFile::flushWhole()
{
    if (m_reason.isEmpty()) {
        errno = 0;
        if (!flush())
            noteFailure();
    }
    if (m_reason.isEmpty() && error() != QFileDevice::NoError)
        m_reason = errorString();
    if (!m_reason.isEmpty())
        return Failure{m_reason};
    return {};
}

Result<void, QString> WholeFile::commitWhole()
{
    // Flushing comes first because a failure found here can still cancel the file.
    if (Result<void, QString> flushed = flushWhole(); !flushed.ok()) {
        cancelWriting();
        return flushed;
    }
    if (!commit())
        return Failure{errorString()};
    return {};
}
