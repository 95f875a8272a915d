#pragma once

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
    {
        m_open = m_file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    }

    bool isOpen() const { return m_open; }

    bool write(qint64 number, const Record& record)
    {
        if (!m_open || number < 1)
            return false;
        // Records are mostly written in order; a seek would flush the write buffer each time.
        const qint64 offset = (number - 1) * Length;
        if (m_file.pos() != offset && !m_file.seek(offset))
            return false;
        return m_file.write(RecordLayout<Record>::encode(record)) == Length;
    }

    bool close()
    {
        if (!m_open)
            return false;
        m_open = false;
        const bool flushed = m_file.flush();
        m_file.close();
        return flushed && m_file.error() == QFileDevice::NoError;
    }

private:
    QFile m_file;
    bool m_open = false;
};

} // namespace scentry
