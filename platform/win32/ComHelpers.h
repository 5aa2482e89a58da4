// COM references and COM on the calling thread, for the code that reaches
// the Windows Imaging Component.
#pragma once

#include <windows.h>

#include <objbase.h>

namespace orvex {

// Holds one COM reference and releases it.
template <typename T>
class ComRef {
public:
    ComRef() = default;
    ~ComRef()
    {
        if (object_)
            object_->Release();
    }
    ComRef(const ComRef&) = delete;
    ComRef& operator=(const ComRef&) = delete;

    T* operator->() const { return object_; }
    T* Get() const { return object_; }
    T** Out() { return &object_; }
    void** OutVoid() { return reinterpret_cast<void**>(&object_); }

private:
    T* object_ = nullptr;
};

// COM on the calling thread for the length of one call. A thread that
// already has COM in another apartment model can use it as it is.
class ComOnThisThread {
public:
    ComOnThisThread()
        : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE))
    {
    }
    ~ComOnThisThread()
    {
        if (SUCCEEDED(result_))
            CoUninitialize();
    }
    ComOnThisThread(const ComOnThisThread&) = delete;
    ComOnThisThread& operator=(const ComOnThisThread&) = delete;

    bool Usable() const { return SUCCEEDED(result_) || result_ == RPC_E_CHANGED_MODE; }

private:
    HRESULT result_;
};

}  // namespace orvex
