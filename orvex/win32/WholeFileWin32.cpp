// Files that appear whole or not at all, on Windows: a new file beside the
// target, flushed, then moved over it in one step.
#include "WholeFile.h"

#include "NativePath.h"
#include "TemporaryName.h"
#include "WholeFileFaults.h"
#include "Win32Handle.h"

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>

namespace orvex {

namespace {

constexpr int kNameAttempts = 100;

std::string Failure(const std::string& path, const char* why)
{
    return "cannot write " + path + ": " + why;
}

// A short English text for a system error code.
const char* WhyFailed(DWORD error)
{
    switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return "No space left on device";
    case ERROR_ACCESS_DENIED: return "Permission denied";
    case ERROR_PATH_NOT_FOUND:
    case ERROR_FILE_NOT_FOUND: return "No such file or directory";
    case ERROR_SHARING_VIOLATION: return "the file is in use";
    case ERROR_IO_DEVICE: return "Input/output error";
    default: return "the system refused the write";
    }
}

// A new file of a fresh hidden name beside target, no longer than
// target's name; its name in temporary.
HANDLE CreateBeside(const std::filesystem::path& target, std::filesystem::path& temporary)
{
    static std::atomic<std::uint32_t> counter{0};
    const std::size_t nameLength = target.filename().wstring().size();
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        temporary = target;
        temporary.replace_filename(TemporaryName(nameLength, GetCurrentProcessId(), counter++));
        const HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_HIDDEN, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS)
            return file;
    }
    return INVALID_HANDLE_VALUE;
}

// WriteFile takes at most 4 GiB - 1 a call.
bool WriteAll(HANDLE file, const unsigned char* data, std::size_t size)
{
    while (size > 0) {
        const DWORD piece = size > 0x40000000u ? 0x40000000u : static_cast<DWORD>(size);
        DWORD written = 0;
        if (!WriteFile(file, data, piece, &written, nullptr))
            return false;
        data += written;
        size -= written;
    }
    return true;
}

// A file system may report a failed write only when the file is closed.
bool Close(Win32Handle& file)
{
    if (!file.Close())
        return false;
    if (!FileFaults().close)
        return true;
    SetLastError(ERROR_IO_DEVICE);
    return false;
}

}  // namespace

bool WriteWholeFile(const std::string& path, const std::vector<unsigned char>& bytes,
                    std::string& reason)
{
    std::filesystem::path target;
    std::string refusal;
    if (!NativePath(path, target, refusal)) {
        reason = Failure(path, refusal.c_str());
        return false;
    }
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        reason = Failure(path, "not a regular file");
        return false;
    }
    std::filesystem::path temporary;
    Win32Handle file(CreateBeside(target, temporary));
    if (!file.Valid()) {
        reason = Failure(path, WhyFailed(GetLastError()));
        return false;
    }
    // A full disk may show only when the data reaches it.
    bool done = WriteAll(file.Get(), bytes.data(), bytes.size()) && FlushFileBuffers(file.Get());
    DWORD error = done ? ERROR_SUCCESS : GetLastError();
    if (!Close(file) && done) {
        done = false;
        error = GetLastError();
    }
    // The new file takes the old one's place in one step, or not at all.
    if (done && !MoveFileExW(temporary.c_str(), target.c_str(),
                             MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        done = false;
        error = GetLastError();
    }
    if (!done) {
        reason = Failure(path, WhyFailed(error));
        DeleteFileW(temporary.c_str());
        return false;
    }
    // The temporary file was hidden; the target has the old file's
    // attributes, or a new file's.
    SetFileAttributesW(target.c_str(),
                       attributes != INVALID_FILE_ATTRIBUTES ? attributes : FILE_ATTRIBUTE_NORMAL);
    return true;
}

}  // namespace orvex
