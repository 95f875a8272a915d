/*
 * Walks a record's fields in file order: the writer appends bytes, the reader moves an offset
 * forward, and each step returns its walker so that calls chain. Only the tail text is checked
 * against the bytes left, so the caller must make sure the fixed fields are there.
 */
#include "personal/EncodedRecordFields.h"

#include <QtEndian>

#include <algorithm>

namespace scentry {

EncodedRecordWriter::EncodedRecordWriter(RecordTextEncoding encoding, qsizetype reserve)
    : m_encoding(encoding)
{
    m_bytes.reserve(reserve);
}

EncodedRecordWriter& EncodedRecordWriter::marker()
{
    char number[4];
    qToLittleEndian(static_cast<qint32>(m_encoding), number);
    m_bytes.append(number, sizeof number);
    return *this;
}

EncodedRecordWriter& EncodedRecordWriter::int16(qint16 value)
{
    char number[2];
    qToLittleEndian(value, number);
    m_bytes.append(number, sizeof number);
    return *this;
}

EncodedRecordWriter& EncodedRecordWriter::text(QStringView value, qsizetype width)
{
    m_bytes += encodeRecordField(value, m_encoding, width);
    return *this;
}

EncodedRecordWriter& EncodedRecordWriter::prefixedText(QStringView value, qsizetype maxBytes)
{
    // Encoded before the length is written, since the prefix counts encoded bytes, not characters.
    // Keep maxBytes within 32767: a larger length turns negative in 16 bits and reads back as an
    // empty text.
    const QByteArray text = encodeRecordText(value, m_encoding, maxBytes);
    int16(static_cast<qint16>(text.size()));
    m_bytes += text;
    return *this;
}

EncodedRecordReader::EncodedRecordReader(QByteArrayView bytes)
    : m_bytes(bytes)
{}

EncodedRecordReader& EncodedRecordReader::marker()
{
    m_encoding = recordTextEncodingOf(qFromLittleEndian<qint32>(m_bytes.data() + m_offset));
    m_offset += 4;
    return *this;
}

EncodedRecordReader& EncodedRecordReader::int16(qint16& value)
{
    value = qFromLittleEndian<qint16>(m_bytes.data() + m_offset);
    m_offset += 2;
    return *this;
}

EncodedRecordReader& EncodedRecordReader::text(QString& value, qsizetype width)
{
    value = decodeRecordText(m_bytes.sliced(m_offset, width), m_encoding).trimmed();
    m_offset += width;
    return *this;
}

EncodedRecordReader& EncodedRecordReader::prefixedText(QString& value, qsizetype maxBytes)
{
    qint16 length = 0;
    int16(length);
    // With a stored length of 500, maxBytes 300 and 120 bytes left, available and taken are both
    // 120; a negative length takes nothing.
    const qsizetype available = std::min(m_bytes.size() - m_offset, maxBytes);
    const qsizetype taken = std::clamp<qsizetype>(length, 0, available);
    value = decodeRecordText(m_bytes.sliced(m_offset, taken), m_encoding);
    m_offset += taken;
    return *this;
}

} // namespace scentry
