#include "FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>

namespace orvex {

namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

// Reads up to size bytes; a file that shrank meanwhile gives fewer.
bool ReadUpTo(int fd, std::uint8_t* data, std::size_t size, std::size_t& got)
{
    got = 0;
    while (got < size) {
        const ssize_t n = read(fd, data + got, size - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

bool ReadRegularFile(const std::string& fileName, FileBytes& bytes)
{
    // O_NONBLOCK keeps the open of a pipe without a writer from waiting; the
    // type is checked on the opened file, so it cannot change under us.
    FileDescriptor file(open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.Get() < 0)
        return false;
    struct stat status {};
    if (fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size < 0)
        return false;
    const auto size = static_cast<std::size_t>(status.st_size);
    std::unique_ptr<std::uint8_t[]> data(new (std::nothrow) std::uint8_t[size]);
    if (!data)
        return false;
    std::size_t got = 0;
    if (!ReadUpTo(file.Get(), data.get(), size, got))
        return false;
    bytes.data = std::move(data);
    bytes.size = got;
    return true;
}

}  // namespace orvex
