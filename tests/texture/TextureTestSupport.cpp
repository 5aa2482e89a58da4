/*
 * Loads a texture while both of its channels for complaints are caught: the dialog sink's records
 * and the text on stderr end up in one LoadResult. The fixture moves the working directory into a
 * scratch folder and back again. Stderr, the dialog sink and the working directory belong to the
 * whole process, so each is put back after use.
 */
#include "TextureTestSupport.h"

#include "Dialogs.h"
#include "ScratchFolder.h"
#include "Teksturowanie.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include <unistd.h>

using namespace orvex;

namespace {

// Sends whatever is written to stderr into a temporary file from its
// construction to Finish.
class StderrCapture {
public:
    StderrCapture() : file_(std::tmpfile()), saved_(dup(STDERR_FILENO))
    {
        // Text still buffered belongs to the real stderr, so it must leave before the descriptor
        // is swapped.
        std::fflush(stderr);
        if (file_ && saved_ >= 0)
            dup2(fileno(file_), STDERR_FILENO);
    }

    ~StderrCapture()
    {
        Restore();
        if (file_)
            std::fclose(file_);
    }

    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    std::vector<std::string> Finish()
    {
        Restore();
        std::vector<std::string> lines;
        if (!file_)
            return lines;
        // Both descriptors share one file offset, which the captured writes left at the end.
        std::rewind(file_);
        char buffer[4096];
        std::string text;
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file_)) > 0;)
            text.append(buffer, n);
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

private:
    // Runs from Finish and again from the destructor; saved_ at -1 makes the second call only a
    // flush. Flushing first sends buffered text to the file while the descriptor still points
    // there.
    void Restore()
    {
        std::fflush(stderr);
        if (saved_ >= 0) {
            dup2(saved_, STDERR_FILENO);
            close(saved_);
            saved_ = -1;
        }
    }

    std::FILE* file_;
    int saved_;
};

}  // namespace

std::string GeneratedPath(const std::string& fileName)
{
    return std::string(ORVEX_TESTPICTURES_DIR) + "/" + fileName;
}

Bytes GeneratedBytes(const std::string& fileName)
{
    std::ifstream in(GeneratedPath(fileName), std::ios::binary);
    // A missing file fails the test here, yet the function still returns, with no bytes.
    EXPECT_TRUE(in) << "generated picture missing: " << fileName;
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void ScratchFolderTest::SetUp()
{
    previous_ = std::filesystem::current_path().string();
    folder_ = MakeScratchFolder("orvex-texture");
    ASSERT_FALSE(folder_.empty());
    std::filesystem::current_path(folder_);
}

void ScratchFolderTest::TearDown()
{
    // The folder is left before it is deleted.
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(folder_);
}

LoadResult LoadRecorded(const std::string& fileName)
{
    LoadResult result;
    const DialogSink previous = SetDialogSink(
        [&result](const DialogRecord& record) { result.messages.push_back(record.text); });
    StderrCapture capture;
    result.pixels.reset(LoadTexture(fileName, &result.width, &result.height));
    result.logLines = capture.Finish();
    SetDialogSink(previous);
    return result;
}
