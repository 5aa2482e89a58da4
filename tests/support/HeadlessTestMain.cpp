// The gtest main of the suites that run on the headless back-end: no
// display is named to them, so that nothing they do can reach one.
#include "Application.h"
#include "GlTestSupport.h"

#include <cstdlib>

int main(int argc, char** argv)
{
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    orvex::Application.UseWindowSystem(orvex::TWindowSystem::Headless);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);
    return RUN_ALL_TESTS();
}
