// The rest of the input through Windows itself (wine on a build machine):
// the middle and side buttons and the horizontal wheel from SendInput, the
// clipboard shared with another Windows program (win_windows), files
// dropped as the shell drops them (a DROPFILES block posted with
// WM_DROPFILES, which DragQueryFileW reads), and the captured cursor as
// Windows tells it (GetClipCursor, GetCursorInfo), with its motion from
// relative SendInput moves.
// windows.h before the test support, whose using-directive would make
// windows.h's own names ambiguous.
#include "win32/NativeWindow.h"
#include "win32/Utf16.h"

#include <shlobj.h>

#include "Clipboard.h"
#include "../InputForm.h"

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace orvex;

namespace {

const char kPolish[] = "Zażółć gęślą jaźń — ĄĆĘŁŃÓŚŹŻ";

INPUT MouseInput(DWORD flags, DWORD data = 0, LONG dx = 0, LONG dy = 0)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    input.mi.mouseData = data;
    input.mi.dx = dx;
    input.mi.dy = dy;
    return input;
}

bool Send(INPUT input) { return SendInput(1, &input, sizeof input) == 1; }

// Runs another program to its end, what it writes to its standard output
// kept in output; its exit status, or -1 when it could not be run.
int RunProgram(const std::wstring& commandLine, std::string& output)
{
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0))
        return -1;
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writeEnd;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process{};
    std::wstring line = commandLine;
    const bool started =
        CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process);
    CloseHandle(writeEnd);
    if (!started) {
        CloseHandle(readEnd);
        return -1;
    }
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(readEnd, buffer, sizeof buffer, &got, nullptr) && got > 0)
        output.append(buffer, got);
    CloseHandle(readEnd);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return static_cast<int>(status);
}

std::wstring Quoted(const std::wstring& text) { return L"\"" + text + L"\""; }

// The build names its programs by the build machine's paths: under wine a
// Unix one, which is on wine's drive Z:.
std::wstring WindowsPath(const std::string& built)
{
    std::wstring path = Widen(built);
    for (wchar_t& unit : path)
        if (unit == L'/')
            unit = L'\\';
    return !built.empty() && built[0] == '/' ? L"Z:" + path : path;
}

// A DROPFILES block as the shell makes it: the header, then the wide
// paths, each ended by a null, and one more null after the last.
HGLOBAL DropBlock(const std::vector<std::wstring>& paths, POINT at)
{
    std::wstring list;
    for (const std::wstring& path : paths)
        list += path + L'\0';
    list += L'\0';
    const SIZE_T bytes = sizeof(DROPFILES) + list.size() * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
    auto* header = memory ? static_cast<DROPFILES*>(GlobalLock(memory)) : nullptr;
    if (!header)
        return nullptr;
    header->pFiles = sizeof(DROPFILES);
    header->pt = at;
    header->fNC = FALSE;
    header->fWide = TRUE;
    std::memcpy(reinterpret_cast<char*>(header) + sizeof(DROPFILES), list.data(), list.size() * sizeof(wchar_t));
    GlobalUnlock(memory);
    return memory;
}

bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The whole screen, which the pointer is confined to when no one holds it.
RECT WholeScreen()
{
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    return {left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN), top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

RECT ClipRect()
{
    RECT clip{};
    GetClipCursor(&clip);
    return clip;
}

bool CursorShowing()
{
    CURSORINFO info{};
    info.cbSize = sizeof info;
    return GetCursorInfo(&info) && (info.flags & CURSOR_SHOWING) != 0;
}

// Windows speeds up a relative move past its thresholds (SPI_GETMOUSE, by
// default twice past 6 pixels); the captured cursor's motion is the
// pointer's, so a test of exact distances turns that off while it runs.
class NoPointerAcceleration {
public:
    NoPointerAcceleration()
    {
        SystemParametersInfoW(SPI_GETMOUSE, 0, saved_, 0);
        int none[3] = {0, 0, 0};
        SystemParametersInfoW(SPI_SETMOUSE, 0, none, 0);
    }
    ~NoPointerAcceleration() { SystemParametersInfoW(SPI_SETMOUSE, 0, saved_, 0); }
    NoPointerAcceleration(const NoPointerAcceleration&) = delete;
    NoPointerAcceleration& operator=(const NoPointerAcceleration&) = delete;

private:
    int saved_[3] = {};
};

class Win32RealInput : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = MakeShownForm<InputForm>();
        hwnd = form->Handle()->native->hwnd;
        SettleEvents();
        ASSERT_TRUE(Focus(hwnd));
        POINT origin{0, 0};
        ClientToScreen(hwnd, &origin);
        left = origin.x;
        top = origin.y;
        ASSERT_TRUE(PointAt(30, 40));
        form->messages.clear();
    }
    void TearDown() override
    {
        if (form)
            form->SetCursorMode(TCursorMode::cmNormal);
        form.reset();
        if (other)
            DestroyWindow(other);
    }

    bool PumpUntil(const std::function<bool()>& done)
    {
        for (int round = 0; round < 250 && !done(); ++round)
            PumpEvents();
        return done();
    }

    bool Focus(::HWND target)
    {
        SetForegroundWindow(target);
        SetFocus(target);
        return PumpUntil([target] { return GetFocus() == target; });
    }

    // The pointer at a client position, and Windows agreeing it is there.
    bool PointAt(int x, int y)
    {
        SetCursorPos(left + x, top + y);
        return PumpUntil([this, x, y] {
            POINT at{};
            GetCursorPos(&at);
            return at.x == left + x && at.y == top + y;
        });
    }

    RECT ClientOnScreen() const
    {
        RECT client{};
        GetClientRect(hwnd, &client);
        return {left, top, left + client.right, top + client.bottom};
    }

    // A window of another kind, to take the focus from the form.
    ::HWND OtherWindow()
    {
        other = CreateWindowExW(0, L"STATIC", L"other", WS_POPUP | WS_VISIBLE, 600, 500, 100, 80, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
        return other;
    }

    DialogRecorder dialogs;
    std::unique_ptr<InputForm> form;
    ::HWND hwnd = nullptr;
    ::HWND other = nullptr;
    int left = 0;
    int top = 0;
};

struct ButtonCase {
    const char* name;
    DWORD downFlag;
    DWORD upFlag;
    DWORD data;  // the side button SendInput names
    unsigned down;
    unsigned up;
    unsigned highWord;  // XBUTTON1, XBUTTON2; 0 for the middle button
    WPARAM heldFlag;
};

TEST_F(Win32RealInput, MiddleAndSideButtonsComeAsWin32MessagesAndTheCameraStays)
{
    const ButtonCase cases[] = {
        {"middle", MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP, 0, WM_MBUTTONDOWN, WM_MBUTTONUP, 0, MK_MBUTTON},
        {"back", MOUSEEVENTF_XDOWN, MOUSEEVENTF_XUP, XBUTTON1, WM_XBUTTONDOWN, WM_XBUTTONUP, XBUTTON1, MK_XBUTTON1},
        {"forward", MOUSEEVENTF_XDOWN, MOUSEEVENTF_XUP, XBUTTON2, WM_XBUTTONDOWN, WM_XBUTTONUP, XBUTTON2, MK_XBUTTON2},
    };
    const float phi = form->Phi, theta = form->Theta, r = form->R, x = form->X, y = form->Y;
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.name);
        form->messages.clear();
        ASSERT_TRUE(Send(MouseInput(c.downFlag, c.data)));
        ASSERT_TRUE(PointAt(60, 50));
        ASSERT_TRUE(Send(MouseInput(c.upFlag, c.data)));
        ASSERT_TRUE(PumpUntil([&] { return !form->Of(c.up).empty(); }));
        ASSERT_EQ(form->Of(c.down).size(), 1u);
        const TMessage down = form->Of(c.down).front();
        const TMessage up = form->Of(c.up).front();
        EXPECT_EQ(LoWord(down.WParam) & c.heldFlag, c.heldFlag);
        EXPECT_EQ(LoWord(up.WParam) & c.heldFlag, 0u);
        EXPECT_EQ(HiWord(down.WParam), c.highWord);
        EXPECT_EQ(HiWord(up.WParam), c.highWord);
        EXPECT_EQ(down.LParam, MakeLParam(30, 40));
        EXPECT_EQ(up.LParam, MakeLParam(60, 50));
        // A drag with these buttons neither turns nor moves the scene.
        EXPECT_EQ(form->Phi + form->DPhi, phi);
        EXPECT_EQ(form->Theta + form->DTheta, theta);
        EXPECT_EQ(form->X + form->DX, x);
        EXPECT_EQ(form->Y + form->DY, y);
        EXPECT_EQ(form->R, r);
        ASSERT_TRUE(PointAt(30, 40));
    }
}

TEST_F(Win32RealInput, HorizontalWheelComesAsMouseHWheelAndTheCameraIgnoresIt)
{
    ASSERT_TRUE(Send(MouseInput(MOUSEEVENTF_WHEEL, WHEEL_DELTA)));
    ASSERT_TRUE(PumpUntil([this] { return !form->Of(WM_MOUSEWHEEL).empty(); }));
    const ::LPARAM screenPosition = MakeLParam(static_cast<unsigned>(left + 30), static_cast<unsigned>(top + 40));
    EXPECT_EQ(form->Of(WM_MOUSEWHEEL).front().LParam, screenPosition);
    form->messages.clear();
    const float r = form->R, phi = form->Phi;
    ASSERT_TRUE(Send(MouseInput(MOUSEEVENTF_HWHEEL, WHEEL_DELTA)));
    ASSERT_TRUE(PumpUntil([this] { return !form->Of(WM_MOUSEHWHEEL).empty(); }));
    ASSERT_TRUE(Send(MouseInput(MOUSEEVENTF_HWHEEL, static_cast<DWORD>(-WHEEL_DELTA))));
    ASSERT_TRUE(PumpUntil([this] { return form->Of(WM_MOUSEHWHEEL).size() == 2; }));
    const auto turns = form->Of(WM_MOUSEHWHEEL);
    EXPECT_EQ(static_cast<std::int16_t>(HiWord(turns[0].WParam)), WHEEL_DELTA);
    EXPECT_EQ(static_cast<std::int16_t>(HiWord(turns[1].WParam)), -WHEEL_DELTA);
    // At the pointer's screen position, as the vertical wheel (wine gives
    // it in client pixels).
    EXPECT_EQ(turns[0].LParam, screenPosition);
    EXPECT_EQ(turns[1].LParam, screenPosition);
    EXPECT_TRUE(form->Of(WM_MOUSEWHEEL).empty());
    EXPECT_EQ(form->R, r);
    EXPECT_EQ(form->Phi, phi);
}

TEST_F(Win32RealInput, ClipboardTextGoesToAnotherProgramAndComesBack)
{
    const std::wstring tool = Quoted(WindowsPath(ORVEX_WIN_WINDOWS));
    ASSERT_TRUE(Clipboard()->SetAsText(kPolish));
    std::string read;
    ASSERT_EQ(RunProgram(tool + L" clipboard get", read), 0);
    EXPECT_EQ(read, kPolish);

    const std::string theirs = std::string("Źdźbło, które podał inny program: ") + kPolish;
    std::string ignored;
    ASSERT_EQ(RunProgram(tool + L" clipboard set " + Quoted(Widen(theirs)), ignored), 0);
    EXPECT_EQ(Clipboard()->AsText(), theirs);
    EXPECT_TRUE(Clipboard()->HasText());
}

TEST_F(Win32RealInput, FilesDroppedAsTheShellDropsThemComeAsDropFiles)
{
    const std::vector<std::wstring> paths = {L"C:\\obrazy\\obraz pierwszy.png", Widen("C:\\obrazy\\żółw.bmp")};
    HGLOBAL block = DropBlock(paths, {50, 60});
    ASSERT_NE(block, nullptr);
    ASSERT_TRUE(PostMessageW(hwnd, WM_DROPFILES, reinterpret_cast<::WPARAM>(block), 0));
    ASSERT_TRUE(PumpUntil([this] { return !form->drops.empty(); }));
    const TDropFiles& drop = form->drops.front();
    EXPECT_EQ(drop.Files, (std::vector<std::string>{"C:\\obrazy\\obraz pierwszy.png", "C:\\obrazy\\żółw.bmp"}));
    EXPECT_EQ(drop.X, 50);
    EXPECT_EQ(drop.Y, 60);
    EXPECT_EQ(form->drops.size(), 1u);
}

TEST_F(Win32RealInput, CapturedCursorIsHeldHiddenGivesMotionAndGoesWithTheFocus)
{
    const NoPointerAcceleration plain;
    std::vector<std::pair<int, int>> motion;
    form->OnRawMouseMove = [&motion](TObject*, int dx, int dy) { motion.emplace_back(dx, dy); };
    ASSERT_TRUE(SameRect(ClipRect(), WholeScreen()));
    ASSERT_TRUE(CursorShowing());
    form->SetCursorMode(TCursorMode::cmCaptured);
    PumpEvents();
    EXPECT_TRUE(SameRect(ClipRect(), ClientOnScreen()));
    EXPECT_FALSE(CursorShowing());

    // Moves each within the client area's half: still motion, not positions.
    const std::pair<int, int> moves[] = {{25, -10}, {-40, 30}, {60, 45}, {7, 3}};
    std::pair<int, int> sent{0, 0};
    const auto summed = [&motion] {
        std::pair<int, int> sum{0, 0};
        for (const auto& m : motion) {
            sum.first += m.first;
            sum.second += m.second;
        }
        return sum;
    };
    for (const auto& move : moves) {
        ASSERT_TRUE(Send(MouseInput(MOUSEEVENTF_MOVE, 0, move.first, move.second)));
        sent.first += move.first;
        sent.second += move.second;
        EXPECT_TRUE(PumpUntil([&] { return summed() == sent; })) << summed().first << ", " << summed().second;
    }
    EXPECT_TRUE(form->Of(WM_MOUSEMOVE).empty());

    // The focus goes elsewhere: the pointer is let go and shown; back,
    // held and hidden again.
    ASSERT_NE(OtherWindow(), nullptr);
    ASSERT_TRUE(Focus(other));
    ASSERT_TRUE(PumpUntil([this] { return !form->Of(WM_KILLFOCUS).empty(); }));
    EXPECT_TRUE(SameRect(ClipRect(), WholeScreen()));
    EXPECT_TRUE(CursorShowing());
    EXPECT_EQ(form->CursorMode(), TCursorMode::cmCaptured);
    ASSERT_TRUE(Focus(hwnd));
    EXPECT_TRUE(SameRect(ClipRect(), ClientOnScreen()));
    EXPECT_FALSE(CursorShowing());

    // Given back: positions again, shown, and free.
    form->SetCursorMode(TCursorMode::cmNormal);
    PumpEvents();
    EXPECT_TRUE(SameRect(ClipRect(), WholeScreen()));
    EXPECT_TRUE(CursorShowing());
    motion.clear();
    form->messages.clear();
    ASSERT_TRUE(PointAt(20, 25));
    EXPECT_TRUE(PumpUntil([this] {
        const auto moves = form->Of(WM_MOUSEMOVE);
        return !moves.empty() && moves.back().LParam == MakeLParam(20, 25);
    }));
    EXPECT_TRUE(motion.empty());
}

}  // namespace
