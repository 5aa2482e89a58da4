/*
 * Turns a shell drop into one WM_DROPFILES message, reading paths and drop point out of the handle
 * before freeing it.
 */
#include "DroppedFiles.h"

#include "Utf16.h"

namespace orvex {

namespace {

// Far more than any path Windows makes; a longer name is left out rather
// than cut short.
constexpr UINT kLongestPath = 32768;

std::string DroppedPath(HDROP drop, UINT index)
{
    const UINT length = DragQueryFileW(drop, index, nullptr, 0);
    if (length == 0 || length >= kLongestPath)
        return {};
    // The length excludes the terminating null that the second call also writes: a path of 8 units
    // needs a buffer of 9, then cut back to 8.
    std::wstring path(length + 1, L'\0');
    const UINT got = DragQueryFileW(drop, index, path.data(), length + 1);
    path.resize(got);
    return Narrow(path);
}

}  // namespace

void AcceptDroppedFiles(::HWND hwnd) { DragAcceptFiles(hwnd, TRUE); }

void DeliverDroppedFiles(HWND window, HDROP drop)
{
    TDropFiles files;
    const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        std::string path = DroppedPath(drop, i);
        if (!path.empty())
            files.Files.push_back(std::move(path));
    }
    POINT point{};
    DragQueryPoint(drop, &point);
    files.X = point.x;
    files.Y = point.y;
    DragFinish(drop);
    // The message points at a local, valid only until this function returns; a drop with no usable
    // path sends nothing.
    if (!files.Files.empty())
        DeliverMessage(window, WM_DROPFILES, reinterpret_cast<WPARAM>(&files), 0);
}

}  // namespace orvex
