#pragma once

#include "directory/BufferedFileWriter.h"
#include "directory/Records.h"

#include <QFile>
#include <QString>

#include <optional>

namespace scentry {

// Reads detail records of "jobsite.dat" by their 1-based byte position.
class DetailFileReader
{
public:
    explicit DetailFileReader(const QString& path);

    bool isOpen() const { return m_open; }

    // The record at the position; bytes past the end read as zeros. Empty for a position before
    // the file's start or a negative text length, which only a damaged file holds.
    std::optional<DetailRecord> readAt(qint64 position);

private:
    QFile m_file;
    QByteArray m_copy;
    QByteArrayView m_bytes;
    bool m_open = false;
};

// Appends detail records to a new "jobsite.dat" and tells where each one starts.
class DetailFileWriter
{
public:
    explicit DetailFileWriter(const QString& path);

    bool isOpen() const { return m_file.isOpen(); }
    // The 1-based position where the next record starts.
    qint64 writePosition() const { return m_file.position() + 1; }

    // Writes the record at the write position and moves it on; false when it could not.
    bool append(const DetailRecord& record);
    bool close();

private:
    BufferedFileWriter m_file;
};

} // namespace scentry
