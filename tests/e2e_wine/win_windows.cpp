// What Windows itself says about the shown top-level windows, for the
// end-to-end tests under wine, which see the X side only:
//   win_windows            one line per window:
//                          HWND CLIENT_X CLIENT_Y CLIENT_W CLIENT_H ENABLED MAXIMISED TITLE
//                          (the client area in screen pixels)
//   win_windows text HWND  the texts of the window's child controls, each
//                          followed by a line "--"
//   win_windows cursor     where Windows has the pointer: "X Y"
//   win_windows codepage   the ANSI code page, which wine takes from the
//                          Unix locale: "1252"
//   win_windows clipboard get
//                          the clipboard's text (CF_UNICODETEXT); status 1
//                          when it holds none
//   win_windows clipboard set TEXT
//                          puts TEXT (UTF-8 on the Unix side) there
// Texts are written as UTF-8, lines end in a bare line feed.
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::string Utf8(const wchar_t* text, int length)
{
    if (length <= 0)
        return {};
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(bytes > 0 ? bytes : 0), '\0');
    if (bytes > 0)
        WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), bytes, nullptr, nullptr);
    return out;
}

std::string TextOf(HWND window)
{
    // WM_GETTEXT reaches a window of another process; GetWindowTextW would
    // not ask a control that belongs to someone else.
    const LRESULT length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    if (length <= 0 || length > 65536)
        return {};
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const LRESULT got = SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    return Utf8(text.data(), static_cast<int>(got));
}

// The arguments as UTF-16: main's are in the ANSI code page, which has no
// room for every letter.
std::wstring WideArgument(int index)
{
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::wstring argument = arguments && index < count ? arguments[index] : L"";
    LocalFree(arguments);
    return argument;
}

bool OpenTheClipboard()
{
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (OpenClipboard(nullptr))
            return true;
        Sleep(20);
    }
    return false;
}

int ClipboardGet()
{
    if (!OpenTheClipboard())
        return 1;
    HANDLE memory = GetClipboardData(CF_UNICODETEXT);
    const auto* units = memory ? static_cast<const wchar_t*>(GlobalLock(memory)) : nullptr;
    if (units) {
        const size_t most = GlobalSize(memory) / sizeof(wchar_t);
        size_t length = 0;
        while (length < most && units[length] != L'\0')
            ++length;
        std::fputs(Utf8(units, static_cast<int>(length)).c_str(), stdout);
        GlobalUnlock(memory);
    }
    CloseClipboard();
    return units ? 0 : 1;
}

int ClipboardSet(const std::wstring& text)
{
    const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    void* target = memory ? GlobalLock(memory) : nullptr;
    if (!target || !OpenTheClipboard())
        return 1;
    std::memcpy(target, text.c_str(), bytes);
    GlobalUnlock(memory);
    EmptyClipboard();
    const bool set = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    CloseClipboard();
    return set ? 0 : 1;
}

void Write(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

BOOL CALLBACK ListWindow(HWND window, LPARAM)
{
    if (!IsWindowVisible(window))
        return TRUE;
    RECT client;
    POINT origin = {0, 0};
    if (!GetClientRect(window, &client) || !ClientToScreen(window, &origin))
        return TRUE;
    char line[160];
    std::snprintf(line, sizeof line, "%#llx %ld %ld %ld %ld %d %d ",
                  static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(window)), origin.x, origin.y,
                  client.right - client.left, client.bottom - client.top, IsWindowEnabled(window) ? 1 : 0,
                  IsZoomed(window) ? 1 : 0);
    Write(line + TextOf(window) + "\n");
    return TRUE;
}

BOOL CALLBACK ListText(HWND control, LPARAM)
{
    Write(TextOf(control) + "\n--\n");
    return TRUE;
}

}  // namespace

int main(int argc, char** argv)
{
    _setmode(_fileno(stdout), _O_BINARY);
    if (argc == 1) {
        EnumWindows(ListWindow, 0);
        return 0;
    }
    if (argc == 3 && std::string(argv[1]) == "text") {
        const auto window = reinterpret_cast<HWND>(static_cast<UINT_PTR>(std::strtoull(argv[2], nullptr, 0)));
        if (!IsWindow(window)) {
            std::fprintf(stderr, "win_windows: no window %s\n", argv[2]);
            return 1;
        }
        EnumChildWindows(window, ListText, 0);
        return 0;
    }
    if (argc == 2 && std::string(argv[1]) == "cursor") {
        POINT at;
        if (!GetCursorPos(&at))
            return 1;
        std::printf("%ld %ld\n", at.x, at.y);
        return 0;
    }
    if (argc == 2 && std::string(argv[1]) == "codepage") {
        std::printf("%u\n", GetACP());
        return 0;
    }
    if (argc == 3 && std::string(argv[1]) == "clipboard" && std::string(argv[2]) == "get")
        return ClipboardGet();
    if (argc == 4 && std::string(argv[1]) == "clipboard" && std::string(argv[2]) == "set")
        return ClipboardSet(WideArgument(3));
    std::fprintf(stderr, "usage: win_windows [text HWND | cursor | codepage | clipboard get | clipboard set TEXT]\n");
    return 2;
}
