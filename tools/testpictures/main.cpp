// Writes the test pictures into the folder named on the command line;
// --large adds the files that take seconds to decode, for the fuzzers.
#include "Catalogue.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

int main(int argc, char** argv)
{
    const bool large = argc == 3 && std::strcmp(argv[2], "--large") == 0;
    if (argc != 2 && !large) {
        std::fprintf(stderr, "usage: %s FOLDER [--large]\n", argv[0]);
        return 2;
    }
    std::error_code ignored;  // a folder that cannot be made fails the writes
    std::filesystem::create_directories(argv[1], ignored);
    if (!WriteTestPictures(argv[1], large)) {
        std::fprintf(stderr, "cannot write pictures into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
