/*
 * Encodes the picture on the spot; the file name goes unused.
 */
#include "PngSource.h"

PngPicture TestPng(const std::string&, const Image& image, const PngVariant& variant)
{
    return EncodePng(image, variant);
}
