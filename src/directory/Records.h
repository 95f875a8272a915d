#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QtGlobal>

namespace scentry {

// The kinds of directory entries. The kind is also the picture index in the site trees.
namespace EntryKind {
inline constexpr qint16 End = 0; // never written: marks the end when reading
inline constexpr qint16 Mail = 1;
inline constexpr qint16 Gopher = 2;
inline constexpr qint16 Net = 3;        // telnet and FTP
inline constexpr qint16 OpenFolder = 4; // only a picture: the opened folder at a view's root
inline constexpr qint16 Folder = 5;
inline constexpr qint16 News = 6;
inline constexpr qint16 Url = 7;
inline constexpr qint16 Category = 9;
} // namespace EntryKind

// Entry keys: a letter and the entry id, "A12", "F13", "S14".
namespace EntryKey {
inline constexpr QChar Category = u'A';
inline constexpr QChar Folder = u'F';
inline constexpr QChar Site = u'S';
inline constexpr int MaxLength = 10;

QString make(QChar letter, qint32 entryId);
// The id of a key, or 0 when the text after the letter is not a whole positive number.
qint32 idOf(QStringView key);
// Whether a node key names a category or a folder (the "AAA" root among them): nothing to open.
bool isCategoryOrFolder(QStringView key);
} // namespace EntryKey

// "jobcat.dat", one per category; the record number is the category number.
struct CategoryRecord
{
    static constexpr int Length = 208;
    static constexpr int TextWidth = 100;

    qint32 categoryNumber = 0;
    qint32 entryId = 0;
    QString name;
    QString description;

    bool operator==(const CategoryRecord&) const = default;
};

// "jobdata.dat", the fixed tree record of every entry; the record number is the entry id.
struct EntryRecord
{
    static constexpr int Length = 126;
    static constexpr int KeyWidth = 10;
    static constexpr int NameWidth = 100;

    qint32 entryId = 0;
    qint16 kind = EntryKind::End;
    QString key;
    QString parentKey;
    QString name;

    bool operator==(const EntryRecord&) const = default;
};

// An entry's fields where they lie in the file's bytes, for the reads that turn most of an entry
// into something else at once: its texts are the fields' bytes without their outer blanks.
struct EntryFields
{
    qint32 entryId = 0;
    qint16 kind = EntryKind::End;
    QByteArrayView key;
    QByteArrayView parentKey;
    QByteArrayView name;
};

// "jobsite.dat", the variable record of every entry, addressed by 1-based byte position.
struct DetailRecord
{
    static constexpr int FixedLength = 12;
    // Each text is prefixed by a signed 16-bit length.
    static constexpr int MaxTextBytes = 32767;

    qint32 entryId = 0;
    qint16 reserved = 0;
    QString name;
    QString description;
    QString storedAddress; // the disguised form; see StoredAddress

    bool operator==(const DetailRecord&) const = default;
};

// A detail record's fields where they lie in the file's bytes, for the reads that need only a
// text or two of many records.
struct DetailFields
{
    qint32 entryId = 0;
    qint16 reserved = 0;
    QByteArrayView name;
    QByteArrayView description;
    QByteArrayView storedAddress;
};

// "jobsite.idx" (by entry id) and "jobsrch.idx" (by search number).
struct IndexRecord
{
    static constexpr int Length = 8;

    qint32 position = 0;
    qint32 reserved = 0;

    bool operator==(const IndexRecord&) const = default;
};

// "jobsear.dat", one per site of the searchable categories 1 to 6.
struct SearchRecord
{
    static constexpr int Length = 108;
    static constexpr int NameWidth = 100;
    // Where the fields stand, for the scans that read them in place.
    static constexpr int PositionOffset = 4;
    static constexpr int NameOffset = 8;

    qint32 searchNumber = 0;
    qint32 position = 0;
    QString name;

    bool operator==(const SearchRecord&) const = default;
};

// "jobsidx.dat", one per top-level folder of the employer category 7.
struct EmployerRecord
{
    static constexpr int Length = 108;
    static constexpr int NameWidth = 100;

    qint32 sequence = 0;
    qint32 entryId = 0;
    QString name;

    bool operator==(const EmployerRecord&) const = default;
};

// The roles of category numbers.
inline constexpr qint32 LastSearchableCategory = 6;
inline constexpr qint32 EmployerCategory = 7;

// The data files' names in the "data" folder.
namespace DataFileName {
inline constexpr QStringView Categories = u"jobcat.dat";
inline constexpr QStringView Entries = u"jobdata.dat";
inline constexpr QStringView Details = u"jobsite.dat";
inline constexpr QStringView DetailIndex = u"jobsite.idx";
inline constexpr QStringView SearchIndex = u"jobsrch.idx";
inline constexpr QStringView Search = u"jobsear.dat";
inline constexpr QStringView Employers = u"jobsidx.dat";
inline constexpr QStringView SearchCount = u"srchcnt.dat";
} // namespace DataFileName

} // namespace scentry
