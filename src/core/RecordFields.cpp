/*
 * Turns record fields into bytes and back, padding short text with blanks and taking outer blanks
 * or zeros off again. The stream reader carries one offset through chained calls, so fields must
 * be asked for in file order. Bytes past the end read as zeros, and a negative text length stops
 * all later reads.
 */
#include "core/RecordFields.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace scentry {

namespace {

bool isPadding(char c)
{
    return c == ' ' || c == '\0';
}

// Where the field's text ends before its trailing padding. A name fills about a third of its
// hundred bytes, so the padding is looked at sixteen bytes at a time.
qsizetype textEnd(QByteArrayView field, qsizetype begin)
{
    qsizetype end = field.size();
#if defined(__SSE2__)
    const __m128i blank = _mm_set1_epi8(' ');
    const __m128i zero = _mm_setzero_si128();
    for (; end - begin >= 16; end -= 16) {
        const __m128i bytes =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(field.data() + end - 16));
        const auto padding = static_cast<unsigned>(_mm_movemask_epi8(
            _mm_or_si128(_mm_cmpeq_epi8(bytes, blank), _mm_cmpeq_epi8(bytes, zero))));
        const unsigned text = ~padding & 0xFFFFU;
        // The highest set bit marks the last text byte. With "ABC" and thirteen blanks, text is 7,
        // which has 29 leading zeros, so the end lies 31 - 29 + 1 = 3 bytes into the block.
        if (text != 0)
            return end - 16 + (31 - std::countl_zero(text)) + 1;
    }
#endif
    // Handles the last stretch shorter than sixteen bytes, and stops at begin so that an
    // all-padding field comes out empty.
    while (end > begin && isPadding(field[end - 1]))
        --end;
    return end;
}

} // namespace

QByteArray fixedTextField(QStringView text, int width)
{
    QByteArray bytes = toCp1252(text).left(width);
    bytes.append(width - bytes.size(), ' ');
    return bytes;
}

QByteArrayView fixedFieldBytes(QByteArrayView field)
{
    qsizetype begin = 0;
    while (begin < field.size() && isPadding(field[begin]))
        ++begin;
    return field.sliced(begin, textEnd(field, begin) - begin);
}

void StreamRecordReader::copy(char* out, qint64 count)
{
    // With 10 bytes, offset 8 and count 4, two bytes are copied and two zeroed; an offset already
    // past the end gives a negative difference, clamped to 0.
    const qint64 available = std::clamp<qint64>(m_bytes.size() - m_offset, 0, count);
    if (available > 0)
        std::memcpy(out, m_bytes.data() + m_offset, static_cast<std::size_t>(available));
    std::memset(out + available, 0, static_cast<std::size_t>(count - available));
    m_offset += count;
}

template <typename Integer> void StreamRecordReader::integer(Integer& value)
{
    if (!m_valid)
        return;
    // Most fields lie whole in the bytes and are read where they lie.
    if (m_offset >= 0 && m_offset + qint64{sizeof(Integer)} <= m_bytes.size()) {
        value = qFromLittleEndian<Integer>(m_bytes.data() + m_offset);
        m_offset += qint64{sizeof(Integer)};
        return;
    }
    char bytes[sizeof(Integer)];
    copy(bytes, sizeof bytes);
    value = qFromLittleEndian<Integer>(bytes);
}

StreamRecordReader& StreamRecordReader::int32(qint32& value)
{
    integer(value);
    return *this;
}

StreamRecordReader& StreamRecordReader::int16(qint16& value)
{
    integer(value);
    return *this;
}

qint16 StreamRecordReader::textLength()
{
    // Starts at 0 because integer() leaves it untouched once the record is invalid.
    qint16 length = 0;
    int16(length);
    if (length < 0)
        m_valid = false;
    return length;
}

StreamRecordReader& StreamRecordReader::prefixedText(QByteArrayView& value)
{
    const qint16 length = textLength();
    if (!m_valid || !m_whole)
        return *this;
    // The offset stays just behind the prefix here, so fields read afterwards are misplaced and
    // the caller must check isWhole().
    if (m_offset + length > m_bytes.size()) {
        m_whole = false;
        return *this;
    }
    // The view borrows the reader's bytes and must not outlive them.
    value = m_bytes.sliced(m_offset, length);
    m_offset += length;
    return *this;
}

StreamRecordReader& StreamRecordReader::prefixedText(QString& value)
{
    const qint16 length = textLength();
    if (!m_valid)
        return *this;
    // Decoded where it lies; only a text cut off by the end of the bytes is copied, to be
    // padded.
    if (m_offset + length <= m_bytes.size()) {
        value = fromCp1252(m_bytes.sliced(m_offset, length));
        m_offset += length;
    } else {
        QByteArray padded(length, Qt::Uninitialized);
        copy(padded.data(), length);
        value = fromCp1252(padded);
    }
    return *this;
}

} // namespace scentry
