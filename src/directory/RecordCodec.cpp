/*
 * Sizes, encodes and decodes detail records. One field list, RecordLayout<DetailRecord>::fields,
 * drives the writer and both readers, so the field order is the same in both directions.
 * encodeDetailRecordInto takes no length: its caller must provide encodedDetailSize bytes.
 */
#include "directory/RecordCodec.h"

namespace scentry {

static_assert(DetailRecord::MaxTextBytes == RecordWriter::MaxPrefixedText);

qsizetype encodedDetailSize(const DetailRecord& record)
{
    return DetailRecord::FixedLength + RecordWriter::prefixedLength(record.name) +
           RecordWriter::prefixedLength(record.description) +
           RecordWriter::prefixedLength(record.storedAddress);
}

QByteArray encodeDetailRecord(const DetailRecord& record)
{
    // The bytes can start uninitialized because the size is exactly what the encoding fills.
    QByteArray bytes(encodedDetailSize(record), Qt::Uninitialized);
    encodeDetailRecordInto(record, bytes.data());
    return bytes;
}

void encodeDetailRecordInto(const DetailRecord& record, char* out)
{
    RecordWriter writer(out);
    RecordLayout<DetailRecord>::fields(writer, record);
}

std::optional<DetailFields> viewDetailRecord(QByteArrayView bytes, qint64 offset)
{
    StreamRecordReader reader(bytes, offset);
    DetailFields fields;
    RecordLayout<DetailRecord>::fields(reader, fields);
    // A view has no bytes of its own to pad, so a cut-off record is refused here, unlike in
    // decodeDetailRecord.
    if (!reader.isValid() || !reader.isWhole())
        return std::nullopt;
    return fields;
}

std::optional<DetailRecord> decodeDetailRecord(QByteArrayView bytes, qint64 offset)
{
    StreamRecordReader reader(bytes, offset);
    DetailRecord record;
    RecordLayout<DetailRecord>::fields(reader, record);
    if (!reader.isValid())
        return std::nullopt;
    return record;
}

} // namespace scentry
