/*
 * Builds entry keys from a letter and a decimal id, and takes them apart again.
 */
#include "directory/Records.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace scentry {

QString EntryKey::make(QChar letter, qint32 entryId)
{
    // Built in place: the builder makes two keys for every entry.
    char digits[16];
    // The longest qint32, -2147483648, takes 11 characters, so 16 always suffice and the error
    // code needs no test.
    const auto end = std::to_chars(std::begin(digits), std::end(digits), entryId).ptr;
    const auto count = static_cast<qsizetype>(end - digits);
    QString key(count + 1, Qt::Uninitialized);
    QChar* out = key.data();
    out[0] = letter;
    std::transform(digits, end, out + 1, [](char digit) { return QChar(char16_t(digit)); });
    return key;
}

bool EntryKey::isCategoryOrFolder(QStringView key)
{
    return key.startsWith(Category) || key.startsWith(Folder);
}

qint32 EntryKey::idOf(QStringView key)
{
    // "F13" gives 13; a lone letter and the root "AAA" give 0, which is no entry's id.
    if (key.size() < 2)
        return 0;
    bool ok = false;
    const qint32 id = key.mid(1).toInt(&ok);
    return ok && id > 0 ? id : 0;
}

} // namespace scentry
