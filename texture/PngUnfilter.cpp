/*
 * Restores a PNG row by adding to each filtered byte, modulo 256, a prediction drawn from restored
 * bytes to its left, above it or both. UnfilterPngRow picks the path: a copy, UnfilterUp, or for
 * the other filters UnfilterWidePixels, which takes pixels of 3 or 4 bytes in SSE2 builds and
 * otherwise declines, leaving the row to UnfilterBytewise. No state outlives a call, so rows must
 * be restored from the top down, each given the restored row above. A change to a prediction
 * belongs in both the vector and the bytewise path.
 */
#include "PngUnfilter.h"

#include <cstdlib>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace orvex {

namespace {

// The order gives the values 0 to 4 that PNG stores as a row's filter byte, so it must not change.
enum : std::uint8_t { kNone, kSub, kUp, kAverage, kPaeth };

std::uint8_t PaethPredictor(int left, int above, int aboveLeft)
{
    // These are the distances of left + above - aboveLeft from each neighbour, with the common
    // terms cancelled. For left 10, above 20 and aboveLeft 12 the estimate is 18 and the distances
    // are 8, 2 and 6, so above is chosen.
    const int toLeft = std::abs(above - aboveLeft);
    const int toAbove = std::abs(left - aboveLeft);
    const int toAboveLeft = std::abs(left + above - 2 * aboveLeft);
    // Ties go to left, then above, then aboveLeft; another order would restore different bytes.
    if (toLeft <= toAbove && toLeft <= toAboveLeft)
        return static_cast<std::uint8_t>(left);
    return static_cast<std::uint8_t>(toAbove <= toAboveLeft ? above : aboveLeft);
}

// Expects only kSub, kAverage or kPaeth, since whatever is not one of the first two is treated as
// Paeth. The row above is read even for kSub, so it must be readable for every filter here.
void UnfilterBytewise(std::uint8_t filter, const std::uint8_t* in, const std::uint8_t* above, std::uint8_t* out,
                      std::size_t bytes, std::size_t bpp)
{
    for (std::size_t i = 0; i < bytes; ++i) {
        // The first pixel has no left neighbour, so zeros stand in for it.
        const int left = i >= bpp ? out[i - bpp] : 0;
        const int aboveLeft = i >= bpp ? above[i - bpp] : 0;
        int predicted = 0;
        if (filter == kSub)
            predicted = left;
        else if (filter == kAverage)
            predicted = (left + above[i]) >> 1;
        else
            predicted = PaethPredictor(left, above[i], aboveLeft);
        out[i] = static_cast<std::uint8_t>(in[i] + predicted);
    }
}

void UnfilterUp(const std::uint8_t* in, const std::uint8_t* above, std::uint8_t* out, std::size_t bytes)
{
    std::size_t i = 0;
#if defined(__SSE2__)
    // No byte here depends on another of its own row, so 16 go at once whatever the pixel size; of
    // 35 bytes, two steps take 32 and the loop below the last 3.
    for (; i + 16 <= bytes; i += 16) {
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        const __m128i up = _mm_loadu_si128(reinterpret_cast<const __m128i*>(above + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_add_epi8(here, up));
    }
#endif
    for (; i < bytes; ++i)
        out[i] = static_cast<std::uint8_t>(in[i] + above[i]);
}

#if defined(__SSE2__)
// Pixels of 3 or 4 bytes, one pixel a step in the low lanes of a register;
// the filters that predict from the left pixel leave nothing to do side by
// side.
__m128i LoadPixel(const std::uint8_t* p, std::size_t bpp)
{
    // Starting from zero keeps the fourth byte clear for a 3-byte pixel, and copying just bpp
    // bytes avoids reading past the row's end.
    std::int32_t word = 0;
    std::memcpy(&word, p, bpp);
    return _mm_cvtsi32_si128(word);
}

void StorePixel(std::uint8_t* p, __m128i pixel, std::size_t bpp)
{
    const std::int32_t word = _mm_cvtsi128_si32(pixel);
    std::memcpy(p, &word, bpp);
}

__m128i Absolute16(__m128i x)
{
    return _mm_max_epi16(x, _mm_sub_epi16(_mm_setzero_si128(), x));
}

// Works in 16-bit lanes because the differences are signed and reach 510. Bytes short of a whole
// pixel at the end would stay unwritten, so the row must hold whole pixels.
void UnfilterPaethPixels(const std::uint8_t* in, const std::uint8_t* above, std::uint8_t* out, std::size_t bytes,
                         std::size_t bpp)
{
    const __m128i zero = _mm_setzero_si128();
    __m128i left = zero;
    __m128i aboveLeft = zero;
    for (std::size_t i = 0; i + bpp <= bytes; i += bpp) {
        const __m128i up = _mm_unpacklo_epi8(LoadPixel(above + i, bpp), zero);
        const __m128i here = _mm_unpacklo_epi8(LoadPixel(in + i, bpp), zero);
        const __m128i toLeft = Absolute16(_mm_sub_epi16(up, aboveLeft));
        const __m128i toAbove = Absolute16(_mm_sub_epi16(left, aboveLeft));
        const __m128i toAboveLeft = Absolute16(_mm_sub_epi16(_mm_add_epi16(left, up), _mm_add_epi16(aboveLeft, aboveLeft)));
        // SSE2 has no greater-or-equal here, so a + 1 > b stands for a >= b, which keeps
        // PaethPredictor's tie order.
        const __m128i leftWins = _mm_and_si128(_mm_cmpgt_epi16(_mm_add_epi16(toAbove, _mm_set1_epi16(1)), toLeft),
                                               _mm_cmpgt_epi16(_mm_add_epi16(toAboveLeft, _mm_set1_epi16(1)), toLeft));
        const __m128i aboveWins = _mm_cmpgt_epi16(_mm_add_epi16(toAboveLeft, _mm_set1_epi16(1)), toAbove);
        const __m128i notLeft = _mm_or_si128(_mm_and_si128(aboveWins, up), _mm_andnot_si128(aboveWins, aboveLeft));
        const __m128i predicted = _mm_or_si128(_mm_and_si128(leftWins, left), _mm_andnot_si128(leftWins, notLeft));
        // The mask wraps the sum as a byte would, 200 + 100 becoming 44; without it the pack below
        // would saturate to 255.
        const __m128i pixel = _mm_and_si128(_mm_add_epi16(here, predicted), _mm_set1_epi16(0xFF));
        StorePixel(out + i, _mm_packus_epi16(pixel, zero), bpp);
        left = pixel;
        aboveLeft = up;
    }
}

void UnfilterAveragePixels(const std::uint8_t* in, const std::uint8_t* above, std::uint8_t* out, std::size_t bytes,
                           std::size_t bpp)
{
    __m128i left = _mm_setzero_si128();
    for (std::size_t i = 0; i + bpp <= bytes; i += bpp) {
        const __m128i up = LoadPixel(above + i, bpp);
        // _mm_avg_epu8 rounds up; the filter rounds down.
        const __m128i mean = _mm_sub_epi8(_mm_avg_epu8(left, up), _mm_and_si128(_mm_xor_si128(left, up), _mm_set1_epi8(1)));
        // For left 3 and above 4 the mean is 4 less the odd bit 1, so 3 is added, all without
        // leaving 8-bit lanes.
        left = _mm_add_epi8(LoadPixel(in + i, bpp), mean);
        StorePixel(out + i, left, bpp);
    }
}

// The running sum of the pixels, four at a time: within a register the
// sums of one and then of two neighbours added, then the last pixel before
// them to all four.
__m128i SpreadPixel(__m128i pixel, int bpp)
{
    return bpp == 4 ? _mm_shuffle_epi32(pixel, 0) : _mm_or_si128(_mm_or_si128(pixel, _mm_slli_si128(pixel, 3)),
                                                                 _mm_or_si128(_mm_slli_si128(pixel, 6), _mm_slli_si128(pixel, 9)));
}

// Leaves i and left where the blocks stop, so that the caller can finish the row pixel by pixel.
template <int bpp>
void UnfilterSubFour(const std::uint8_t* in, std::uint8_t* out, std::size_t bytes, std::size_t& i, __m128i& left)
{
    constexpr std::size_t kStep = 4 * bpp;
    const __m128i lastPixelMask = _mm_srli_si128(_mm_set1_epi8(-1), 16 - bpp);
    // With 3-byte pixels a step restores 12 bytes but loads 16, hence the bound of 16 rather than
    // kStep.
    for (; i + 16 <= bytes; i += kStep) {
        __m128i sum = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        // Four pixels whose first bytes are 1, 2, 3, 4 become 1, 3, 5, 7 here and 1, 3, 6, 10
        // after the next line.
        sum = _mm_add_epi8(sum, _mm_slli_si128(sum, bpp));
        sum = _mm_add_epi8(sum, _mm_slli_si128(sum, 2 * bpp));
        sum = _mm_add_epi8(sum, SpreadPixel(left, bpp));
        if (bpp == 4) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), sum);
        } else {
            // Only the 12 finished bytes are stored; the top 4 belong to pixels the next step
            // restores.
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), sum);
            const std::int32_t high = _mm_cvtsi128_si32(_mm_srli_si128(sum, 8));
            std::memcpy(out + i + 8, &high, 4);
        }
        // The fourth pixel carries over. The mask clears the unfinished bytes above a 3-byte
        // pixel, which SpreadPixel would otherwise mix into its copies.
        left = _mm_and_si128(_mm_srli_si128(sum, 3 * bpp), lastPixelMask);
    }
}

void UnfilterSubPixels(const std::uint8_t* in, std::uint8_t* out, std::size_t bytes, std::size_t bpp)
{
    __m128i left = _mm_setzero_si128();
    std::size_t i = 0;
    if (bpp == 4)
        UnfilterSubFour<4>(in, out, bytes, i, left);
    else
        UnfilterSubFour<3>(in, out, bytes, i, left);
    for (; i + bpp <= bytes; i += bpp) {
        left = _mm_add_epi8(LoadPixel(in + i, bpp), left);
        StorePixel(out + i, left, bpp);
    }
}

bool UnfilterWidePixels(std::uint8_t filter, const std::uint8_t* in, const std::uint8_t* above, std::uint8_t* out,
                        std::size_t bytes, std::size_t bpp)
{
    // One- and two-byte pixels go back to the caller with nothing written.
    if (bpp < 3)
        return false;
    if (filter == kSub)
        UnfilterSubPixels(in, out, bytes, bpp);
    else if (filter == kAverage)
        UnfilterAveragePixels(in, above, out, bytes, bpp);
    else
        UnfilterPaethPixels(in, above, out, bytes, bpp);
    return true;
}
#else
bool UnfilterWidePixels(std::uint8_t, const std::uint8_t*, const std::uint8_t*, std::uint8_t*, std::size_t,
                        std::size_t)
{
    return false;
}
#endif

}  // namespace

void UnfilterPngRow(std::uint8_t filter, const std::uint8_t* in, const std::uint8_t* above, std::uint8_t* out,
                    std::size_t bytes, std::uint32_t bytesPerPixel)
{
    // memmove allows out to overlap in. kNone and kUp must be settled before the calls below,
    // whose last branch would take them for Paeth.
    if (filter == kNone)
        std::memmove(out, in, bytes);
    else if (filter == kUp)
        UnfilterUp(in, above, out, bytes);
    else if (!UnfilterWidePixels(filter, in, above, out, bytes, bytesPerPixel))
        UnfilterBytewise(filter, in, above, out, bytes, bytesPerPixel);
}

}  // namespace orvex
