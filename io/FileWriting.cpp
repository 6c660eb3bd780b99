#include "io/FileWriting.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

Failure<std::string> systemFailure() { return Failure{std::string(std::strerror(errno))}; }

// The file a name stands for: the target of a link, so that the link stays a link.
std::string resolved(const std::string& path)
{
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
        return path;
    char target[PATH_MAX];
    return ::realpath(path.c_str(), target) ? std::string(target) : path;
}

// A new file beside path, open for writing, with the permissions the named file has or a new
// one would get.
struct Beside {
    std::string name;
    int fd = -1;

    explicit Beside(const std::string& path) : name(path + ".XXXXXX")
    {
        struct stat status {};
        const bool exists = ::stat(path.c_str(), &status) == 0;
        if (exists && S_ISDIR(status.st_mode)) {
            errno = EISDIR;
            return;
        }
        fd = ::mkstemp(name.data());
        if (fd < 0)
            return;
        mode_t mode = 0;
        if (exists) {
            mode = status.st_mode & 07777;
        } else {
            const mode_t mask = ::umask(0);
            ::umask(mask);
            mode = 0666 & ~mask;
        }
        ::fchmod(fd, mode);
    }
    Beside(const Beside&) = delete;
    Beside& operator=(const Beside&) = delete;
    ~Beside()
    {
        if (fd >= 0) {
            ::close(fd);
            ::unlink(name.c_str());
        }
    }

    Result<void> write(std::string_view contents)
    {
        while (!contents.empty()) {
            const ssize_t written = ::write(fd, contents.data(), contents.size());
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return systemFailure();
            contents.remove_prefix(std::size_t(written));
        }
        return {};
    }

    // Onto the disk, closed and in path's place; on a failure the new file is removed.
    Result<void> commit(const std::string& path)
    {
        int error = ::fsync(fd) != 0 ? errno : 0;
        if (::close(fd) != 0 && error == 0)
            error = errno;
        fd = -1;
        if (error == 0 && ::rename(name.c_str(), path.c_str()) != 0)
            error = errno;
        if (error == 0)
            return {};
        ::unlink(name.c_str());
        return Failure{std::string(std::strerror(error))};
    }
};

} // namespace

Result<void> writeFileWhole(const std::string& path, std::string_view contents)
{
    const std::string target = resolved(path);
    Beside file(target);
    if (file.fd < 0)
        return systemFailure();
    if (Result<void> written = file.write(contents); !written.ok())
        return written;
    return file.commit(target);
}

Result<void> checkWritable(const std::string& path)
{
    const Beside file(resolved(path));
    if (file.fd < 0)
        return systemFailure();
    return {};
}
