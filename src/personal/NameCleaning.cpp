/*
 * Turns a record's name into a file name with two cuts in different units: the name field's width
 * in UTF-16 units, then the whole file name's limit in UTF-8 bytes.
 */
#include "personal/NameCleaning.h"

#include "core/TextHelpers.h"
#include "personal/RecordText.h"

namespace scentry {

namespace {

constexpr QStringView RefusedCharacters = u"\\/*:?<>|+#\".";
constexpr qsizetype MaxFileNameBytes = 255;

bool isRefused(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7F || RefusedCharacters.contains(c);
}

} // namespace

QString cleanedName(QStringView name)
{
    QString cleaned = name.first(std::min<qsizetype>(name.size(), NameFieldWidth)).toString();
    for (QChar& c : cleaned) {
        if (isRefused(c))
            c = u' ';
    }
    return trimBlanks(cleaned);
}

QString recordFileName(QStringView name, QStringView extension)
{
    QString cleaned = cleanedName(name);
    const qsizetype room = MaxFileNameBytes - extension.toUtf8().size();
    // This cut can end just after a blank, hence the second trim below.
    cleaned.truncate(utf8FittingLength(cleaned, room));
    return trimBlanks(cleaned) + extension.toString();
}

} // namespace scentry
