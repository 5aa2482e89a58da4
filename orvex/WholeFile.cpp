#include "WholeFile.h"

#include "TemporaryName.h"
#include "WholeFileFaults.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace orvex {

namespace {

constexpr int kNameAttempts = 100;

std::string Failure(const std::string& path, const char* why)
{
    return "cannot write " + path + ": " + why;
}

// The folder with its slash, empty for a name in the working folder.
std::string FolderOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A file of a fresh hidden name beside target, no longer than target's
// name, made with the mode the umask gives new files; its name in temporary.
int CreateBeside(const std::string& target, std::string& temporary)
{
    static std::atomic<std::uint32_t> counter{0};
    const std::size_t nameLength = NameOf(target).size();
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        temporary = FolderOf(target) +
                    TemporaryName(nameLength, static_cast<std::uint32_t>(getpid()), counter++);
        const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool WriteAll(int fd, const unsigned char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// A file system may report a failed write only when the file is closed.
bool Close(int fd)
{
    if (close(fd) != 0)
        return false;
    if (!FileFaults().close)
        return true;
    errno = EIO;
    return false;
}

// Everything up to the rename; errno tells why when it fails.
bool FillAndClose(int fd, const std::vector<unsigned char>& bytes, const struct stat* replaced)
{
    bool done = WriteAll(fd, bytes.data(), bytes.size());
    if (done && replaced)
        done = fchmod(fd, replaced->st_mode & 07777) == 0;
    // A full disk may show only when the data reaches it.
    if (done)
        done = fsync(fd) == 0;
    const int error = errno;
    const bool closed = Close(fd);
    if (!done)
        errno = error;
    return done && closed;
}

// The file a link names, so that the link stays one.
std::string Target(const std::string& path)
{
    char* real = realpath(path.c_str(), nullptr);
    if (!real)
        return path;
    std::string target = real;
    std::free(real);
    return target;
}

}  // namespace

bool WriteWholeFile(const std::string& path, const std::vector<unsigned char>& bytes,
                    std::string& reason)
{
    struct stat existing {};
    const bool exists = stat(path.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode)) {
        reason = Failure(path, "not a regular file");
        return false;
    }
    const std::string target = exists ? Target(path) : path;
    std::string temporary;
    const int fd = CreateBeside(target, temporary);
    if (fd < 0) {
        reason = Failure(path, std::strerror(errno));
        return false;
    }
    if (!FillAndClose(fd, bytes, exists ? &existing : nullptr) ||
        rename(temporary.c_str(), target.c_str()) != 0) {
        reason = Failure(path, std::strerror(errno));
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace orvex
