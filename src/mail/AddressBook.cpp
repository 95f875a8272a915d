#include "mail/AddressBook.h"

#include "core/FileHelpers.h"
#include "core/TextHelpers.h"
#include "platform/Cp1252.h"

#include <QFile>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

// A damaged book that has grown huge is not read whole into the menus.
constexpr qint64 MaxBookBytes = qint64{1024} * 1024;

QByteArray bookLine(const QString& address)
{
    return toCp1252(address) + "\r\n";
}

QString withoutLeadingBlanks(const QString& text)
{
    qsizetype begin = 0;
    while (begin < text.size() && text[begin] == u' ')
        ++begin;
    return text.sliced(begin);
}

// One line's items: cut at commas outside double quotes.
QStringList itemsOf(QStringView line)
{
    QStringList items;
    QString item;
    bool quoted = false;
    const auto finish = [&] {
        const QString kept = withoutLeadingBlanks(item);
        if (!kept.isEmpty())
            items.append(kept);
        item.clear();
    };
    for (const QChar c : line) {
        if (c == u'"')
            quoted = !quoted;
        else if (c == u',' && !quoted)
            finish();
        else
            item.append(c);
    }
    finish();
    return items;
}

} // namespace

AddressBook::AddressBook(QString path)
    : m_path(std::move(path))
{}

bool AddressBook::exists() const
{
    return QFile::exists(m_path);
}

QStringList AddressBook::lines() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    for (QByteArray line : file.read(MaxBookBytes).split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        lines.append(fromCp1252(line));
    }
    // The last line's own end leaves an empty piece after it.
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList AddressBook::items() const
{
    QStringList items;
    for (const QString& line : lines())
        items += itemsOf(line);
    return items;
}

bool AddressBook::contains(const QString& address) const
{
    const QString wanted = trimBlanks(address).toUpper();
    const QStringList known = items();
    return std::any_of(known.cbegin(), known.cend(),
                       [&](const QString& item) { return trimBlanks(item).toUpper() == wanted; });
}

bool AddressBook::append(const QString& address) const
{
    QFile file(m_path);
    if (!file.open(QIODevice::Append))
        return false;
    const QByteArray line = bookLine(address);
    return file.write(line) == line.size() && file.flush();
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
