#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <initializer_list>

namespace scentry {

// How the text of a Hot Dog or history record is stored, named by the record's leading marker.
// Windows-1252 is the rule, so that every reader of the files shows the text; a record holding a
// character the code page lacks keeps the same layout in UTF-8 instead of losing it, widths and
// lengths then counting bytes.
enum class RecordTextEncoding : qint32
{
    Cp1252 = 1,
    Utf8 = 2,
};

// How many of the text's UTF-16 units fit into maxBytes of UTF-8 (a record's field, a file
// name), never splitting a character beyond U+FFFF.
qsizetype utf8FittingLength(QStringView text, qsizetype maxBytes);

// Windows-1252 when every field fits it, UTF-8 otherwise.
RecordTextEncoding recordTextEncodingFor(std::initializer_list<QStringView> fields);
// The encoding a record's marker names; any marker but 2 is read as Windows-1252.
RecordTextEncoding recordTextEncodingOf(qint32 marker);

// The text's bytes, at most maxBytes of them, cut only between two characters.
QByteArray encodeRecordText(QStringView text, RecordTextEncoding encoding, qsizetype maxBytes);
// The same, padded with blanks to exactly width bytes: a record's fixed field.
QByteArray encodeRecordField(QStringView text, RecordTextEncoding encoding, qsizetype width);
QString decodeRecordText(QByteArrayView bytes, RecordTextEncoding encoding);

// Whether the text keeps all its characters in a field of maxBytes, in the encoding a record
// holding it alone would take.
bool fitsRecordField(QStringView text, qsizetype maxBytes);

} // namespace scentry
