/*
 * Folds Windows-1252 bytes to capitals, in blocks of sixteen where SSE2 is there and the block is
 * ASCII, else through the table; both ways give the same bytes.
 */
#include "search/Cp1252Folding.h"

#include "platform/Cp1252.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace scentry {

void foldCp1252(QByteArray& bytes)
{
    // Folding in place works because each block is loaded before it is stored at the same offset.
    foldCp1252Into(bytes, bytes.data());
}

void foldCp1252Into(QByteArrayView bytes, char* out)
{
    const char* in = bytes.data();
    const qsizetype size = bytes.size();
    qsizetype at = 0;
#if defined(__SSE2__)
    const __m128i beforeSmallA = _mm_set1_epi8('a' - 1);
    const __m128i afterSmallZ = _mm_set1_epi8('z' + 1);
    const __m128i caseBit = _mm_set1_epi8(0x20);
    for (; at + 16 <= size; at += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + at));
        // A set top bit marks a byte of 0x80 or above, which only the table folds rightly.
        if (_mm_movemask_epi8(chunk) != 0) {
            std::transform(in + at, in + at + 16, out + at, foldedCp1252);
            continue;
        }
        // Every byte is below 0x80 here, so the signed compares order them as letters.
        const __m128i small =
            _mm_and_si128(_mm_cmpgt_epi8(chunk, beforeSmallA), _mm_cmplt_epi8(chunk, afterSmallZ));
        // The mask is 0xFF for small letters, leaving 0x20 to subtract: 0x61 becomes 0x41, other
        // bytes lose 0.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at),
                         _mm_sub_epi8(chunk, _mm_and_si128(small, caseBit)));
    }
#endif
    // The last bytes short of sixteen, or all of them without SSE2.
    std::transform(in + at, in + size, out + at, foldedCp1252);
}

std::optional<QByteArray> foldedCp1252Text(QStringView text)
{
    if (!isCp1252Encodable(text))
        return std::nullopt;
    QByteArray bytes = toCp1252(text);
    foldCp1252(bytes);
    return bytes;
}

} // namespace scentry
