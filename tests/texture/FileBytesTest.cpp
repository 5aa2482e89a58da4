// A file whose file system cannot map it is read whole instead.
#include "FileBytes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

using namespace orvex;

namespace {

// Kernel attribute files refuse to be mapped and claim a size of a page,
// whatever they hold.
constexpr const char* kUnmappable = "/sys/kernel/mm/transparent_hugepage/enabled";

TEST(FileBytesTest, FileThatCannotBeMappedIsReadWhole)
{
    std::ifstream in(kUnmappable, std::ios::binary);
    if (!in)
        GTEST_SKIP() << "no " << kUnmappable << " on this system";
    const std::string expected{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

    FileBytes bytes;
    ASSERT_TRUE(bytes.Open(kUnmappable));

    const ByteView view = bytes.View();
    ASSERT_TRUE(view.Contains(0, expected.size()));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(view.At(0)), view.Size()), expected);
}

}  // namespace
