#include "JpegSource.h"

#include "BuildMachineFiles.h"

Bytes TestJpeg(const std::string& fileName, const Image&, JpegKind)
{
    return GeneratedOnTheBuildMachine(fileName);
}

Bytes TestJpegClaiming(const std::string& fileName, JpegKind, std::uint16_t, std::uint16_t)
{
    return GeneratedOnTheBuildMachine(fileName);
}
