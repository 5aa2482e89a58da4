#include "FileBytes.h"

#include <fcntl.h>
#include <sys/mman.h>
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
    int Take()
    {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

// The size of the regular file behind fd; false for any other kind.
bool RegularFileSize(int fd, std::size_t& size)
{
    struct stat status {};
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size < 0)
        return false;
    size = static_cast<std::size_t>(status.st_size);
    return true;
}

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

FileBytes::~FileBytes()
{
    Release();
}

void FileBytes::Release()
{
    guard_.Stop();
    if (mapped_)
        munmap(const_cast<std::uint8_t*>(data_), size_);
    if (mappedFile_ >= 0)
        close(mappedFile_);
    mappedFile_ = -1;
    copy_.reset();
    mapped_ = false;
    outOfMemory_ = false;
    data_ = nullptr;
    size_ = 0;
}

bool FileBytes::ReadWhole(int fd, std::size_t size)
{
    copy_.reset(new (std::nothrow) std::uint8_t[size]);
    outOfMemory_ = !copy_;
    if (!copy_ || !ReadUpTo(fd, copy_.get(), size, size_)) {
        copy_.reset();
        size_ = 0;
        return false;
    }
    data_ = copy_.get();
    return true;
}

bool FileBytes::Open(const std::string& fileName)
{
    Release();
    // O_NONBLOCK keeps the open of a pipe without a writer from waiting; the
    // type is checked on the opened file, so it cannot change under us.
    FileDescriptor file(open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    std::size_t size = 0;
    if (file.Get() < 0 || !RegularFileSize(file.Get(), size))
        return false;
    // An empty file has no pages to map; it is an empty view.
    if (size == 0)
        return true;
    // ENODEV: a file system without mappings; ENOMEM: no room for one more
    // mapping, or not in the address space's limit, which a buffer of the
    // file's size may still fit.
    void* mapping = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file.Get(), 0);
    if (mapping == MAP_FAILED)
        return (errno == ENODEV || errno == ENOMEM) && ReadWhole(file.Get(), size);
    // The one risk a mapping adds: another program cutting the file short
    // while it is decoded. The guard turns that into lost pages; where it
    // cannot be given, the file is read.
    if (!guard_.Watch(mapping, size)) {
        munmap(mapping, size);
        return ReadWhole(file.Get(), size);
    }
    // Readers walk their files from the front; a longer read-ahead helps
    // a file that is not in the page cache yet.
    madvise(mapping, size, MADV_SEQUENTIAL);
    data_ = static_cast<const std::uint8_t*>(mapping);
    size_ = size;
    mapped_ = true;
    mappedFile_ = file.Take();
    return true;
}

// A cut inside the last page loses no page, but the file's size shows it.
bool FileBytes::Shortened() const
{
    if (!mapped_)
        return false;
    std::size_t now = 0;
    return guard_.PagesLost() || !RegularFileSize(mappedFile_, now) || now < size_;
}

}  // namespace orvex
