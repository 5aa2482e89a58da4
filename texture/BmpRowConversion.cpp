#include "BmpRowConversion.h"

#include "Picture.h"

// GCC and Clang pick the SSSE3 rows at run time; other compilers take the
// plain ones.
#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
#include <tmmintrin.h>
#define ORVEX_HAS_SSSE3_ROWS 1
#endif

namespace orvex {

namespace {

void ConvertBgrRow(const std::uint8_t* src, int width, std::uint32_t* out)
{
    for (int x = 0; x < width; ++x, src += 3)
        out[x] = PackRgba(src[2], src[1], src[0]);
}

void ConvertBgrxRow(const std::uint8_t* src, int width, std::uint32_t* out)
{
    for (int x = 0; x < width; ++x, src += 4)
        out[x] = PackRgba(src[2], src[1], src[0]);
}

#ifdef ORVEX_HAS_SSSE3_ROWS

// Four pixels of 3 or 4 bytes at the front of a register become four RGBA
// words: the shuffle puts red, green, blue in place and clears the fourth
// byte, which the alpha then fills.
__attribute__((target("ssse3"))) __m128i ToRgba(__m128i pixels, __m128i order)
{
    return _mm_or_si128(_mm_shuffle_epi8(pixels, order), _mm_set1_epi32(int(0xFF000000u)));
}

__attribute__((target("ssse3"))) __m128i Load(const std::uint8_t* p)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

__attribute__((target("ssse3"))) void Store(std::uint32_t* p, __m128i words)
{
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), words);
}

// Sixteen pixels are exactly three registers of source bytes; the middle
// groups of four straddle two registers and are aligned out of both.
__attribute__((target("ssse3"))) void ConvertBgrRowSsse3(const std::uint8_t* src, int width,
                                                         std::uint32_t* out)
{
    const __m128i order = _mm_setr_epi8(2, 1, 0, -1, 5, 4, 3, -1, 8, 7, 6, -1, 11, 10, 9, -1);
    int x = 0;
    for (; x + 16 <= width; x += 16, src += 48) {
        const __m128i a = Load(src);
        const __m128i b = Load(src + 16);
        const __m128i c = Load(src + 32);
        Store(out + x, ToRgba(a, order));
        Store(out + x + 4, ToRgba(_mm_alignr_epi8(b, a, 12), order));
        Store(out + x + 8, ToRgba(_mm_alignr_epi8(c, b, 8), order));
        Store(out + x + 12, ToRgba(_mm_srli_si128(c, 4), order));
    }
    ConvertBgrRow(src, width - x, out + x);
}

__attribute__((target("ssse3"))) void ConvertBgrxRowSsse3(const std::uint8_t* src, int width,
                                                          std::uint32_t* out)
{
    const __m128i order = _mm_setr_epi8(2, 1, 0, -1, 6, 5, 4, -1, 10, 9, 8, -1, 14, 13, 12, -1);
    int x = 0;
    for (; x + 8 <= width; x += 8, src += 32) {
        Store(out + x, ToRgba(Load(src), order));
        Store(out + x + 4, ToRgba(Load(src + 16), order));
    }
    ConvertBgrxRow(src, width - x, out + x);
}

#endif

DirectRowConversions ChooseRowConversions()
{
#ifdef ORVEX_HAS_SSSE3_ROWS
    if (__builtin_cpu_supports("ssse3"))
        return {ConvertBgrRowSsse3, ConvertBgrxRowSsse3};
#endif
    return PlainRowConversions();
}

}  // namespace

DirectRowConversions PlainRowConversions()
{
    return {ConvertBgrRow, ConvertBgrxRow};
}

DirectRowConversions FastestRowConversions()
{
    static const DirectRowConversions chosen = ChooseRowConversions();
    return chosen;
}

}  // namespace orvex
