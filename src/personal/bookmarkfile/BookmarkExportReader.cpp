/*
 * Turns the bytes of an export into a bookmark tree: they are decoded to text, the tokenizer cuts
 * the text into tokens, and the builder takes these in turn. The finished tree is then walked to
 * repair texts and missing names, and walked again to list doubtful entries when the character set
 * was a guess. The steps share the reader's message list, which is emptied when a read starts, so
 * messages and error belong to the last call.
 */
#include "personal/bookmarkfile/BookmarkExportReader.h"

#include "personal/bookmarkfile/BookmarkTreeBuilder.h"
#include "personal/bookmarkfile/CharsetDecoder.h"
#include "personal/bookmarkfile/ExportDecoder.h"
#include "personal/bookmarkfile/HtmlTokenizer.h"

#include <QUrl>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

// Replaces the bytes the decoder could not read by U+FFFD; true when there were any.
bool replaceUndecodedBytes(QString& text)
{
    bool replaced = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The second half of a real pair can lie in the marker range too: U+1F4D6 is stored as
        // D83D DCD6. Only a unit without a high surrogate before it stands for an undecoded byte.
        const bool afterHighSurrogate = i > 0 && text[i - 1].isHighSurrogate();
        if (CharsetDecoder::isUndecodedByte(text[i].unicode()) && !afterHighSurrogate) {
            text[i] = QChar::ReplacementCharacter;
            replaced = true;
        }
    }
    return replaced;
}

// Icon-only bookmarks have no name; the host says best where they lead.
QString nameFromAddress(const QString& address)
{
    // An address without a host, such as a javascript: link, serves as the name itself.
    const QString host = QUrl(address).host();
    return host.isEmpty() ? address : host;
}

bool isAscii(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

} // namespace

BookmarkExportReader::BookmarkExportReader(QString sourceName, UnknownCharset unknown)
    : m_sourceName(std::move(sourceName))
    , m_unknown(unknown)
{}

std::optional<BookmarkFile> BookmarkExportReader::read(const QByteArray& contents)
{
    m_error.clear();
    m_messages.clear();
    const DecodedExport decoded = decodeExport(contents, m_unknown);
    if (!decoded.error.isEmpty()) {
        m_error = decoded.error;
        return std::nullopt;
    }
    BookmarkTreeBuilder builder;
    HtmlTokenizer tokenizer(decoded.text);
    HtmlToken token;
    while (tokenizer.next(token))
        builder.add(token);
    BookmarkFile file = builder.finish();
    // Repairs come first, so that the report on guessed entries shows the final names, including
    // those taken from addresses.
    repairEntries(file, decoded.charset);
    if (!decoded.fallbackFrom.isEmpty())
        reportGuessedEntries(file, decoded);
    const int loose = builder.looseLinks();
    if (loose == 1)
        m_messages.append(
            u"%1: 1 link stands outside the bookmark lists; it is kept as a site"_s.arg(
                m_sourceName));
    else if (loose > 1)
        m_messages.append(
            u"%1: %2 links stand outside the bookmark lists; they are kept as sites"_s.arg(
                m_sourceName, QString::number(loose)));
    return file;
}

void BookmarkExportReader::repairEntries(BookmarkFile& file, const QString& charset)
{
    const QString undecoded = u"bytes that are not valid %1 replaced"_s.arg(charset);
    // Kept in a variable so that || below cannot skip the description, and done first because the
    // report quotes the heading.
    const bool headingRepaired = replaceUndecodedBytes(file.heading);
    if (replaceUndecodedBytes(file.description) || headingRepaired)
        report(u"category"_s, file.heading, undecoded);
    forEachBookmark(file.items, [&](BookmarkNode& node, int) {
        const bool isSite = node.kind == BookmarkNode::Kind::Site;
        int repaired = 0;
        for (QString* text : {&node.name, &node.address, &node.description})
            repaired += replaceUndecodedBytes(*text) ? 1 : 0;
        // The address is already repaired here, and the name is set before the report below quotes
        // it. An entry with several repaired texts is still reported once.
        if (isSite && node.name.isEmpty() && !node.address.isEmpty()) {
            node.name = nameFromAddress(node.address);
            report(u"site"_s, node.name, u"it had no name; named after its address"_s);
        }
        if (repaired > 0)
            report(isSite ? u"site"_s : u"folder"_s, node.name, undecoded);
    });
}

void BookmarkExportReader::reportGuessedEntries(BookmarkFile& file, const DecodedExport& decoded)
{
    m_messages.append(u"%1: the character set \"%2\" the file declares is not known; it was "
                      u"read as %3"_s.arg(m_sourceName, decoded.fallbackFrom, decoded.charset));
    const QString guessed =
        u"read as %1, which may not be how it was written"_s.arg(decoded.charset);
    forEachBookmark(file.items, [&](BookmarkNode& node, int) {
        // Plain ASCII text is taken to read the same under the guess as in the declared set, so
        // such entries are not listed.
        if (!isAscii(node.name) || !isAscii(node.description)) {
            report(node.kind == BookmarkNode::Kind::Site ? u"site"_s : u"folder"_s, node.name,
                   guessed);
        }
    });
}

void BookmarkExportReader::report(const QString& what, const QString& entry, const QString& change)
{
    // One arg call with all four texts substitutes in a single pass, so a "%2" inside a bookmark's
    // name stays as it is.
    m_messages.append(
        u"%1: converted %2 \"%3\": %4"_s.arg(m_sourceName, what, entry.left(80), change));
}

BookmarkFile readBookmarkExport(const QByteArray& contents)
{
    BookmarkExportReader reader{QString()};
    return reader.read(contents).value_or(BookmarkFile());
}

} // namespace scentry
