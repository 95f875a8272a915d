#pragma once

#include "directory/BufferedFileWriter.h"
#include "directory/RecordCodec.h"

#include <QFile>
#include <QString>

namespace scentry {

// Reads fixed-length records by 1-based number. A record beyond the end, or of a file that could
// not be opened, reads as all zero bytes, which every reader takes as the end. A partial record
// at the end of a damaged file counts as beyond the end.
template <typename Record> class FixedRecordReader
{
public:
    static constexpr int Length = RecordLayout<Record>::Length;

    explicit FixedRecordReader(const QString& path)
        : m_file(path)
    {
        m_open = m_file.open(QIODevice::ReadOnly);
    }

    bool isOpen() const { return m_open; }
    qint64 recordCount() const { return m_open ? m_file.size() / Length : 0; }

    Record read(qint64 number)
    {
        if (number < 1 || number > recordCount() || !m_file.seek((number - 1) * Length))
            return RecordLayout<Record>::decode({});
        return RecordLayout<Record>::decode(m_file.read(Length));
    }

private:
    QFile m_file;
    bool m_open = false;
};

// Writes fixed-length records by 1-based number into a new file.
template <typename Record> class FixedRecordWriter
{
public:
    static constexpr int Length = RecordLayout<Record>::Length;

    explicit FixedRecordWriter(const QString& path)
        : m_file(path)
    {}

    bool isOpen() const { return m_file.isOpen(); }

    bool write(qint64 number, const Record& record)
    {
        if (!m_file.isOpen() || number < 1 || !m_file.seek((number - 1) * Length))
            return false;
        RecordLayout<Record>::encodeInto(record, m_file.append(Length));
        return true;
    }

    bool close() { return m_file.close(); }

private:
    BufferedFileWriter m_file;
};

} // namespace scentry
