// Writes the demo's default textures into the folder named on the command
// line, plus a JPEG copy of the second one to show that the loader reads
// JPEG too.
#include "Catalogue.h"
#include "DefaultTextures.h"
#include "JpegWriter.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

// The JPEG writer needs libjpeg, which the library of the textures does
// without: a cross build's tests use that library on the target.
bool WriteJpegFile(const std::string& path, const Image& picture)
{
    return WriteBytes(path, EncodeJpeg(picture, JpegKind::Baseline, 90));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    std::error_code ignored;  // a folder that cannot be made fails the writes
    std::filesystem::create_directories(folder, ignored);
    const std::vector<DefaultTexture> textures = DefaultTextures();
    bool written = true;
    for (const DefaultTexture& texture : textures)
        written = WriteBmpFile(folder + "/" + texture.fileName, texture.picture) && written;
    written = WriteJpegFile(folder + "/tekstura2.jpg", textures[1].picture) && written;
    if (!written) {
        std::fprintf(stderr, "%s: cannot write the textures into %s\n", argv[0], folder.c_str());
        return 1;
    }
    return 0;
}
