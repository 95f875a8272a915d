#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <vector>

namespace scentry {

// The names of the searchable sites, packed into one buffer in the order of "jobsear.dat": each
// name's Windows-1252 bytes without their outer blanks, then a NUL. A second buffer holds the
// same names with their letter case folded, which the search scans as a whole. Numbered from 1.
class PackedNames
{
public:
    void reserve(qsizetype names, qsizetype bytes);
    void clear();
    void append(QByteArrayView name);
    // Gives back the room reserved and not used.
    void squeeze();

    qint32 size() const { return static_cast<qint32>(m_starts.size()); }
    QString operator[](qint32 number) const;

    // The folded names, each ended by a NUL, and where each one starts.
    QByteArrayView folded() const { return m_folded; }
    // The number of the name that holds the byte at this offset of folded(); from the first
    // number the caller knows it is not before.
    qint32 numberAt(qsizetype offset, qint32 from = 1) const;
    // The offset of the byte after the name's NUL (where the next name starts).
    qsizetype endOf(qint32 number) const;

    qsizetype memoryUsed() const;

private:
    QByteArray m_bytes;
    QByteArray m_folded;
    std::vector<qsizetype> m_starts;
};

// The names and detail positions of the searchable sites, read from "jobsear.dat" when the
// search first opens and kept while the main window lives.
class SearchTable
{
public:
    // Called now and then while the table is read, with the number of names read so far.
    using Progress = std::function<void(qint32 loaded)>;

    // Sizes the table for the given number of records; never more than the search file holds,
    // so a damaged count cannot ask for absurd memory.
    void resize(qint32 searchLimit, qint64 recordsInFile);
    qint32 searchLimit() const { return m_searchLimit; }

    // Reads the file in one go: until its end, searchLimit names, or a negative position. A
    // missing file leaves the table empty. Progress comes every ProgressStep names.
    void loadsearchdata(const QString& path, const Progress& progress = {});
    static constexpr qint32 ProgressStep = 4096;

    qint32 searchCount() const { return searchNames.size(); }

    PackedNames searchNames;
    std::vector<qint32> searchRecords;

private:
    qint32 m_searchLimit = 0;
};

} // namespace scentry
