#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>

namespace scentry {

// Reads a file of fixed-length records front to back, a block of whole records at a time, into
// one buffer it keeps. The data files are read this way rather than mapped or read whole: every
// page a read brings into the process costs more than copying its bytes, and a block's few pages
// are the only ones touched however long the file.
class RecordBlocks
{
public:
    static constexpr qsizetype BlockBytes = qsizetype{64} * 1024;

    // From the byte at `offset` on; a file that cannot be opened has no blocks.
    RecordBlocks(const QString& path, qsizetype recordLength, qint64 offset = 0);

    // The next whole records, at most a block of them; empty at the end of the file or of
    // `limit` records in all.
    QByteArrayView next();
    void setLimit(qint64 records) { m_remaining = records; }

private:
    QFile m_file;
    QByteArray m_block;
    qsizetype m_recordLength;
    qint64 m_remaining = -1;
};

} // namespace scentry
