// libFuzzer target: our own walk of PNG chunks, which stands before the
// system's codec on Windows; built here on its own so that it is fuzzed
// with the sanitizers, in the order the Windows reader runs it.
#include "PngChunks.h"
#include "PngHeader.h"

using namespace orvex;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const ByteView file(data, size);
    if (!CheckPngHeader(file).Ok())
        return 0;
    CheckPngChunks(file);
    PngEndsEarly(file);
    return 0;
}
