/*
 * Keeps mail addresses in a Windows-1252 text file whose lines may hold several items parted by
 * commas. Nothing is cached: each query reads the file anew, and a file above MaxBookBytes is
 * treated as having no lines. itemSpans cuts a line into items and remembers where each stood,
 * which lets remove take one out and leave the rest of the line as it was. append only adds a line
 * at the end, while remove and createIfMissing write the whole file.
 */
#include "mail/AddressBook.h"

#include "core/FileHelpers.h"
#include "core/TextHelpers.h"
#include "platform/Cp1252.h"

#include <QFile>

#include <algorithm>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

QByteArray bookLine(const QString& address)
{
    return toCp1252(address) + "\r\n";
}

// One item of a line: where it stands, commas left out, and the address it holds.
struct ItemSpan
{
    // Offsets into the line, end being the comma or the line's length: "a@x,b@y" gives 0 to 3 and
    // 4 to 7. The text lacks quotes and leading blanks, so it can be shorter than its span.
    qsizetype start;
    qsizetype end;
    QString text;
};

QString withoutLeadingBlanks(const QString& text)
{
    qsizetype begin = 0;
    while (begin < text.size() && text[begin] == u' ')
        ++begin;
    return text.sliced(begin);
}

// One line's items: cut at commas outside double quotes. Empty items are left out.
std::vector<ItemSpan> itemSpans(QStringView line)
{
    std::vector<ItemSpan> spans;
    QString item;
    qsizetype start = 0;
    bool quoted = false;
    const auto finish = [&](qsizetype end) {
        QString kept = withoutLeadingBlanks(item);
        if (!kept.isEmpty())
            spans.push_back({start, end, std::move(kept)});
        item.clear();
        start = end + 1;
    };
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        // Quotes are dropped and only switch the comma rule: a quoted "a, b" followed by c@d is
        // one item, not two. An unclosed quote keeps the rest of the line together.
        if (c == u'"')
            quoted = !quoted;
        else if (c == u',' && !quoted)
            finish(i);
        else
            item.append(c);
    }
    finish(line.size());
    return spans;
}

QStringList splitLines(const QByteArray& bytes)
{
    QStringList lines;
    for (QByteArray line : bytes.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        lines.append(fromCp1252(line));
    }
    // The last line's own end leaves an empty piece after it.
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

// The line without the item: with the comma before it, or for the first item the one after it.
QString withoutItem(const QString& line, const ItemSpan& item)
{
    // From "a@x,b@y,c@z" the second item (4 to 7) leaves "a@x" and ",c@z"; the first (0 to 3)
    // leaves the text from 4 on.
    if (item.start > 0)
        return line.left(item.start - 1) + line.mid(item.end);
    return line.mid(std::min(item.end + 1, line.size()));
}

} // namespace

AddressBook::AddressBook(QString path)
    : m_path(std::move(path))
{}

bool AddressBook::exists() const
{
    return QFile::exists(m_path);
}

bool AddressBook::isTooLarge() const
{
    return fileSize(m_path) > MaxBookBytes;
}

std::optional<QByteArray> AddressBook::read() const
{
    QFile file(m_path);
    if (file.size() > MaxBookBytes || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Asking for one byte over the limit shows up a file that grew after the size test.
    QByteArray bytes = file.read(MaxBookBytes + 1);
    if (bytes.size() > MaxBookBytes)
        return std::nullopt;
    return bytes;
}

QStringList AddressBook::lines() const
{
    const std::optional<QByteArray> bytes = read();
    return bytes ? splitLines(*bytes) : QStringList();
}

QStringList AddressBook::items() const
{
    QStringList items;
    for (const QString& line : lines()) {
        for (const ItemSpan& item : itemSpans(line))
            items.append(item.text);
    }
    return items;
}

bool AddressBook::contains(const QString& address) const
{
    // Case and outer blanks do not count here, unlike in remove, which wants the item's exact
    // text.
    const QString wanted = trimBlanks(address).toUpper();
    const QStringList known = items();
    return std::any_of(known.cbegin(), known.cend(),
                       [&](const QString& item) { return trimBlanks(item).toUpper() == wanted; });
}

bool AddressBook::append(const QString& address) const
{
    QFile file(m_path);
    // Reading is needed to look at the last byte; append mode still puts the write at the end,
    // wherever the seek left the position.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append))
        return false;
    QByteArray line = bookLine(address);
    // A last line without its CR LF would otherwise run into the new one.
    if (file.size() > 0 && file.seek(file.size() - 1) && file.peek(1) != "\n")
        line.prepend("\r\n");
    return file.write(line) == line.size() && file.flush();
}

AddressBook::Removal AddressBook::remove(const QString& address) const
{
    // Tested first because read gives the same empty result for a file that is too large and one
    // that cannot be opened.
    if (isTooLarge())
        return Removal::TooLarge;
    const std::optional<QByteArray> bytes = read();
    if (!bytes)
        return exists() ? Removal::NotWritten : Removal::NotFound;
    QStringList lines = splitLines(*bytes);
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const std::vector<ItemSpan> items = itemSpans(lines[n]);
        const auto found = std::find_if(items.cbegin(), items.cend(),
                                        [&](const ItemSpan& item) { return item.text == address; });
        if (found == items.cend())
            continue;
        // A line's sole item takes the line with it instead of leaving a blank one. Only the first
        // match goes; a duplicate stays for another call.
        if (items.size() == 1)
            lines.removeAt(n);
        else
            lines[n] = withoutItem(lines[n], *found);
        return rewrite(lines) ? Removal::Removed : Removal::NotWritten;
    }
    return Removal::NotFound;
}

bool AddressBook::rewrite(const QStringList& addresses) const
{
    QByteArray bytes;
    for (const QString& address : addresses)
        bytes += bookLine(address);
    return writeFileAtomically(m_path, bytes);
}

bool AddressBook::createIfMissing(const QString& defaultAddress) const
{
    return exists() || rewrite({defaultAddress});
}

bool fitsAddressBook(const QString& address)
{
    return isCp1252Encodable(address);
}

QString makerMailbox(const QString& makerHost, QStringView localPart)
{
    const QString host = makerHost.startsWith(u"www.") ? makerHost.mid(4) : makerHost;
    return localPart.toString() + u'@' + host;
}

QStringList readAddressLines(const QString& path)
{
    return AddressBook(path).lines();
}

} // namespace scentry
