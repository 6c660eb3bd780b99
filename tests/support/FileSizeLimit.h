#pragma once

#include <QProcess>
#include <csignal>
#include <sys/resource.h>

// A full disk without root or a mount: with the soft file-size limit at bytes, every write past
// that offset fails with EFBIG ("File too large"), as a write to a full disk fails with ENOSPC.
// SIGXFSZ, which would otherwise end the process, is ignored, so the writer sees the failure as
// a return value and must handle it.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        apply(bytes);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // The same limit for a child process only, set between its fork and its exec.
    static void applyTo(QProcess& process, rlim_t bytes)
    {
        process.setChildProcessModifier([bytes] {
            std::signal(SIGXFSZ, SIG_IGN); // stays ignored across exec
            apply(bytes);
        });
    }

private:
    static void apply(rlim_t bytes)
    {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    rlimit m_saved{};
    void (*m_savedHandler)(int) = SIG_DFL;
};
