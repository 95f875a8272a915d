#pragma once

#include "personal/bookmarkfile/BookmarkTree.h"

#include <QByteArray>
#include <QStringList>

namespace scentry {

// Turns one bookmark file into the builder's source form: one element per line, tabs for depth,
// Windows-1252, CR LF, addresses disguised. What the line form cannot carry is converted or the
// entry is left out, and every such change is reported with the entry's name.
class CnvWriter
{
public:
    // The deepest line. Each line carries its depth in leading tabs, so the source files would
    // grow with the square of the nesting: folders whose entries would stand deeper are left
    // out, and their entries written into the deepest folder kept.
    static constexpr int MaxDepth = 100;

    explicit CnvWriter(QString sourceName);

    QByteArray write(const BookmarkFile& file);
    // What was converted or left out, one line each.
    const QStringList& messages() const { return m_messages; }

    // The schemes the directory carries; entries with other addresses are left out.
    static bool isCarriedScheme(const QString& address);
    // The text as the line form carries it: one line, Windows-1252, no control characters, and
    // for names no "<". Empty when nothing changed it.
    struct Cleaned
    {
        QString text;
        QStringList changes;
    };
    static Cleaned cleanName(const QString& name);
    static Cleaned cleanDescription(const QString& description);
    static Cleaned cleanAddress(const QString& address);

private:
    void writeEntry(const BookmarkNode& entry, int depth);
    void writeFolder(const BookmarkNode& folder, int depth);
    void writeSite(const BookmarkNode& site, int depth);
    void writeDescription(const QString& entry, const QString& description, int depth);
    void line(const QString& text);
    void report(const QString& what, const QString& entry, const QStringList& changes);

    QString m_sourceName;
    QByteArray m_bytes;
    QStringList m_messages;
    QString m_deepestFolder; // the name of the last folder written at the deepest depth
};

} // namespace scentry
