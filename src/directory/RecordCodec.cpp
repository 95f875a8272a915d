#include "directory/RecordCodec.h"

#include "platform/Cp1252.h"

#include <QtEndian>

#include <algorithm>
#include <array>

namespace scentry {

namespace {

// Appends fields in order; the finished record has exactly the layout's length.
class RecordWriter
{
public:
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

private:
    char* m_out;
    qsizetype m_offset = 0;
};

template <typename Record> QByteArray encodeToBytes(const Record& record)
{
    QByteArray bytes(RecordLayout<Record>::Length, Qt::Uninitialized);
    RecordLayout<Record>::encodeInto(record, bytes.data());
    return bytes;
}

// Reads fields in order from a record that may be short: missing bytes are zeros.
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

    qint32 int32()
    {
        const auto value = qFromLittleEndian<qint32>(m_bytes.data() + m_offset);
        m_offset += 4;
        return value;
    }
    qint16 int16()
    {
        const auto value = qFromLittleEndian<qint16>(m_bytes.data() + m_offset);
        m_offset += 2;
        return value;
    }
    QString text(int width)
    {
        QString value = fixedFieldText(QByteArrayView(m_bytes.data() + m_offset, width));
        m_offset += width;
        return value;
    }

private:
    std::array<char, MaxLength> m_bytes{};
    std::size_t m_offset = 0;
};

// Writes a 16-bit length and the text, cut to what the length can carry; returns the end.
char* writeLengthPrefixed(QStringView text, char* out)
{
    const QStringView carried =
        text.first(std::min<qsizetype>(text.size(), DetailRecord::MaxTextBytes));
    qToLittleEndian(static_cast<qint16>(carried.size()), out);
    return out + 2 + writeCp1252(carried, out + 2);
}

qsizetype carriedLength(QStringView text)
{
    return std::min<qsizetype>(text.size(), DetailRecord::MaxTextBytes);
}

bool isPadding(char c)
{
    return c == ' ' || c == '\0';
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
    qsizetype end = field.size();
    while (begin < end && isPadding(field[begin]))
        ++begin;
    while (end > begin && isPadding(field[end - 1]))
        --end;
    return field.sliced(begin, end - begin);
}

QString fixedFieldText(QByteArrayView field)
{
    return fromCp1252(fixedFieldBytes(field));
}

QByteArray RecordLayout<CategoryRecord>::encode(const CategoryRecord& record)
{
    return encodeToBytes(record);
}

void RecordLayout<CategoryRecord>::encodeInto(const CategoryRecord& record, char* out)
{
    RecordWriter(out, Length)
        .int32(record.categoryNumber)
        .int32(record.entryId)
        .text(record.name, CategoryRecord::TextWidth)
        .text(record.description, CategoryRecord::TextWidth);
}

CategoryRecord RecordLayout<CategoryRecord>::decode(QByteArrayView bytes)
{
    RecordReader reader(bytes, Length);
    CategoryRecord record;
    record.categoryNumber = reader.int32();
    record.entryId = reader.int32();
    record.name = reader.text(CategoryRecord::TextWidth);
    record.description = reader.text(CategoryRecord::TextWidth);
    return record;
}

QByteArray RecordLayout<EntryRecord>::encode(const EntryRecord& record)
{
    return encodeToBytes(record);
}

void RecordLayout<EntryRecord>::encodeInto(const EntryRecord& record, char* out)
{
    RecordWriter(out, Length)
        .int32(record.entryId)
        .int16(record.kind)
        .text(record.key, EntryRecord::KeyWidth)
        .text(record.parentKey, EntryRecord::KeyWidth)
        .text(record.name, EntryRecord::NameWidth);
}

EntryRecord RecordLayout<EntryRecord>::decode(QByteArrayView bytes)
{
    RecordReader reader(bytes, Length);
    EntryRecord record;
    record.entryId = reader.int32();
    record.kind = reader.int16();
    record.key = reader.text(EntryRecord::KeyWidth);
    record.parentKey = reader.text(EntryRecord::KeyWidth);
    record.name = reader.text(EntryRecord::NameWidth);
    return record;
}

QByteArray RecordLayout<IndexRecord>::encode(const IndexRecord& record)
{
    return encodeToBytes(record);
}

void RecordLayout<IndexRecord>::encodeInto(const IndexRecord& record, char* out)
{
    RecordWriter(out, Length).int32(record.position).int32(record.reserved);
}

IndexRecord RecordLayout<IndexRecord>::decode(QByteArrayView bytes)
{
    RecordReader reader(bytes, Length);
    IndexRecord record;
    record.position = reader.int32();
    record.reserved = reader.int32();
    return record;
}

QByteArray RecordLayout<SearchRecord>::encode(const SearchRecord& record)
{
    return encodeToBytes(record);
}

void RecordLayout<SearchRecord>::encodeInto(const SearchRecord& record, char* out)
{
    RecordWriter(out, Length)
        .int32(record.searchNumber)
        .int32(record.position)
        .text(record.name, SearchRecord::NameWidth);
}

SearchRecord RecordLayout<SearchRecord>::decode(QByteArrayView bytes)
{
    RecordReader reader(bytes, Length);
    SearchRecord record;
    record.searchNumber = reader.int32();
    record.position = reader.int32();
    record.name = reader.text(SearchRecord::NameWidth);
    return record;
}

QByteArray RecordLayout<EmployerRecord>::encode(const EmployerRecord& record)
{
    return encodeToBytes(record);
}

void RecordLayout<EmployerRecord>::encodeInto(const EmployerRecord& record, char* out)
{
    RecordWriter(out, Length)
        .int32(record.sequence)
        .int32(record.entryId)
        .text(record.name, EmployerRecord::NameWidth);
}

EmployerRecord RecordLayout<EmployerRecord>::decode(QByteArrayView bytes)
{
    RecordReader reader(bytes, Length);
    EmployerRecord record;
    record.sequence = reader.int32();
    record.entryId = reader.int32();
    record.name = reader.text(EmployerRecord::NameWidth);
    return record;
}

qsizetype encodedDetailSize(const DetailRecord& record)
{
    return DetailRecord::FixedLength + carriedLength(record.name) +
           carriedLength(record.description) + carriedLength(record.storedAddress);
}

QByteArray encodeDetailRecord(const DetailRecord& record)
{
    QByteArray bytes(encodedDetailSize(record), Qt::Uninitialized);
    encodeDetailRecordInto(record, bytes.data());
    return bytes;
}

void encodeDetailRecordInto(const DetailRecord& record, char* out)
{
    qToLittleEndian(record.entryId, out);
    qToLittleEndian(record.reserved, out + 4);
    out = writeLengthPrefixed(record.name, out + 6);
    out = writeLengthPrefixed(record.description, out);
    writeLengthPrefixed(record.storedAddress, out);
}

} // namespace scentry
