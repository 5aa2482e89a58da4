#include "DemoTestSupport.h"

namespace {

bool AllTextures(TForm1& form)
{
    form.MakeOwnContextCurrent();
    for (GLuint id : form.GLIds)
        if (!glIsTexture(id))
            return false;
    return true;
}

// Both forms have textures of the same names, each in its own context:
// closing one straight (not through a message of its window) while the
// other's context is current frees its own alone.
TEST(SeveralDemoForms, ClosingOneKeepsTheOthersTextures)
{
    DialogRecorder dialogs;
    auto first = MakeStillForm();
    auto second = MakeStillForm();
    ASSERT_TRUE(AllTextures(*first));
    ASSERT_TRUE(AllTextures(*second));
    EXPECT_EQ(first->GLIds[0], second->GLIds[0]);
    first->Close();
    EXPECT_TRUE(AllTextures(*second));
    EXPECT_FALSE(AllTextures(*first));
}

}  // namespace
