// A file's bytes whatever the file does: read whole where it cannot be
// mapped or no mapping fits, refused rather than fatal when it is cut
// short while it is mapped.
#include "Catalogue.h"
#include "FileBytes.h"
#include "FilePicture.h"
#include "JpegWriter.h"
#include "TextureTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include <fcntl.h>
#include <malloc.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace orvex;

namespace {

// Kernel attribute files refuse to be mapped and claim a size of a page,
// whatever they hold.
constexpr const char* kUnmappable = "/sys/kernel/mm/transparent_hugepage/enabled";

std::string ViewText(const FileBytes& bytes)
{
    const ByteView view = bytes.View();
    return std::string(reinterpret_cast<const char*>(view.At(0)), view.Size());
}

TEST(FileBytesTest, FileThatCannotBeMappedIsReadWhole)
{
    std::ifstream in(kUnmappable, std::ios::binary);
    if (!in)
        GTEST_SKIP() << "no " << kUnmappable << " on this system";
    const std::string expected{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

    FileBytes bytes;
    ASSERT_TRUE(bytes.Open(kUnmappable));

    ASSERT_TRUE(bytes.View().Contains(0, expected.size()));
    EXPECT_EQ(ViewText(bytes), expected);
}

// Pictures of many pages, so that a cut leaves a header and loses pixels.
Bytes LargeBmp()
{
    return EncodeBmp(LargeImage(512), BmpVariant{});
}

Bytes LargeJpeg()
{
    return EncodeJpeg(LargeImage(1024), JpegKind::Progressive, 90);
}

struct ShortenedCase {
    const char* label;
    Bytes (*bytes)();
    PictureFormat format;
    off_t keep;  // bytes left of the file once it is cut
};

void PrintTo(const ShortenedCase& c, std::ostream* out)
{
    *out << c.label;
}

class ShortenedUnderMappingTest : public ScratchFolderTest,
                                  public ::testing::WithParamInterface<ShortenedCase> {};

// The file is cut after it was mapped and before it is decoded, as another
// program cutting it at that moment would: the pages past the new end are
// gone, and touching them raised SIGBUS.
TEST_P(ShortenedUnderMappingTest, IsRefusedAsTruncated)
{
    const ShortenedCase& c = GetParam();
    ASSERT_TRUE(WriteBytes("cut", c.bytes()));
    FileBytes bytes;
    ASSERT_TRUE(bytes.Open("cut"));
    ASSERT_EQ(truncate("cut", c.keep), 0);

    Picture picture;
    const PictureStatus status = DecodeFileBytes(bytes, c.format, PictureAlpha::Opaque, picture);

    EXPECT_EQ(status.fault, PictureFault::TruncatedPixels);
    EXPECT_EQ(status.reason, "truncated pixel data");
    EXPECT_EQ(picture.pixels, nullptr);
    EXPECT_TRUE(bytes.Shortened());
}

INSTANTIATE_TEST_SUITE_P(
    Cuts, ShortenedUnderMappingTest,
    ::testing::Values(ShortenedCase{"BmpAfterItsHeader", LargeBmp, PictureFormat::Bmp, 200},
                      ShortenedCase{"BmpToNothing", LargeBmp, PictureFormat::Bmp, 0},
                      ShortenedCase{"BmpByAPage", LargeBmp, PictureFormat::Bmp,
                                    512 * 512 * 3 - 4096},
                      ShortenedCase{"BmpByAByte", LargeBmp, PictureFormat::Bmp,
                                    512 * 512 * 3 + 53},
                      ShortenedCase{"JpegAfterItsHeader", LargeJpeg, PictureFormat::Jpeg, 5000},
                      ShortenedCase{"JpegToNothing", LargeJpeg, PictureFormat::Jpeg, 0}),
    [](const ::testing::TestParamInfo<ShortenedCase>& info) { return info.param.label; });

class FileRewrittenTest : public ScratchFolderTest {};

// Another program rewrites the file again and again, as cp does: cut to
// nothing, then written anew. Every load gives the whole picture or a
// refusal, and none ends the process.
TEST_F(FileRewrittenTest, WhileItLoadsNeverEndsTheProcess)
{
    const Bytes picture = LargeBmp();
    ASSERT_TRUE(WriteBytes("t.bmp", picture));
    std::atomic<bool> done{false};
    std::thread rewriter([&] {
        while (!done.load()) {
            const int fd = open("t.bmp", O_WRONLY | O_TRUNC);
            if (fd < 0)
                continue;
            for (std::size_t at = 0; at < picture.size();) {
                const ssize_t n = write(fd, picture.data() + at, std::min<std::size_t>(65536, picture.size() - at));
                if (n <= 0)
                    break;
                at += std::size_t(n);
            }
            close(fd);
        }
    });
    int loaded = 0;
    int refused = 0;
    for (int i = 0; i < 300; ++i) {
        const LoadResult result = LoadRecorded("t.bmp");
        if (result.pixels) {
            EXPECT_EQ(result.width, 512);
            ++loaded;
        } else {
            EXPECT_EQ(result.logLines.size(), 1u);
            ++refused;
        }
    }
    done.store(true);
    rewriter.join();
    EXPECT_EQ(loaded + refused, 300);
}

// Fills the process's table of mappings: mprotect on every other page of
// one reservation splits it into a mapping a page, and single pages of
// alternating protection take the last places, until no more fit.
bool FillMappingTable()
{
    constexpr std::size_t kPages = std::size_t{1} << 18;
    const long page = sysconf(_SC_PAGESIZE);
    auto* area = static_cast<char*>(
        mmap(nullptr, kPages * page, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0));
    if (area == MAP_FAILED)
        return false;
    std::size_t i = 1;
    while (i < kPages && mprotect(area + i * page, page, PROT_READ) == 0)
        i += 2;
    if (i >= kPages || errno != ENOMEM)
        return false;
    for (int protection = PROT_READ;; protection ^= PROT_READ)
        if (mmap(nullptr, page, protection, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0) == MAP_FAILED)
            return errno == ENOMEM;
}

// The heap is grown first and kept, so that the copy of the file still
// fits in it once no mapping does.
int OpenWithFullMappingTable(const std::string& path, const std::string& expected)
{
    mallopt(M_MMAP_THRESHOLD, 16 << 20);
    mallopt(M_TRIM_THRESHOLD, 16 << 20);
    void* volatile reserve = std::malloc(8 << 20);
    std::free(reserve);
    if (!FillMappingTable())
        return 10;
    const int fd = open(path.c_str(), O_RDONLY);
    if (mmap(nullptr, expected.size(), PROT_READ, MAP_PRIVATE, fd, 0) != MAP_FAILED || errno != ENOMEM)
        return 11;
    FileBytes bytes;
    if (!bytes.Open(path))
        return 12;
    return ViewText(bytes) == expected ? 0 : 13;
}

// Runs check in a child process, whose limits harm nothing else; its exit
// status is check's result.
int StatusInChild(int (*check)(const std::string&, const std::string&), const std::string& path,
                  const std::string& expected)
{
    const pid_t child = fork();
    if (child == 0)
        _exit(check(path, expected));
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// A file of 64 MiB, sparse after the picture, where only 1 MiB more of
// address space is left: neither a mapping nor a copy fits.
int OpenInFullAddressSpace(const std::string& path, const std::string&)
{
    if (truncate(path.c_str(), off_t{64} << 20) != 0)
        return 13;
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    statm >> pages;
    const rlim_t limit = rlim_t(pages) * sysconf(_SC_PAGESIZE) + (1 << 20);
    const rlimit space{limit, limit};
    if (setrlimit(RLIMIT_AS, &space) != 0)
        return 10;
    FileBytes bytes;
    if (bytes.Open(path))
        return 11;
    return bytes.OutOfMemory() ? 0 : 12;
}

class WantOfMemoryTest : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
#if defined(__SANITIZE_ADDRESS__)
        GTEST_SKIP() << "the sanitizer's allocator and shadow need mappings of their own";
#endif
        const Bytes picture = LargeBmp();
        ASSERT_TRUE(WriteBytes("t.bmp", picture));
        expected_.assign(picture.begin(), picture.end());
    }

    std::string expected_;
};

TEST_F(WantOfMemoryTest, MappingRefusedIsReadWhole)
{
    EXPECT_EQ(StatusInChild(OpenWithFullMappingTable, "t.bmp", expected_), 0)
        << "10: table not filled, 11: mmap did not fail with ENOMEM, 12: not opened, 13: wrong bytes";
}

TEST_F(WantOfMemoryTest, NoRoomForACopyEitherSaysSo)
{
    EXPECT_EQ(StatusInChild(OpenInFullAddressSpace, "t.bmp", expected_), 0)
        << "10: no limit set, 11: opened, 12: not for want of memory, 13: not grown";
}

void ProgramHandler(int, siginfo_t*, void*)
{
    _exit(3);
}

void FaultOutsideTheLoader(const char* path)
{
    const Bytes picture = LargeBmp();
    WriteBytes(path, picture);
    const int fd = open(path, O_RDONLY);
    auto* mapping = static_cast<volatile const char*>(
        mmap(nullptr, picture.size(), PROT_READ, MAP_PRIVATE, fd, 0));
    ftruncate(open(path, O_WRONLY), 0);
    (void)mapping[picture.size() - 1];
}

class FaultElsewhereTest : public ScratchFolderTest {};

// The sanitizer's handler, the program's own there, reports and aborts.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kFaultEnding = SIGABRT;
#else
constexpr int kFaultEnding = SIGBUS;
#endif

TEST_F(FaultElsewhereTest, EndsTheProgramAsBefore)
{
    const Bytes picture = LargeBmp();
    ASSERT_TRUE(WriteBytes("t.bmp", picture));
    FileBytes bytes;
    ASSERT_TRUE(bytes.Open("t.bmp"));
    EXPECT_EXIT(FaultOutsideTheLoader("other"), ::testing::KilledBySignal(kFaultEnding), "");
    EXPECT_EXIT(raise(SIGBUS), ::testing::KilledBySignal(kFaultEnding), "");
}

// A handler the program had before the loader's own is still called for
// a fault on memory the loader does not watch. The death test runs in a
// fresh process, where the program's handler comes first.
TEST_F(FaultElsewhereTest, ReachesTheProgramsOwnHandler)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            struct sigaction action {};
            action.sa_sigaction = ProgramHandler;
            action.sa_flags = SA_SIGINFO;
            sigaction(SIGBUS, &action, nullptr);
            WriteBytes("t.bmp", LargeBmp());
            FileBytes bytes;
            bytes.Open("t.bmp");
            FaultOutsideTheLoader("other");
        },
        ::testing::ExitedWithCode(3), "");
}

}  // namespace
