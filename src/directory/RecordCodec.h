#pragma once

#include "core/RecordFields.h"
#include "directory/Records.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace scentry {

// Byte-exact layouts of the directory's records. Each lists its fields once (fields()), in file
// order; the writer and the reader walk that one list. Decoding a fixed record takes any number
// of bytes: missing bytes read as zeros, the way a record beyond the end of a file reads.
// Decoded text fields lose their outer blanks.
template <typename Record> struct RecordLayout;

// What every fixed-length layout offers, from its Length and its fields.
template <typename Layout, typename Record> struct FixedRecordCodec
{
    static QByteArray encode(const Record& record)
    {
        QByteArray bytes(Layout::Length, Qt::Uninitialized);
        encodeInto(record, bytes.data());
        return bytes;
    }
    static void encodeInto(const Record& record, char* out)
    {
        RecordWriter writer(out, Layout::Length);
        Layout::fields(writer, record);
    }
    static Record decode(QByteArrayView bytes)
    {
        RecordReader reader(bytes, Layout::Length);
        Record record;
        Layout::fields(reader, record);
        return record;
    }
};

template <>
struct RecordLayout<CategoryRecord> : FixedRecordCodec<RecordLayout<CategoryRecord>, CategoryRecord>
{
    static constexpr int Length = CategoryRecord::Length;
    template <typename Fields, typename Record> static void fields(Fields& f, Record& r)
    {
        f.int32(r.categoryNumber)
            .int32(r.entryId)
            .text(r.name, CategoryRecord::TextWidth)
            .text(r.description, CategoryRecord::TextWidth);
    }
};

template <>
struct RecordLayout<EntryRecord> : FixedRecordCodec<RecordLayout<EntryRecord>, EntryRecord>
{
    static constexpr int Length = EntryRecord::Length;
    template <typename Fields, typename Record> static void fields(Fields& f, Record& r)
    {
        f.int32(r.entryId)
            .int16(r.kind)
            .text(r.key, EntryRecord::KeyWidth)
            .text(r.parentKey, EntryRecord::KeyWidth)
            .text(r.name, EntryRecord::NameWidth);
    }
    // The fields of a whole record, where its bytes lie.
    static EntryFields view(QByteArrayView record)
    {
        Q_ASSERT(record.size() >= Length);
        RecordViewReader reader(record);
        EntryFields entry;
        fields(reader, entry);
        return entry;
    }
};

template <>
struct RecordLayout<IndexRecord> : FixedRecordCodec<RecordLayout<IndexRecord>, IndexRecord>
{
    static constexpr int Length = IndexRecord::Length;
    template <typename Fields, typename Record> static void fields(Fields& f, Record& r)
    {
        f.int32(r.position).int32(r.reserved);
    }
};

template <>
struct RecordLayout<SearchRecord> : FixedRecordCodec<RecordLayout<SearchRecord>, SearchRecord>
{
    static constexpr int Length = SearchRecord::Length;
    template <typename Fields, typename Record> static void fields(Fields& f, Record& r)
    {
        f.int32(r.searchNumber).int32(r.position).text(r.name, SearchRecord::NameWidth);
    }
};

template <>
struct RecordLayout<EmployerRecord> : FixedRecordCodec<RecordLayout<EmployerRecord>, EmployerRecord>
{
    static constexpr int Length = EmployerRecord::Length;
    template <typename Fields, typename Record> static void fields(Fields& f, Record& r)
    {
        f.int32(r.sequence).int32(r.entryId).text(r.name, EmployerRecord::NameWidth);
    }
};

// The variable detail record: fixed head, then three length-prefixed texts. Texts longer than a
// 16-bit length can carry are cut.
template <> struct RecordLayout<DetailRecord>
{
    template <typename Fields, typename Record> static void fields(Fields& f, Record& r)
    {
        f.int32(r.entryId)
            .int16(r.reserved)
            .prefixedText(r.name)
            .prefixedText(r.description)
            .prefixedText(r.storedAddress);
    }
};

QByteArray encodeDetailRecord(const DetailRecord& record);
qsizetype encodedDetailSize(const DetailRecord& record);
void encodeDetailRecordInto(const DetailRecord& record, char* out);
// The detail record at an offset in the file's bytes; nothing when a length in it is negative.
std::optional<DetailRecord> decodeDetailRecord(QByteArrayView bytes, qint64 offset);
// The same, as views of the bytes; nothing also when the record runs past the bytes' end.
std::optional<DetailFields> viewDetailRecord(QByteArrayView bytes, qint64 offset);

} // namespace scentry
