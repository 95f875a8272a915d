#include "mail/AddressBook.h"

#include "platform/Cp1252.h"

#include <QFile>

namespace scentry {

namespace {

// A damaged book that has grown huge is not read whole into the menus.
constexpr qint64 MaxBookBytes = qint64{1024} * 1024;

} // namespace

QStringList readAddressLines(const QString& path)
{
    QFile file(path);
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

} // namespace scentry
