#include "TextureTestSupport.h"

#include "Dialogs.h"
#include "Teksturowanie.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

using namespace orvex;

std::string GeneratedPath(const std::string& fileName)
{
    return std::string(ORVEX_TESTPICTURES_DIR) + "/" + fileName;
}

Bytes GeneratedBytes(const std::string& fileName)
{
    std::ifstream in(GeneratedPath(fileName), std::ios::binary);
    EXPECT_TRUE(in) << "generated picture missing: " << fileName;
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void ScratchFolderTest::SetUp()
{
    previous_ = std::filesystem::current_path().string();
    char pattern[] = "/tmp/orvex-texture-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    std::filesystem::current_path(folder_);
}

void ScratchFolderTest::TearDown()
{
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(folder_);
}

LoadResult LoadRecorded(const std::string& fileName)
{
    LoadResult result;
    const DialogSink previous = SetDialogSink(
        [&result](const DialogRecord& record) { result.messages.push_back(record.text); });
    result.pixels.reset(LoadTexture(fileName, &result.width, &result.height));
    SetDialogSink(previous);
    return result;
}
