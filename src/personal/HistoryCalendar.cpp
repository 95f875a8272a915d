#include "personal/HistoryCalendar.h"

#include "personal/HistoryOutline.h"

#include <array>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

constexpr int DaysInWeek = 7;
constexpr qsizetype FolderNameLength = 6;
// The first two-digit year read as a year of the last century.
constexpr int FirstYearOfLastCentury = 80;

} // namespace

QString HistoryWeek::key() const
{
    return HistoryKey::Week + QString::number(year) + QString::number(number);
}

HistoryWeek historyWeekOf(const QDate& day)
{
    if (!day.isValid())
        return {};
    // A week is numbered by its Saturday: the week holding 1 January ends in the new year.
    const int daysSinceSunday = day.dayOfWeek() % DaysInWeek;
    const QDate saturday = day.addDays(DaysInWeek - 1 - daysSinceSunday);
    return {saturday.year(), (saturday.dayOfYear() - 1) / DaysInWeek + 1};
}

QDate historyFolderDate(QStringView folderName)
{
    if (folderName.size() != FolderNameLength)
        return {};
    std::array<int, 3> pairs{};
    for (qsizetype i = 0; i < FolderNameLength; ++i) {
        const QChar c = folderName[i];
        if (c < u'0' || c > u'9')
            return {};
        int& pair = pairs[static_cast<std::size_t>(i / 2)];
        pair = pair * 10 + (c.unicode() - u'0');
    }
    const auto [month, day, shortYear] = pairs;
    const int year = shortYear < FirstYearOfLastCentury ? 2000 + shortYear : 1900 + shortYear;
    return {year, month, day};
}

} // namespace scentry
