#pragma once

#include "personal/HistoryStore.h"

#include <QDate>
#include <QString>

#include <vector>

namespace scentry {

// The pictures of the history's nodes, in the icon set the personal trees share.
namespace HistoryPicture {
inline constexpr int Week = 21;
inline constexpr int Day = 12;
inline constexpr int Visit = 13;
} // namespace HistoryPicture

// One node of the history's tree. The first letter of a key tells its kind: "W" a week, "Z" a
// day ("Z" and the day's folder name), "T" a visit ("T" and a running number).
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
