#include "JpegSource.h"

#include <cstdio>
#include <fstream>
#include <iterator>

namespace {

// Empty, with a line on stderr, when the build machine's file is missing:
// the tests that use it then fail on their own checks.
Bytes GeneratedOnTheBuildMachine(const std::string& fileName)
{
    const std::string path = std::string(ORVEX_HOST_TESTPICTURES_DIR) + "/" + fileName;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "testpictures: cannot read %s\n", path.c_str());
        return {};
    }
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

Bytes TestJpeg(const std::string& fileName, const Image&, JpegKind)
{
    return GeneratedOnTheBuildMachine(fileName);
}

Bytes TestJpegClaiming(const std::string& fileName, JpegKind, std::uint16_t, std::uint16_t)
{
    return GeneratedOnTheBuildMachine(fileName);
}
