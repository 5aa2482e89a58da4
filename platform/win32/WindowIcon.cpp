// The window's icon: a 32-bit colour bitmap with its alpha and an empty
// mask (CreateIconIndirect), sent as both the big and the small icon.
#include "NativeWindow.h"

namespace orvex {

namespace {

// A top-down DIB section of BGRA pixels from RGBA ones.
HBITMAP ColourBitmap(int width, int height, const std::uint32_t* pixels)
{
    BITMAPV5HEADER header{};
    header.bV5Size = sizeof header;
    header.bV5Width = width;
    // The negative height puts the first row at the top, so the source rows are copied in order
    // without flipping.
    header.bV5Height = -height;
    header.bV5Planes = 1;
    header.bV5BitCount = 32;
    header.bV5Compression = BI_BITFIELDS;
    // On little-endian Windows these masks place blue first in memory, then green, red and alpha;
    // the copy loop below has to write the same order.
    header.bV5RedMask = 0x00FF0000;
    header.bV5GreenMask = 0x0000FF00;
    header.bV5BlueMask = 0x000000FF;
    header.bV5AlphaMask = 0xFF000000;
    void* bits = nullptr;
    ::HDC screen = ::GetDC(nullptr);
    HBITMAP bitmap = CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits, nullptr, 0);
    ReleaseDC(nullptr, screen);
    if (!bitmap)
        return nullptr;
    const auto* source = reinterpret_cast<const unsigned char*>(pixels);
    auto* target = static_cast<unsigned char*>(bits);
    // Rows of 32-bit pixels need no padding, so one flat index covers the bitmap: 16 by 16 gives
    // 256 pixels.
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    for (std::size_t i = 0; i < count; ++i) {
        // Red and blue change places: source bytes 10, 20, 30, 255 are stored as 30, 20, 10, 255.
        target[4 * i + 0] = source[4 * i + 2];
        target[4 * i + 1] = source[4 * i + 1];
        target[4 * i + 2] = source[4 * i + 0];
        target[4 * i + 3] = source[4 * i + 3];
    }
    return bitmap;
}

// Null if either bitmap or the icon itself cannot be made; otherwise the caller owns the icon.
HICON IconOf(int width, int height, const std::uint32_t* pixels)
{
    HBITMAP colour = ColourBitmap(width, height, pixels);
    HBITMAP mask = CreateBitmap(width, height, 1, 1, nullptr);
    HICON icon = nullptr;
    if (colour && mask) {
        ICONINFO info{};
        info.fIcon = TRUE;
        info.hbmColor = colour;
        info.hbmMask = mask;
        icon = CreateIconIndirect(&info);
    }
    // CreateIconIndirect copies both bitmaps, so these are deleted whether or not it succeeded.
    if (colour)
        DeleteObject(colour);
    if (mask)
        DeleteObject(mask);
    return icon;
}

}  // namespace

// On failure the window keeps its present icon.
bool SetNativeIcon(HWND window, int width, int height, const std::uint32_t* pixels, std::string& reason)
{
    HICON icon = IconOf(width, height, pixels);
    if (!icon) {
        reason = "Windows refused the icon (error " + std::to_string(GetLastError()) + ")";
        return false;
    }
    NativeWindow& native = *window->native;
    SendMessageW(native.hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<::LPARAM>(icon));
    SendMessageW(native.hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<::LPARAM>(icon));
    // The previous icon goes only after both messages have replaced it, since the window uses the
    // handle itself, not a copy.
    if (native.icon)
        DestroyIcon(native.icon);
    native.icon = icon;
    return true;
}

}  // namespace orvex
