#pragma once

#include "directory/BufferedFileWriter.h"
#include "directory/Records.h"

#include <QFile>
#include <QString>

#include <optional>

namespace scentry {

// Reads detail records of "jobsite.dat" by their 1-based byte position, through a window of the
// file it keeps: reads in the file's order, as a search's, read each part of it once, and only
// the window's pages are ever brought into the process.
class DetailFileReader
{
public:
    explicit DetailFileReader(const QString& path);

    bool isOpen() const { return m_open; }

    // The record at the position; bytes past the end read as zeros. Empty for a position before
    // the file's start or a negative text length, which only a damaged file holds.
    std::optional<DetailRecord> readAt(qint64 position);
    // The record at the position as the bytes of the window, good until the next read; nothing
    // also for a record cut off by the file's end, which readAt pads.
    std::optional<DetailFields> viewAt(qint64 position);

private:
    // The longest record there can be: its fixed part and three texts of the longest length.
    static constexpr qint64 LongestRecord = 6 + qint64{3} * (2 + DetailRecord::MaxTextBytes);
    static constexpr qint64 WindowBytes = 4 * LongestRecord;

    // Whether the window holds the whole record that starts at the offset, or all of the file
    // there is from it.
    bool windowHolds(qint64 offset) const;
    // Moves the window to hold the record at the position; its offset in the window, or nothing
    // for a position before the file's start.
    std::optional<qint64> windowOffset(qint64 position);

    QFile m_file;
    QByteArray m_window;
    qint64 m_windowStart = -1;
    qint64 m_fileSize = 0;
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
