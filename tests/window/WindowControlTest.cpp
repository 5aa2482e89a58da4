// A form's window from code, as the X server holds it afterwards: bounds,
// frame, full screen, the smallest size, stacking, icon, monitors and the
// scale message. The same program runs on a bare X server and under a
// window manager (window_manager_run.sh); what differs is asked of the
// server, not assumed.
// Xlib first: its ::Screen is used in its own headers, where ours would
// make the name ambiguous; ours is written orvex::Screen below.
#include "XServer.h"
#include "sdl/NativeWindow.h"

#include "FormIcon.h"
#include "Screen.h"
#include "ScratchFolder.h"
#include "TestForm.h"

#include <SDL.h>

#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

// Keeps the WParam of each WM_DPICHANGED once the inherited handling is done, so that a test can
// count the messages and read the dots per inch packed into them.
class RecordingForm : public TestForm {
public:
    explicit RecordingForm(int left = 40) : TestForm(nullptr, left) {}
    void WndProc(TMessage& message) override
    {
        TOrvex::WndProc(message);
        if (message.Msg == WM_DPICHANGED)
            dpiChanges.push_back(message.WParam);
    }
    std::vector<WPARAM> dpiChanges;
};

// Shows one form and looks up its X window once events have settled. The tests change the form
// through its own methods and read the result through x, mostly inside WaitFor, because the server
// and a window manager answer later than the call returns.
class WindowControl : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(x.display(), nullptr);
        form = std::make_unique<RecordingForm>();
        form->Create();
        form->Show();
        SettleEvents();
        window = x.WindowOf(*form);
    }

    XRect Client() const { return x.Client(window); }
    bool ClientIs(const XRect& expected) const { return Client() == expected; }

    XServer x;
    std::unique_ptr<RecordingForm> form;
    Window window = 0;
};

TEST_F(WindowControl, BoundsAreTheOuterRectangleFrameIncluded)
{
    // Outer adds the frame's extents to the client area, so the same four numbers are expected
    // with a frame and without one.
    form->SetBounds(100, 80, 300, 200);
    EXPECT_TRUE(WaitFor([&] { return x.Outer(window) == XRect{100, 80, 300, 200}; })) << x.Outer(window);
    EXPECT_TRUE(WaitFor([&] { return form->Left() == 100 && form->Top() == 80; }));
    EXPECT_EQ(form->Width(), 300);
    EXPECT_EQ(form->Height(), 200);

    // A move that mixed up the outer and the client rectangle would change the size by the frame's
    // thickness, so the client size is compared before and after.
    const XRect client = Client();
    form->SetPosition(150, 90);
    EXPECT_TRUE(WaitFor([&] { return x.Outer(window) == XRect{150, 90, 300, 200}; })) << x.Outer(window);
    EXPECT_EQ(Client().width, client.width);
    EXPECT_EQ(Client().height, client.height);
    EXPECT_EQ(form->ClientWidth(), client.width);
}

// One border style with what the server should hold for it: the value of the Motif decorations
// field, and whether the smallest and largest sizes are pinned together.
struct StyleCase {
    TFormBorderStyle style;
    long decorations;
    bool fixed;
};

class WindowBorderStyle : public WindowControl, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(WindowBorderStyle, FrameAndSizingAsAskedTheClientAreaKept)
{
    const StyleCase& c = GetParam();
    form->SetClientSize(220, 150);
    ASSERT_TRUE(WaitFor([&] { return Client().width == 220 && Client().height == 150; }));
    form->SetBorderStyle(c.style);
    // Called for its side effect: it syncs SDL's connection and then the test's own, so the
    // style's requests have reached the server before the hints are read once below.
    x.WindowOf(*form);
    EXPECT_EQ(form->BorderStyle(), c.style);
    EXPECT_TRUE(WaitFor([&] { return x.MotifDecorations(window) == c.decorations; }))
        << x.MotifDecorations(window);
    // The rectangle carries two sizes, the minimum in x and y and the maximum in width and height.
    // A window fixed at 220 by 150 therefore reads {220, 150, 220, 150}.
    const XRect hints = x.MinMaxHints(window);
    if (c.fixed) {
        EXPECT_EQ(hints, (XRect{220, 150, 220, 150}));
    } else {
        // Sizes that are not set read as 0, so the test for x above 0 keeps a window without any
        // hints from counting as fixed.
        EXPECT_FALSE(hints.x > 0 && hints.x == hints.width && hints.y == hints.height) << hints;
    }
    EXPECT_TRUE(WaitFor([&] { return Client().width == 220 && Client().height == 150; })) << Client();
    if (x.WindowManagerRuns() && c.decorations == 0) {
        // The manager takes the frame away.
        EXPECT_TRUE(WaitFor([&] {
            const std::vector<long> frame = x.Longs(window, "_NET_FRAME_EXTENTS");
            return frame == std::vector<long>{0, 0, 0, 0};
        }));
    }
    // Going back to a sizeable frame shows that decorations return to 1 even after bsNone had set
    // them to 0.
    form->SetBorderStyle(TFormBorderStyle::bsSizeable);
    EXPECT_TRUE(WaitFor([&] { return x.MotifDecorations(window) == 1; }));
}

INSTANTIATE_TEST_SUITE_P(Styles, WindowBorderStyle,
                         ::testing::Values(StyleCase{TFormBorderStyle::bsNone, 0, true},
                                           StyleCase{TFormBorderStyle::bsSingle, 1, true},
                                           StyleCase{TFormBorderStyle::bsSizeable, 1, false}));

TEST_F(WindowControl, FullScreenCoversTheMonitorAndComesBack)
{
    form->SetBounds(60, 70, 330, 240);
    ASSERT_TRUE(WaitFor([&] { return x.Outer(window) == XRect{60, 70, 330, 240}; }));
    // The client area is kept beside the outer rectangle, so the return is checked for the frame's
    // thickness as well as for the place.
    const XRect before = Client();
    const int screenWidth = DisplayWidth(x.display(), DefaultScreen(x.display()));
    const int screenHeight = DisplayHeight(x.display(), DefaultScreen(x.display()));

    form->SetFullScreenOnMonitor(true);
    EXPECT_TRUE(form->FullScreenOnMonitor());
    // The whole X screen stands for the monitor here, which holds with a single monitor at 0,0.
    const XRect monitor{0, 0, screenWidth, screenHeight};
    EXPECT_TRUE(WaitFor([&] { return ClientIs(monitor); })) << Client();
    EXPECT_TRUE(WaitFor([&] { return form->ClientWidth() == screenWidth && form->ClientHeight() == screenHeight; }));
    // Under a manager full screen is a window state and the Motif field stays at 1; on a bare
    // server the field itself goes to 0.
    EXPECT_TRUE(WaitFor([&] { return x.MotifDecorations(window) == (x.WindowManagerRuns() ? 1 : 0); }));
    if (x.WindowManagerRuns())
        EXPECT_TRUE(WaitFor([&] { return x.HasState(window, "_NET_WM_STATE_FULLSCREEN"); }));
    // The monitor's mode stays.
    EXPECT_EQ(DisplayWidth(x.display(), DefaultScreen(x.display())), screenWidth);

    form->SetFullScreenOnMonitor(false);
    EXPECT_FALSE(form->FullScreenOnMonitor());
    EXPECT_TRUE(WaitFor([&] { return ClientIs(before); })) << Client() << " not " << before;
    EXPECT_TRUE(WaitFor([&] { return x.Outer(window) == XRect{60, 70, 330, 240}; })) << x.Outer(window);
    EXPECT_TRUE(WaitFor([&] { return !x.HasState(window, "_NET_WM_STATE_FULLSCREEN"); }));
    EXPECT_TRUE(WaitFor([&] { return x.MotifDecorations(window) == 1; }));
}

// The style asked for during full screen must win over the one in force on entry: the window goes
// in sizeable, with decorations 1, and has to come back with 0.
TEST_F(WindowControl, FullScreenKeepsAFrameChosenMeanwhileForTheReturn)
{
    form->SetFullScreenOnMonitor(true);
    form->SetBorderStyle(TFormBorderStyle::bsNone);
    form->SetFullScreenOnMonitor(false);
    EXPECT_TRUE(WaitFor([&] { return x.MotifDecorations(window) == 0; })) << x.MotifDecorations(window);
    form->SetBorderStyle(TFormBorderStyle::bsSizeable);
}

TEST_F(WindowControl, SmallestClientSizeGrowsTheWindowAndHolds)
{
    form->SetClientSize(160, 120);
    ASSERT_TRUE(WaitFor([&] { return Client().width == 160; }));
    // The minimum acts on the present size too: 160 by 120 has to grow to 300 by 200 without
    // another call to SetClientSize.
    form->SetMinClientSize(300, 200);
    EXPECT_TRUE(WaitFor([&] { return Client().width == 300 && Client().height == 200; })) << Client();
    const XRect hints = x.MinMaxHints(window);
    EXPECT_EQ(hints.x, 300);
    EXPECT_EQ(hints.y, 200);
    form->SetClientSize(100, 100);
    // No change is expected, so WaitFor would succeed at once and prove nothing. Settling first
    // gives a wrong shrink the time to show.
    SettleEvents();
    EXPECT_EQ(Client().width, 300);
    EXPECT_EQ(Client().height, 200);
    // A minimum of zero lifts the limit, so the same request for 100 by 100 that was held at 300
    // by 200 is now granted.
    form->SetMinClientSize(0, 0);
    form->SetClientSize(100, 100);
    EXPECT_TRUE(WaitFor([&] { return Client().width == 100 && Client().height == 100; })) << Client();
}

TEST_F(WindowControl, AlwaysOnTopIsTheAboveStateAndTheTopOfTheStack)
{
    RecordingForm other(300);
    other.Create();
    other.Show();
    SettleEvents();
    form->SetAlwaysOnTop(true);
    EXPECT_TRUE(form->AlwaysOnTop());
    EXPECT_TRUE(WaitFor([&] { return x.HasState(window, "_NET_WM_STATE_ABOVE"); }));
    const Window otherWindow = x.WindowOf(other);
    EXPECT_TRUE(WaitFor([&] { return x.StackedAbove(window, otherWindow); }));
    // On a bare server XRaiseWindow simply puts the other window on top, as no manager redirects
    // the request, so this part needs one.
    if (x.WindowManagerRuns()) {
        // The manager keeps it above a window raised later.
        XRaiseWindow(x.display(), otherWindow);
        SettleEvents();
        EXPECT_TRUE(WaitFor([&] { return x.StackedAbove(window, otherWindow); }));
    }
    form->SetAlwaysOnTop(false);
    EXPECT_TRUE(WaitFor([&] { return !x.HasState(window, "_NET_WM_STATE_ABOVE"); }));
}

// Red, green and blue over white, the last half transparent: RGBA bytes in
// memory order, as _NET_WM_ICON's ARGB words.
const std::uint8_t kIconRgba[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255,
                                  255, 255, 255, 255, 10, 20, 30, 128, 0, 0, 0, 0};
// The width and height come first, then one ARGB word for each pixel. The fifth pixel, bytes 10,
// 20, 30, 128, becomes 0x800A141E: alpha 0x80, then 0x0A, 0x14 and 0x1E.
const std::vector<std::uint32_t> kIconProperty = {3, 2, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF, 0x800A141E, 0};

// Xlib hands 32-bit items out as longs, sign and all.
std::vector<std::uint32_t> IconOf(const XServer& x, Window window)
{
    std::vector<std::uint32_t> words;
    // Where long has 64 bits, 0xFFFF0000 may arrive as 0xFFFFFFFFFFFF0000. The cast keeps the low
    // 32 bits, so the words compare equal to kIconProperty.
    for (long item : x.Longs(window, "_NET_WM_ICON"))
        words.push_back(static_cast<std::uint32_t>(item));
    return words;
}

// Copies the 24 bytes as they lie in memory into six words, so the order stays red, green, blue,
// alpha whatever the machine's byte order. On a little-endian machine the first word, pure red, is
// 0xFF0000FF.
std::vector<std::uint32_t> IconWords()
{
    std::vector<std::uint32_t> words(6);
    std::memcpy(words.data(), kIconRgba, sizeof kIconRgba);
    return words;
}

TEST_F(WindowControl, IconIsTheWindowsNetWmIcon)
{
    std::string reason;
    // The temporary vector lives until the whole expression ends, so its pointer is valid
    // throughout the call.
    ASSERT_TRUE(form->SetIconPixels(3, 2, IconWords().data(), reason)) << reason;
    EXPECT_EQ(IconOf(x, x.WindowOf(*form)), kIconProperty);
}

// A 32-bit TGA, top row first, of the same pixels (BGRA on disk).
std::string WriteIconPicture(const std::string& folder)
{
    // The 18-byte TGA header: type 2 is uncompressed true colour, 3 and 2 are the little-endian
    // width and height, 32 the bits in a pixel, and 0x28 means top row first with 8 bits of alpha.
    std::vector<std::uint8_t> bytes = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 2, 0, 32, 0x28};
    // Red and blue change places: the pixel 10, 20, 30, 128 is written as 30, 20, 10, 128.
    for (std::size_t i = 0; i < sizeof kIconRgba; i += 4)
        bytes.insert(bytes.end(), {kIconRgba[i + 2], kIconRgba[i + 1], kIconRgba[i], kIconRgba[i + 3]});
    const std::string path = folder + "/icon.tga";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the path is handed on.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return path;
}

TEST_F(WindowControl, IconFromAPictureFile)
{
    const std::string folder = MakeScratchFolder("orvex-icon");
    ASSERT_FALSE(folder.empty());
    std::string reason;
    EXPECT_TRUE(SetFormIcon(*form, WriteIconPicture(folder), &reason)) << reason;
    EXPECT_EQ(IconOf(x, x.WindowOf(*form)), kIconProperty);
    EXPECT_FALSE(SetFormIcon(*form, folder + "/missing.png", &reason));
    EXPECT_FALSE(reason.empty());
    std::filesystem::remove_all(folder);
}

TEST_F(WindowControl, IconsOutsideTheSizesAreRefusedWithAReason)
{
    // Long enough for the widest case, kMaxIconSide + 1 by 1, so the pointer has pixels behind it
    // even for a size that must be refused.
    const std::vector<std::uint32_t> row(TForm::kMaxIconSide + 1);
    for (const auto& [width, height] : {std::pair{0, 1}, {1, 0}, {TForm::kMaxIconSide + 1, 1}, {-1, -1}}) {
        std::string reason;
        EXPECT_FALSE(form->SetIconPixels(width, height, row.data(), reason)) << width << "x" << height;
        EXPECT_NE(reason.find("icon"), std::string::npos) << reason;
    }
}

// Set before the pixel format, on the window made first: the window made
// anew for GL takes them all.
TEST(WindowControlBeforeGl, TheGlWindowTakesWhatWasAsked)
{
    XServer x;
    RecordingForm form;
    std::string reason;
    // The icon, frame, minimum and stacking are all asked for before Create; the checks then read
    // them from the window that exists after it.
    ASSERT_TRUE(form.SetIconPixels(3, 2, IconWords().data(), reason)) << reason;
    form.SetBorderStyle(TFormBorderStyle::bsSingle);
    form.SetMinClientSize(200, 150);
    form.SetAlwaysOnTop(true);
    form.Create();
    form.Show();
    SettleEvents();
    const Window window = x.WindowOf(form);
    EXPECT_EQ(IconOf(x, window), kIconProperty);
    EXPECT_EQ(x.MotifDecorations(window), 1);
    EXPECT_TRUE(WaitFor([&] { return x.Client(window).width >= 200 && x.Client(window).height >= 150; }));
    const XRect hints = x.MinMaxHints(window);
    // bsSingle fixes the size, so the smallest and largest widths agree, whatever width the form
    // came up with.
    EXPECT_EQ(hints.x, hints.width);
    EXPECT_TRUE(WaitFor([&] { return x.HasState(window, "_NET_WM_STATE_ABOVE"); }));
}

TEST_F(WindowControl, MonitorsAreTheScreensWithTheirWorkAreas)
{
    const std::vector<TMonitor> monitors = orvex::Screen->Monitors();
    ASSERT_EQ(monitors.size(), 1u);
    ASSERT_EQ(orvex::Screen->MonitorCount(), 1);
    const TMonitor& monitor = monitors[0];
    EXPECT_TRUE(monitor.Primary);
    EXPECT_EQ(monitor.MonitorNum, 0);
    EXPECT_EQ(monitor.Left, 0);
    EXPECT_EQ(monitor.Top, 0);
    EXPECT_EQ(monitor.Width, DisplayWidth(x.display(), DefaultScreen(x.display())));
    EXPECT_EQ(monitor.Height, DisplayHeight(x.display(), DefaultScreen(x.display())));
    const std::vector<long> workArea = x.Longs(DefaultRootWindow(x.display()), "_NET_WORKAREA");
    // _NET_WORKAREA holds four numbers for each desktop, and the first four are the first
    // desktop's. Where the property is missing, the work area is expected to be the whole monitor.
    const XRect expected = workArea.size() >= 4 ? XRect{int(workArea[0]), int(workArea[1]), int(workArea[2]), int(workArea[3])}
                                                : XRect{0, 0, monitor.Width, monitor.Height};
    EXPECT_EQ((XRect{monitor.WorkLeft, monitor.WorkTop, monitor.WorkWidth, monitor.WorkHeight}), expected);
    EXPECT_EQ(form->Monitor().MonitorNum, 0);
    EXPECT_EQ(form->Monitor().Width, monitor.Width);
}

// The desktop's scale is the screen's Xft.dpi resource, read anew; the
// resources are the server's own and go back as they were.
class ContentScale : public WindowControl {
protected:
    // The resources are saved before the test body can replace them, and TearDown writes them
    // back. An empty saved string deletes the property, so a server that had none ends up with
    // none.
    void SetUp() override
    {
        WindowControl::SetUp();
        saved = x.Resources();
    }
    void TearDown() override { x.SetResources(saved); }

    // Queues the event SDL sends when a window changes display, addressed to this form's window,
    // and lets the program handle it. A scale change can so be tested with one monitor.
    void PushDisplayChange()
    {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = SDL_GetWindowID(sdl::SdlWindowOf(form->Handle()));
        event.window.event = SDL_WINDOWEVENT_DISPLAY_CHANGED;
        event.window.data1 = 0;
        SDL_PushEvent(&event);
        SettleEvents();
    }

    std::string saved;
};

TEST_F(ContentScale, IsTheXftDpiOverNinetySix)
{
    x.SetResources("");
    EXPECT_DOUBLE_EQ(orvex::Screen->Monitors().at(0).Scale, 1.0);
    // 144 / 96 is 1.5. The lines before and after it show that Xft.dpi is found among other
    // resources; a value that is no number, as below, counts as 1.0.
    x.SetResources("Xcursor.size:\t24\nXft.dpi:\t144\nXft.antialias:\t1\n");
    EXPECT_DOUBLE_EQ(orvex::Screen->Monitors().at(0).Scale, 1.5);
    x.SetResources("Xft.dpi:\tnone\n");
    EXPECT_DOUBLE_EQ(orvex::Screen->Monitors().at(0).Scale, 1.0);
}

TEST_F(ContentScale, AChangeOfDisplayWithAnotherScaleIsWmDpiChanged)
{
    x.SetResources("");
    // The event alone must not send a message: the scale is still 1.0 here.
    PushDisplayChange();
    EXPECT_TRUE(form->dpiChanges.empty());
    x.SetResources("Xft.dpi:\t192\n");
    PushDisplayChange();
    ASSERT_EQ(form->dpiChanges.size(), 1u);
    // The scale is now 192 / 96 = 2.0, and the message carries 192 in both halves of its WParam.
    EXPECT_EQ(LoWord(form->dpiChanges[0]), 192);
    EXPECT_EQ(HiWord(form->dpiChanges[0]), 192);
    // The same scale a second time adds no message, so the count stays at 1.
    PushDisplayChange();
    EXPECT_EQ(form->dpiChanges.size(), 1u);
}

}  // namespace
