/*
 * Reads a whole file from the directory fixed by ORVEX_HOST_TESTPICTURES_DIR at compile time, in
 * binary mode so that no line ends are converted.
 */
#include "BuildMachineFiles.h"

#include <cstdio>
#include <fstream>
#include <iterator>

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
