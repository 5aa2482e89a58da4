// Writes the test pictures into the folder named on the command line.
#include "Catalogue.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    std::error_code ignored;  // a folder that cannot be made fails the writes
    std::filesystem::create_directories(argv[1], ignored);
    if (!WriteTestPictures(argv[1])) {
        std::fprintf(stderr, "cannot write pictures into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
