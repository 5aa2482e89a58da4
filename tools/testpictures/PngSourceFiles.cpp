/*
 * Pairs bytes fetched by name with pixels computed from picture and variant.
 */
#include "PngSource.h"

#include "BuildMachineFiles.h"
#include "PngSamples.h"

PngPicture TestPng(const std::string& fileName, const Image& image, const PngVariant& variant)
{
    return {GeneratedOnTheBuildMachine(fileName), ExpectedPixels(image, variant)};
}
