// The pointer's shape over each form, as the X server shows it
// (XFixesGetCursorImage): a picture of its own for each shape, none for
// crNone, the X cursor font's I-beam for crIBeam, and each form its own.
#include "XServer.h"

#include "TestForm.h"
#include "sdl/NativeWindow.h"

#include <SDL.h>

#include <X11/cursorfont.h>

namespace {

class PointerShape : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(x.display(), nullptr);
        form = std::make_unique<TestForm>(nullptr, 40);
        form->Create();
        form->Show();
        SettleEvents();
        window = x.WindowOf(*form);
        x.MovePointer(window, 30, 30);
        // SDL has heard that the pointer is in the window.
        ASSERT_TRUE(WaitFor([&] { return SDL_GetMouseFocus() == sdl::SdlWindowOf(form->Handle()); }));
    }

    // Shown at once on the form the pointer is in, once SDL's requests
    // have reached the server.
    XCursorPicture Shown(TCursor cursor)
    {
        form->SetCursor(cursor);
        x.WindowOf(*form);
        return x.CursorShown();
    }

    XServer x;
    std::unique_ptr<TestForm> form;
    Window window = 0;
};

TEST_F(PointerShape, EachShapeShowsAPictureOfItsOwn)
{
    const TCursor shapes[] = {crDefault, crCross,  crIBeam, crSizeNESW, crSizeNS,
                              crSizeNWSE, crSizeWE, crNo,    crHandPoint};
    std::vector<XCursorPicture> pictures;
    for (TCursor shape : shapes) {
        const XCursorPicture picture = Shown(shape);
        EXPECT_EQ(form->Cursor(), shape);
        EXPECT_GT(picture.width, 0) << shape;
        EXPECT_FALSE(picture.Blank()) << shape;
        for (std::size_t i = 0; i < pictures.size(); ++i)
            EXPECT_FALSE(picture == pictures[i]) << "shape " << shape << " shows as shape " << shapes[i];
        pictures.push_back(picture);
    }
}

TEST_F(PointerShape, NoneHidesThePointerAndAShapeBringsItBack)
{
    EXPECT_TRUE(Shown(crNone).Blank());
    EXPECT_FALSE(Shown(crHandPoint).Blank());
}

TEST_F(PointerShape, TheIBeamIsTheCursorFontsTextCursor)
{
    const XCursorPicture font = x.FontCursorPicture(XC_xterm);
    form->SetCursor(crIBeam);
    x.MovePointer(window, 30, 30);
    EXPECT_TRUE(WaitFor([&] { return x.CursorShown() == font; }));
}

TEST_F(PointerShape, EachFormShowsItsOwnShape)
{
    const XCursorPicture hand = Shown(crHandPoint);
    const XCursorPicture cross = Shown(crCross);
    form->SetCursor(crHandPoint);
    TestForm other(nullptr, 400);
    other.Create();
    other.Show();
    other.SetCursor(crCross);
    SettleEvents();
    const Window otherWindow = x.WindowOf(other);
    for (int round = 0; round < 2; ++round) {
        x.MovePointer(otherWindow, 20, 20);
        EXPECT_TRUE(WaitFor([&] { return x.CursorShown() == cross; }));
        x.MovePointer(window, 20, 20);
        EXPECT_TRUE(WaitFor([&] { return x.CursorShown() == hand; }));
    }
}

}  // namespace
