// A handle that CreateFileW or CreateFileMappingW opened, closed once: by
// Close, which tells whether the system closed it, or else on destruction.
#pragma once

#include <windows.h>

namespace orvex {

class Win32Handle {
public:
    explicit Win32Handle(HANDLE handle) : handle_(handle) {}
    ~Win32Handle() { Close(); }
    Win32Handle(const Win32Handle&) = delete;
    Win32Handle& operator=(const Win32Handle&) = delete;

    // CreateFileW fails with INVALID_HANDLE_VALUE, CreateFileMappingW with null.
    bool Valid() const { return handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return handle_; }
    bool Close()
    {
        const bool closed = !Valid() || CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
        return closed;
    }

private:
    HANDLE handle_;
};

}  // namespace orvex
