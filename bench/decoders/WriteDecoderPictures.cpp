// Writes the JPEG files that bench/wine-decoders.sh decodes with both
// systems' decoders: a 4096 x 4096 picture with fine texture, with chroma
// halved both ways (4:2:0, as most writers store it) and at full chroma
// (4:4:4).
#include "Catalogue.h"
#include "JpegWriter.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const Image large = LargeImage(4096);
    const bool written =
        WriteBytes(folder + "/large-420.jpg", EncodeJpeg(large, JpegKind::Baseline420, 90)) &&
        WriteBytes(folder + "/large-444.jpg", EncodeJpeg(large, JpegKind::Baseline, 90));
    if (!written) {
        std::fprintf(stderr, "cannot write into %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
