#pragma once

#include "io/Result.h"

#include <QSaveFile>
#include <QString>

// A file written whole or not at all: it is written beside its place under another name and
// takes the file's place only once every byte has reached the disk, so a failure leaves an older
// file as it was and no partial file behind.
//
// QSaveFile alone lets two failures through on a full disk: a write that the system takes only
// in part is not an error to it, and a failure of its final flush still renames the truncated
// file into place. Here every write is checked as it happens and the rest is flushed before the
// commit; the first failure's system reason ("No space left on device") is kept for the message.
class WholeFile : public QSaveFile {
public:
    explicit WholeFile(const QString& path) : QSaveFile(path) {}

    // Opens the file for writing; fails with the system's reason when it cannot be made.
    Result<void, QString> open();

    // Why the file is not (or will not be) whole: the first failed write's reason; empty while
    // every write has succeeded.
    QString reason() const { return m_reason; }

    // Flushes what is still buffered; fails with reason() when anything failed to reach the
    // disk. For several files that must all take their places or none.
    Result<void, QString> flushWhole();

    // Puts the file in its place if everything was written; otherwise removes it, and fails with
    // the reason.
    Result<void, QString> commitWhole();

    // Removes what was written; the old file stays.
    void discard() { cancelWriting(); }

protected:
    qint64 writeData(const char* data, qint64 length) override;

private:
    void noteFailure();

    QString m_reason;
};
