// Two forms side by side in one program, each with its own scene, its own
// texture and its own context.
#include "TestForm.h"

#include "sdl/NativeWindow.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

using namespace orvex::sdl;

namespace {

// A form that makes a one-texel texture of its own colour in its creation
// step, as the demo makes its textures, and draws it over the middle of
// its window, unlit.
class TexturedForm : public TestForm {
public:
    TexturedForm(int left, TColor background, Rgb texel) : TestForm(nullptr, left), background_(background), texel_(texel)
    {
        scene = [this] { DrawTexturedSquare(); };
    }

    void Create() override
    {
        TestForm::Create();
        SetKolorTla(background_);
        MakeTexture();
    }

    GLuint texture = 0;

private:
    void MakeTexture()
    {
        const GLubyte rgb[] = {static_cast<GLubyte>(texel_.r), static_cast<GLubyte>(texel_.g),
                               static_cast<GLubyte>(texel_.b)};
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 1, 1, 0, GL_RGB, GL_UNSIGNED_BYTE, rgb);
        glBindTexture(GL_TEXTURE_2D, 0);
    }

    void DrawTexturedSquare()
    {
        DrawFlat([this] {
            glBindTexture(GL_TEXTURE_2D, texture);
            glColor3ub(255, 255, 255);
            glBegin(GL_QUADS);
            const GLfloat corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            for (const auto& corner : corners) {
                glTexCoord2f(corner[0], corner[1]);
                glVertex2f(corner[0] - 0.5f, corner[1] - 0.5f);
            }
            glEnd();
            glBindTexture(GL_TEXTURE_2D, 0);
        });
    }

    TColor background_;
    Rgb texel_;
};

struct Picture {
    Rgb corner;
    Rgb middle;
    bool operator==(const Picture& o) const { return corner == o.corner && middle == o.middle; }
};

std::ostream& operator<<(std::ostream& out, const Picture& p)
{
    return out << "corner " << p.corner << ", middle " << p.middle;
}

Rgb PixelOf(XImage* image, int x, int y)
{
    const unsigned long pixel = XGetPixel(image, x, y);
    const auto channel = [pixel](unsigned long mask) {
        int shift = 0;
        while (mask && !(mask & 1)) {
            mask >>= 1;
            ++shift;
        }
        return static_cast<int>((pixel >> shift) & 0xFF);
    };
    return {channel(image->red_mask), channel(image->green_mask), channel(image->blue_mask)};
}

// What the window shows on the X screen, read by the window system, not
// through any GL context. The grab goes over SDL's own connection, after
// everything the last swap sent.
Picture Shown(TOrvex& form)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    Picture picture{{-1, -1, -1}, {-1, -1, -1}};
    if (!SDL_GetWindowWMInfo(SdlWindowOf(form.Handle()), &info) || info.subsystem != SDL_SYSWM_X11)
        return picture;
    Display* display = info.info.x11.display;
    XSync(display, False);
    const int width = form.ClientWidth();
    const int height = form.ClientHeight();
    XImage* image = XGetImage(display, info.info.x11.window, 0, 0, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (!image)
        return picture;
    picture.corner = PixelOf(image, 2, height - 3);
    picture.middle = PixelOf(image, width / 2, height / 2);
    XDestroyImage(image);
    return picture;
}

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kWhite{255, 255, 255};

class SeveralForms : public ::testing::Test {
protected:
    void SetUp() override
    {
        left = std::make_unique<TexturedForm>(20, 0x000000FF, kGreen);
        left->Create();
        right = std::make_unique<TexturedForm>(260, 0x00FF0000, kYellow);
        right->Create();
        // Each form changes its own background on K, through its own key
        // handler, and draws the new frame.
        for (TexturedForm* form : {left.get(), right.get()})
            form->OnKeyDown = [form](TObject*, std::uint16_t& key, TShiftState) {
                if (key == 'K')
                    form->SetKolorTla(0x00FFFFFF);
            };
        left->Show();
        right->Show();
        SettleEvents();
    }

    DialogRecorder dialogs;
    std::unique_ptr<TexturedForm> left;
    std::unique_ptr<TexturedForm> right;
};

TEST_F(SeveralForms, EachWindowShowsItsOwnSceneAndTexture)
{
    // The same texture name in both contexts, each its own texture.
    EXPECT_EQ(left->texture, right->texture);
    left->Perform(WM_PAINT);
    right->Perform(WM_PAINT);
    EXPECT_EQ(Shown(*left), (Picture{kRed, kGreen}));
    EXPECT_EQ(Shown(*right), (Picture{kBlue, kYellow}));
    // The one drawn first draws again after the other, into its own window.
    left->RenderFrame();
    EXPECT_EQ(Shown(*left), (Picture{kRed, kGreen}));
}

TEST_F(SeveralForms, EachAnswersItsOwnKeys)
{
    PushKey(*left, SDLK_k);
    PumpEvents();
    EXPECT_EQ(Shown(*left), (Picture{kWhite, kGreen}));
    EXPECT_EQ(Shown(*right), (Picture{kBlue, kYellow}));
    PushKey(*right, SDLK_k);
    PumpEvents();
    EXPECT_EQ(Shown(*right), (Picture{kWhite, kYellow}));
    EXPECT_EQ(Shown(*left), (Picture{kWhite, kGreen}));
}

// A key handler's own GL calls, outside the framework's drawing, go to its
// form's context even when the other form drew last: here they change the
// form's texture to white.
TEST_F(SeveralForms, AKeyHandlersRawGlCallsReachItsOwnContext)
{
    TexturedForm* form = left.get();
    left->OnKeyDown = [form](TObject*, std::uint16_t& key, TShiftState) {
        if (key != 'G')
            return;
        const GLubyte white[] = {255, 255, 255};
        glBindTexture(GL_TEXTURE_2D, form->texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 1, 1, 0, GL_RGB, GL_UNSIGNED_BYTE, white);
        glBindTexture(GL_TEXTURE_2D, 0);
    };
    right->RenderFrame();
    PushKey(*left, SDLK_g);
    PumpEvents();
    left->Perform(WM_PAINT);
    right->Perform(WM_PAINT);
    EXPECT_EQ(Shown(*left), (Picture{kRed, kWhite}));
    EXPECT_EQ(Shown(*right), (Picture{kBlue, kYellow}));
}

// A zoom by the wheel and a resize, each sent to one window, change that
// window's picture alone: the square grows with the eye nearer.
TEST_F(SeveralForms, EachAnswersItsOwnMouseAndSize)
{
    const float leftDistance = left->R;
    PushWheel(*right, 1.0f);
    PumpEvents();
    EXPECT_NE(right->R, leftDistance);
    EXPECT_EQ(left->R, leftDistance);
    right->Perform(WM_SIZE, SIZE_RESTORED, MakeLParam(right->ClientWidth(), right->ClientHeight()));
    EXPECT_EQ(Shown(*right), (Picture{kBlue, kYellow}));
    EXPECT_EQ(Shown(*left), (Picture{kRed, kGreen}));
}

}  // namespace
