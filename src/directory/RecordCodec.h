#pragma once

#include "directory/Records.h"

#include <QByteArray>
#include <QByteArrayView>

namespace scentry {

// Byte-exact layouts of the fixed-length records: little-endian signed integers and blank-padded
// Windows-1252 text fields. Decoding takes any number of bytes; missing bytes read as zeros, the
// way a record beyond the end of a file reads. Decoded text fields lose their outer blanks.
template <typename Record> struct RecordLayout;

template <> struct RecordLayout<CategoryRecord>
{
    static constexpr int Length = CategoryRecord::Length;
    static QByteArray encode(const CategoryRecord& record);
    static void encodeInto(const CategoryRecord& record, char* out);
    static CategoryRecord decode(QByteArrayView bytes);
};

template <> struct RecordLayout<EntryRecord>
{
    static constexpr int Length = EntryRecord::Length;
    static QByteArray encode(const EntryRecord& record);
    static void encodeInto(const EntryRecord& record, char* out);
    static EntryRecord decode(QByteArrayView bytes);
};

template <> struct RecordLayout<IndexRecord>
{
    static constexpr int Length = IndexRecord::Length;
    static QByteArray encode(const IndexRecord& record);
    static void encodeInto(const IndexRecord& record, char* out);
    static IndexRecord decode(QByteArrayView bytes);
};

template <> struct RecordLayout<SearchRecord>
{
    static constexpr int Length = SearchRecord::Length;
    static QByteArray encode(const SearchRecord& record);
    static void encodeInto(const SearchRecord& record, char* out);
    static SearchRecord decode(QByteArrayView bytes);
};

template <> struct RecordLayout<EmployerRecord>
{
    static constexpr int Length = EmployerRecord::Length;
    static QByteArray encode(const EmployerRecord& record);
    static void encodeInto(const EmployerRecord& record, char* out);
    static EmployerRecord decode(QByteArrayView bytes);
};

// The variable detail record: fixed head, then three length-prefixed texts. Texts longer than a
// 16-bit length can carry are cut.
QByteArray encodeDetailRecord(const DetailRecord& record);
qsizetype encodedDetailSize(const DetailRecord& record);
void encodeDetailRecordInto(const DetailRecord& record, char* out);

// A blank-padded fixed text field of the given width, cut when longer.
QByteArray fixedTextField(QStringView text, int width);
// The text of a fixed field without its outer blanks (and the zeros of a read past the end).
QString fixedFieldText(QByteArrayView field);
// The same, as the field's own bytes.
QByteArrayView fixedFieldBytes(QByteArrayView field);

} // namespace scentry
