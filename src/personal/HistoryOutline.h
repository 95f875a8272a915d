#pragma once

#include "personal/HistoryStore.h"

#include <QDate>
#include <QString>
#include <QStringView>

#include <vector>

namespace scentry {

// The pictures of the history's nodes, in the icon set the personal trees share.
namespace HistoryPicture {
inline constexpr int Week = 21;
inline constexpr int Day = 12;
inline constexpr int Visit = 13;
} // namespace HistoryPicture

// The first letter of a key of the history's tree tells its kind: "W" a week ("W", the year and
// the week's number), "Z" a day ("Z" and the day's folder name), "T" a visit ("T" and a running
// number).
namespace HistoryKey {
inline constexpr QChar Week = u'W';
inline constexpr QChar Day = u'Z';
inline constexpr QChar Visit = u'T';

inline bool isWeek(QStringView key)
{
    return key.startsWith(Week);
}
inline bool isDay(QStringView key)
{
    return key.startsWith(Day);
}
inline bool isVisit(QStringView key)
{
    return key.startsWith(Visit);
}
} // namespace HistoryKey

// One node of the history's tree.
struct HistoryNode
{
    QString key;
    QString parentKey;
    QString text;
    int picture = 0;
    bool expanded = false;

    bool operator==(const HistoryNode&) const = default;
};

// The history's tree, its nodes in the order they are made. Earlier weeks are root nodes
// ("Week Starting " and the date of their first listed day) holding their days; the days of
// today's week stand at the root themselves, today's expanded. Each day holds its visits.
std::vector<HistoryNode> historyOutline(const std::vector<HistoryDay>& days, const QDate& today);

} // namespace scentry
