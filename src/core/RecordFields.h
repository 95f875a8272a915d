#pragma once

#include "platform/Cp1252.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QtEndian>

#include <algorithm>
#include <array>

namespace scentry {

// The binary records' fields: little-endian signed integers, blank-padded Windows-1252 text
// fields of a fixed width, and texts prefixed by a signed 16-bit length. A record lists its
// fields once, in file order, in a function template that takes either walker below, so the
// writer and the reader can never disagree:
//
//     template <typename Fields, typename Record> static void fields(Fields& f, Record& r)
//     {
//         f.int32(r.entryId).int16(r.kind).text(r.key, KeyWidth);
//     }

// A blank-padded fixed text field of the given width, cut when longer.
QByteArray fixedTextField(QStringView text, int width);
// The bytes of a fixed field without its outer blanks (and the zeros of a read past the end).
QByteArrayView fixedFieldBytes(QByteArrayView field);

// Writes the fields in order into memory the caller sized for them.
class RecordWriter
{
public:
    // The most a length prefix can carry; longer texts are cut.
    static constexpr qsizetype MaxPrefixedText = 32767;

    explicit RecordWriter(char* out)
        : m_out(out)
    {}
    // Fills the record's bytes with blanks first, so text fields come out padded.
    RecordWriter(char* out, int length)
        : m_out(out)
    {
        std::fill_n(out, length, ' ');
    }

    RecordWriter& int32(qint32 value)
    {
        qToLittleEndian(value, m_out + m_offset);
        m_offset += 4;
        return *this;
    }
    RecordWriter& int16(qint16 value)
    {
        qToLittleEndian(value, m_out + m_offset);
        m_offset += 2;
        return *this;
    }
    // The field is already blank; the text is copied over it, cut at the width.
    RecordWriter& text(QStringView value, int width)
    {
        writeCp1252(value.first(std::min<qsizetype>(value.size(), width)), m_out + m_offset);
        m_offset += width;
        return *this;
    }
    RecordWriter& prefixedText(QStringView value)
    {
        const QStringView carried = value.first(prefixedLength(value));
        qToLittleEndian(static_cast<qint16>(carried.size()), m_out + m_offset);
        m_offset += 2 + writeCp1252(carried, m_out + m_offset + 2);
        return *this;
    }

    // What a length-prefixed text takes after its prefix.
    static qsizetype prefixedLength(QStringView value)
    {
        return std::min(value.size(), MaxPrefixedText);
    }

private:
    char* m_out;
    qsizetype m_offset = 0;
};

// Reads the fields of a whole fixed-length record where its bytes lie: each text a view of its
// field's bytes without their outer blanks. Nothing is copied.
class RecordViewReader
{
public:
    explicit RecordViewReader(QByteArrayView bytes)
        : m_bytes(bytes)
    {}

    RecordViewReader& int32(qint32& value)
    {
        value = qFromLittleEndian<qint32>(m_bytes.data() + m_offset);
        m_offset += 4;
        return *this;
    }
    RecordViewReader& int16(qint16& value)
    {
        value = qFromLittleEndian<qint16>(m_bytes.data() + m_offset);
        m_offset += 2;
        return *this;
    }
    RecordViewReader& text(QByteArrayView& value, int width)
    {
        value = fixedFieldBytes(m_bytes.sliced(m_offset, width));
        m_offset += width;
        return *this;
    }

private:
    QByteArrayView m_bytes;
    qsizetype m_offset = 0;
};

// Reads the fields of a fixed-length record that may be short: missing bytes are zeros, the way
// a record beyond the end of a file reads.
class RecordReader
{
public:
    static constexpr std::size_t MaxLength = 256;

    RecordReader(QByteArrayView bytes, int length)
    {
        Q_ASSERT(static_cast<std::size_t>(length) <= MaxLength);
        const qsizetype available = std::min<qsizetype>(bytes.size(), length);
        std::copy_n(bytes.data(), available, m_bytes.begin());
    }

    RecordReader& int32(qint32& value)
    {
        m_fields.int32(value);
        return *this;
    }
    RecordReader& int16(qint16& value)
    {
        m_fields.int16(value);
        return *this;
    }
    RecordReader& text(QString& value, int width)
    {
        QByteArrayView bytes;
        m_fields.text(bytes, width);
        value = fromCp1252(bytes);
        return *this;
    }

private:
    std::array<char, MaxLength> m_bytes{};
    // Over the whole of m_bytes, which is declared first.
    RecordViewReader m_fields{QByteArrayView(m_bytes.data(), MaxLength)};
};

// Reads the fields of a variable-length record at an offset in a file's bytes, as if zeros
// followed the file's end. A negative length prefix makes the record unreadable; the fields
// after it are left as they were.
class StreamRecordReader
{
public:
    StreamRecordReader(QByteArrayView bytes, qint64 offset)
        : m_bytes(bytes)
        , m_offset(offset)
    {}

    bool isValid() const { return m_valid; }

    StreamRecordReader& int32(qint32& value);
    StreamRecordReader& int16(qint16& value);
    StreamRecordReader& prefixedText(QString& value);
    // The same, as the text's bytes where they lie. A text cut off by the end of the bytes is
    // not whole there: the record counts as unread (not isWhole), to be read with its padding.
    StreamRecordReader& prefixedText(QByteArrayView& value);

    // Whether every text read as bytes lay whole in the bytes.
    bool isWhole() const { return m_whole; }

private:
    // Copies the count bytes at the offset into out, those past the end as zeros, and moves on.
    void copy(char* out, qint64 count);
    template <typename Integer> void integer(Integer& value);
    // A text's length prefix; a negative one makes the record unreadable.
    qint16 textLength();

    QByteArrayView m_bytes;
    qint64 m_offset;
    bool m_valid = true;
    bool m_whole = true;
};

} // namespace scentry
