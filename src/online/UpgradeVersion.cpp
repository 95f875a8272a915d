/*
 * Turns version text into three numbers and compares those, not the characters.
 */
#include "online/UpgradeVersion.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <array>

namespace scentry {

namespace {

constexpr qsizetype VersionParts = 3;

bool isDigits(QStringView part)
{
    return !part.isEmpty() &&
           std::all_of(part.begin(), part.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

std::optional<ProgramVersion> readProgramVersion(QStringView text)
{
    QString compact = text.toString();
    compact.remove(u' ');
    const QList<QStringView> parts = QStringView(compact).split(u'.');
    if (parts.size() > VersionParts)
        return std::nullopt;
    // Parts left out keep their 0, so "2.1" reads as 2.1.0. An empty part is refused by isDigits,
    // so "2..1" and an empty text give nothing.
    std::array<int, VersionParts> numbers{};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        // Digits only: a sign or a letter makes it no version at all.
        bool valid = isDigits(parts[i]);
        // toInt clears the flag when the number is too large for an int, so "3000000000" is
        // refused as well.
        numbers[static_cast<std::size_t>(i)] = valid ? parts[i].toInt(&valid) : 0;
        if (!valid)
            return std::nullopt;
    }
    return ProgramVersion{numbers[0], numbers[1], numbers[2]};
}

bool isNewerVersion(QStringView serverVersion, const ProgramVersion& running)
{
    const std::optional<ProgramVersion> server = readProgramVersion(serverVersion);
    return server && *server > running;
}

} // namespace scentry
