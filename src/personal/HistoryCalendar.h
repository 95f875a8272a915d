#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

namespace scentry {

// A week of the history's calendar. Weeks run from Sunday to Saturday and week 1 is the week
// that holds 1 January, so the days of December in that week belong to it, and to its year.
struct HistoryWeek
{
    int year = 0;
    int number = 0;

    bool operator==(const HistoryWeek&) const = default;

    // "W", the year and the week: the same week number of two years gives two keys.
    QString key() const;
};

HistoryWeek historyWeekOf(const QDate& day);

// The day a day folder's name "mmddyy" stands for. Two-digit years 00 to 79 are 2000 to 2079,
// 80 to 99 are 1980 to 1999. A name that is no such date gives an invalid date.
QDate historyFolderDate(QStringView folderName);

} // namespace scentry
