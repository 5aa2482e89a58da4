/*
 * Checks the help box by comparing its whole text with HelpText, which sets the given GL and GLU
 * versions into fixed lines. An empty version leaves its line in place with nothing after the
 * label.
 */
#include "DemoTestSupport.h"

namespace {

std::string HelpText(const std::string& glVersion, const std::string& gluVersion)
{
    return "Orvex 1.1\n"
           "\n"
           "OpenGL, wersja " + glVersion + "\n"
           "GLU, wersja " + gluVersion + "\n"
           "\n"
           "+/- - Jasność światła otoczenia\n"
           "strzałki - ruch obiektu\n"
           "\n"
           "Q - Animacja\n"
           "B - Alpha blending\n"
           "A - Antyaliasing\n"
           "M - Mgła\n"
           "N - Nieruchomy pokój\n"
           "T - Teksturowanie";
}

class DemoHelp : public StillFormTest {};

TEST_F(DemoHelp, ShowsTheVersionsAndTheKeysInAnOwnedBox)
{
    form->ShowAbout();
    ASSERT_EQ(dialogs.records.size(), 1u);
    const DialogRecord& box = dialogs.records[0];
    EXPECT_EQ(box.kind, DialogRecord::Kind::Information);
    EXPECT_EQ(box.title, "TOrvex");
    EXPECT_EQ(box.owner, form->Handle());
    // Two empty versions would also match in the text comparison below, so both are first checked
    // to be there.
    EXPECT_FALSE(GlVersionText().empty());
    EXPECT_FALSE(GluVersionText().empty());
    EXPECT_EQ(box.text, HelpText(GlVersionText(), GluVersionText()));
}

// The text is built on each call from the context current then: with none
// current there is no GL version to show.
TEST_F(DemoHelp, BuildsTheTextAnewOnEachCall)
{
    // Read while the context is current, and expected unchanged in the box shown without one.
    const std::string gluVersion = GluVersionText();
    MakeCurrent(nullptr, nullptr);
    form->ShowAbout();
    // The context must be back before the second box, and for the GlVersionText call in its
    // expected text.
    MakeCurrent(form->DeviceContext, form->RenderingContext);
    form->ShowAbout();
    ASSERT_EQ(dialogs.records.size(), 2u);
    EXPECT_EQ(dialogs.records[0].text, HelpText("", gluVersion));
    EXPECT_EQ(dialogs.records[1].text, HelpText(GlVersionText(), gluVersion));
}

}  // namespace
