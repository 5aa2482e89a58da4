/*
 * Encodes a default texture's picture as PNG and writes it; number 1 is entry 0.
 */
#include "PngTexture.h"

#include "Catalogue.h"
#include "DefaultTextures.h"
#include "PngWriter.h"

bool WriteDefaultTextureAsPng(int number, const std::string& path)
{
    return WriteBytes(path, EncodeRgbaPng(DefaultTextures().at(number - 1).picture));
}
