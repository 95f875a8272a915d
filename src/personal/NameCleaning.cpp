#include "personal/NameCleaning.h"

#include "core/TextHelpers.h"

namespace scentry {

namespace {

constexpr QStringView RefusedCharacters = u"\\/*:?<>|+#\".";

} // namespace

QString cleanedName(QStringView name)
{
    QString cleaned = name.first(std::min<qsizetype>(name.size(), NameFieldWidth)).toString();
    for (QChar& c : cleaned) {
        if (RefusedCharacters.contains(c))
            c = u' ';
    }
    return trimBlanks(cleaned);
}

} // namespace scentry
