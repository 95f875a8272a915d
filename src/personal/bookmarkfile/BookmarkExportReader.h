#pragma once

#include "personal/bookmarkfile/BookmarkTree.h"
#include "personal/bookmarkfile/ExportDecoder.h"

#include <QByteArray>
#include <QStringList>

#include <optional>

namespace scentry {

// Reads a bookmark file in the Netscape bookmark file format as browsers export it: tolerant of
// unclosed tags, any letter case and indentation, attributes, entities, folders nested to any
// depth, and links outside the format's lists. The text is read in the character set its
// byte-order mark or META element names, else as UTF-8. The heading is the file's <H1>, else
// its <TITLE>; the description is a <DD> standing before the first list.
//
// What reading changes is reported with the entry's name: bytes the character set does not
// define (replaced by U+FFFD), sites without a name (named after their address's host), and
// how many links stood outside the lists.
class BookmarkExportReader
{
public:
    explicit BookmarkExportReader(QString sourceName,
                                  UnknownCharset unknown = UnknownCharset::Refuse);

    // Nothing when the file declares a character set that cannot be read and the reader refuses
    // such files; error() says which. A reader that falls back reports every entry whose text
    // the guess may have changed.
    std::optional<BookmarkFile> read(const QByteArray& contents);
    const QString& error() const { return m_error; }
    const QStringList& messages() const { return m_messages; }

private:
    void repairEntries(BookmarkFile& file, const QString& charset);
    void reportGuessedEntries(BookmarkFile& file, const DecodedExport& decoded);
    void report(const QString& what, const QString& entry, const QString& change);

    QString m_sourceName;
    UnknownCharset m_unknown;
    QString m_error;
    QStringList m_messages;
};

// The same without the messages; a file that cannot be read gives an empty category.
BookmarkFile readBookmarkExport(const QByteArray& contents);

} // namespace scentry
