/*
 * Supplies three square patterns under fixed file names and writes a picture by encoding it as BMP
 * and passing the bytes to WriteBytes, whose result is returned.
 */
#include "DefaultTextures.h"

#include "BmpWriter.h"
#include "Catalogue.h"
#include "Patterns.h"

namespace {

constexpr int kSize = 256;

}  // namespace

std::vector<DefaultTexture> DefaultTextures()
{
    return {
        {"tekstura1.bmp", BrickPattern(kSize)},
        {"tekstura2.bmp", CheckerPattern(kSize)},
        {"tekstura3.bmp", RingPattern(kSize)},
    };
}

bool WriteBmpFile(const std::string& path, const Image& picture)
{
    BmpVariant variant;
    variant.header = BmpHeader::Info40;
    variant.bits = 24;
    return WriteBytes(path, EncodeBmp(picture, variant));
}
