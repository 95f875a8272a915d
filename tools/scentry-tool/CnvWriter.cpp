/*
 * Turns a bookmark tree into source bytes in one pass. write() puts out the heading, then walks
 * the items with two callbacks, one for each entry met and one that closes a folder's list. Names,
 * descriptions and addresses are cleaned first, and the cleaning hands back a list of changes that
 * report() turns into messages. Finished text goes through line(), which alone appends to m_bytes.
 */
#include "CnvWriter.h"

#include "directory/DetailFile.h"
#include "directory/SourceDisguise.h"
#include "personal/bookmarkfile/Cp1252Fitting.h"
#include "platform/Cp1252.h"

#include <QUrl>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

// Keep these in lower case: isCarriedScheme() lowers the scheme before it looks here.
const QStringList CarriedSchemes = {u"http"_s, u"https"_s,  u"ftp"_s,   u"mailto"_s,
                                    u"news"_s, u"telnet"_s, u"gopher"_s};

// Line breaks and other control characters become blanks; runs of them one blank.
QString oneLine(const QString& text, QStringList& changes)
{
    // "a\r\n\tb" becomes "a b". Only control characters form a run, so a plain blank before a line
    // break stays and "a \nb" keeps two blanks.
    QString result;
    result.reserve(text.size());
    bool changed = false;
    bool lastWasBreak = false;
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
            changed = true;
            if (!lastWasBreak)
                result.append(u' ');
            lastWasBreak = true;
            continue;
        }
        lastWasBreak = false;
        result.append(c);
    }
    // Noted once per text, however many characters were replaced. Trimming the ends is not noted.
    if (changed)
        changes.append(u"line breaks or control characters replaced by blanks"_s);
    return result.trimmed();
}

// Characters outside Windows-1252 take the nearest form it has, else become "?".
QString inCodePage(const QString& text, QStringList& changes)
{
    const Cp1252Fitting fitted = fitToCp1252(text);
    changes += fitted.changes;
    // Dropped invisible characters may leave blanks at the ends.
    return fitted.text.trimmed();
}

// The limit counts bytes while left() counts UTF-16 units. The two agree only for text that
// already fits Windows-1252, one byte a character, so inCodePage() has to run first.
QString withinLength(const QString& text, QStringList& changes)
{
    if (toCp1252(text).size() <= DetailRecord::MaxTextBytes)
        return text;
    changes.append(u"shortened to %1 characters"_s.arg(DetailRecord::MaxTextBytes));
    return text.left(DetailRecord::MaxTextBytes);
}

} // namespace

CnvWriter::CnvWriter(QString sourceName)
    : m_sourceName(std::move(sourceName))
{}

bool CnvWriter::isCarriedScheme(const QString& address)
{
    const qsizetype colon = address.indexOf(u':');
    return colon > 0 && CarriedSchemes.contains(address.left(colon).toLower());
}

CnvWriter::Cleaned CnvWriter::cleanName(const QString& name)
{
    Cleaned cleaned;
    // Control characters go first, then the code page is fitted, so the changes are listed in that
    // order.
    QString text = inCodePage(oneLine(name, cleaned.changes), cleaned.changes);
    // A name ends at the next "<" in the line form.
    if (text.contains(u'<')) {
        // The replacement is itself in Windows-1252 and takes one byte, so no second fitting is
        // needed and the length stays the same.
        text.replace(u'<', QChar(0x2039));
        cleaned.changes.append(u"\"<\" replaced by \"\u2039\""_s);
    }
    cleaned.text = withinLength(text, cleaned.changes);
    return cleaned;
}

// Takes the same steps as a name, except that "<" stays.
CnvWriter::Cleaned CnvWriter::cleanDescription(const QString& description)
{
    Cleaned cleaned;
    const QString text = inCodePage(oneLine(description, cleaned.changes), cleaned.changes);
    cleaned.text = withinLength(text, cleaned.changes);
    return cleaned;
}

// Does not shorten: a cut address would lead elsewhere. writeSite() leaves out a site whose
// cleaned address is too long.
CnvWriter::Cleaned CnvWriter::cleanAddress(const QString& address)
{
    Cleaned cleaned;
    QString text = oneLine(address, cleaned.changes);
    if (!isCp1252Encodable(text) || text.contains(u' ')) {
        // Non-ASCII hosts and paths have an ASCII form that still leads to the same place.
        text = QString::fromLatin1(QUrl(text, QUrl::TolerantMode).toEncoded());
        cleaned.changes.append(u"address encoded in ASCII"_s);
    }
    // The address ends before the first ">" in the line form and stands in quotation marks.
    static const std::pair<QChar, QString> Escapes[] = {
        {u'"', u"%22"_s}, {u'<', u"%3C"_s}, {u'>', u"%3E"_s}};
    // No escape contains a character that a later round looks for, so nothing is escaped twice:
    // a"b> becomes a%22b%3E.
    for (const auto& [character, escape] : Escapes) {
        if (text.contains(character)) {
            text.replace(character, escape);
            cleaned.changes.append(u"\"%1\" in the address written as %2"_s.arg(character, escape));
        }
    }
    cleaned.text = text;
    return cleaned;
}

QByteArray CnvWriter::write(const BookmarkFile& file)
{
    // The bytes start afresh with each call, while m_messages keeps growing over all calls on this
    // writer.
    m_bytes.clear();
    const Cleaned heading = cleanName(file.heading);
    report(u"category"_s, file.heading, heading.changes);
    line(u"<H1>"_s + heading.text + u"</H1>"_s);
    writeDescription(file.heading, file.description, 0);
    line(u"<DL><p>"_s);
    walkBookmarks(
        file.items, [this](const BookmarkNode& entry, int depth) { writeEntry(entry, depth); },
        [this](const BookmarkNode&, int depth) {
            // This has to match the test in writeEntry(): a folder left out there opened no list,
            // so closing it here would end a list of one of its parents.
            if (depth < MaxDepth)
                line(QString(depth, u'\t') + u"</DL><p>"_s);
        });
    line(u"</DL><p>"_s);
    return m_bytes;
}

void CnvWriter::writeEntry(const BookmarkNode& entry, int depth)
{
    if (entry.kind == BookmarkNode::Kind::Site) {
        // A site at depth 103 is written with 100 tabs and so lands in the last folder written at
        // depth 99.
        writeSite(entry, std::min(depth, MaxDepth));
    } else if (depth < MaxDepth) {
        writeFolder(entry, depth);
    } else {
        // Nothing of the folder is written, its description included. The walk goes on to its
        // entries, which come back here with a greater depth.
        m_messages.append(u"%1: left out folder \"%2\": folders nest at most %3 deep; its "
                          u"entries are kept in \"%4\""_s.arg(m_sourceName, entry.name.left(80),
                                                              QString::number(MaxDepth - 1),
                                                              m_deepestFolder));
    }
}

void CnvWriter::writeFolder(const BookmarkNode& folder, int depth)
{
    const QString tabs(depth, u'\t');
    const Cleaned name = cleanName(folder.name);
    report(u"folder"_s, folder.name, name.changes);
    line(tabs + u"<DT><H3>"_s + name.text + u"</H3>"_s);
    writeDescription(folder.name, folder.description, depth);
    line(tabs + u"<DL><p>"_s);
    // Entries of a folder at depth 99 stand at depth 100, the last one allowed, so this is the
    // folder that takes in whatever is left out further down.
    if (depth == MaxDepth - 1)
        m_deepestFolder = name.text;
}

void CnvWriter::writeSite(const BookmarkNode& site, int depth)
{
    // Tested on the address as given, before cleaning, so a leading blank makes the scheme unknown
    // and the site is left out.
    if (!isCarriedScheme(site.address)) {
        m_messages.append(u"%1: left out site \"%2\": the directory does not carry the address "
                          u"\"%3\""_s.arg(m_sourceName, site.name, site.address.left(80)));
        return;
    }
    const Cleaned address = cleanAddress(site.address);
    // The cleaned address is in Windows-1252 or ASCII, so its length in characters is also its
    // length in bytes.
    if (address.text.size() > DetailRecord::MaxTextBytes) {
        m_messages.append(
            u"%1: left out site \"%2\": its address is too long"_s.arg(m_sourceName, site.name));
        return;
    }
    const Cleaned name = cleanName(site.name);
    report(u"site"_s, site.name, address.changes + name.changes);
    line(QString(depth, u'\t') + u"<DT><A HREF=\""_s + address.text + u"\">"_s + name.text +
         u"</A>"_s);
    writeDescription(site.name, site.description, depth);
}

void CnvWriter::writeDescription(const QString& entry, const QString& description, int depth)
{
    const Cleaned cleaned = cleanDescription(description);
    // A description that is empty after cleaning gives neither a line nor a message.
    if (cleaned.text.isEmpty())
        return;
    report(u"description of"_s, entry, cleaned.changes);
    line(QString(depth, u'\t') + u"<DD>"_s + cleaned.text);
}

void CnvWriter::line(const QString& text)
{
    // The text is encoded before it is disguised, because the disguise works on bytes. The line
    // end is added afterwards and stays plain.
    m_bytes += SourceDisguise::disguise(toCp1252(text));
    m_bytes += "\r\n";
}

void CnvWriter::report(const QString& what, const QString& entry, const QStringList& changes)
{
    if (changes.isEmpty())
        return;
    // Names the entry by its original text, cut to 80 characters, and joins all its changes into
    // one message.
    m_messages.append(u"%1: converted %2 \"%3\": %4"_s.arg(m_sourceName, what, entry.left(80),
                                                           changes.join(u"; "_s)));
}

} // namespace scentry
