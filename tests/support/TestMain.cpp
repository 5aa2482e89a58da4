/*
 * Runs the program's GoogleTest tests inside one application environment, which GoogleTest
 * deletes.
 */
#include "GlTestSupport.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);
    return RUN_ALL_TESTS();
}
