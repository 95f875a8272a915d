#include "personal/NameCleaning.h"

#include "core/TextHelpers.h"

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
    while (cleaned.toUtf8().size() > room) {
        cleaned.chop(1);
        // A character beyond U+FFFF goes whole.
        if (!cleaned.isEmpty() && cleaned.back().isHighSurrogate())
            cleaned.chop(1);
    }
    return trimBlanks(cleaned) + extension.toString();
}

} // namespace scentry
