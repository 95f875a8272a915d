#pragma once

#include "personal/RecordText.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace scentry {

// The fields of the user's own records, a Hot Dog's file and a history visit: a leading marker
// that names the text's encoding, little-endian integers, fixed text fields padded with blanks,
// and a tail text prefixed by its length in bytes. A record lists its fields once, in file
// order, in a function template that takes either walker, as the directory's records do.

// Appends the fields to a record in the encoding chosen for it.
class EncodedRecordWriter
{
public:
    explicit EncodedRecordWriter(RecordTextEncoding encoding, qsizetype reserve = 0);

    EncodedRecordWriter& marker();
    EncodedRecordWriter& int16(qint16 value);
    // The text cut between two characters at the width, padded with blanks.
    EncodedRecordWriter& text(QStringView value, qsizetype width);
    // The text's length in bytes and the text, cut between two characters at maxBytes.
    EncodedRecordWriter& prefixedText(QStringView value, qsizetype maxBytes);

    const QByteArray& bytes() const { return m_bytes; }

private:
    RecordTextEncoding m_encoding;
    QByteArray m_bytes;
};

// Reads the fields of a record at least as long as its fixed head; the marker read first
// chooses how the texts decode. Fixed fields lose their outer blanks; a tail longer than what
// follows is cut at the end of the bytes.
class EncodedRecordReader
{
public:
    explicit EncodedRecordReader(QByteArrayView bytes);

    EncodedRecordReader& marker();
    EncodedRecordReader& int16(qint16& value);
    EncodedRecordReader& text(QString& value, qsizetype width);
    EncodedRecordReader& prefixedText(QString& value, qsizetype maxBytes);

private:
    QByteArrayView m_bytes;
    qsizetype m_offset = 0;
    RecordTextEncoding m_encoding = RecordTextEncoding::Cp1252;
};

} // namespace scentry
