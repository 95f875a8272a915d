/*
 * Flattens the days into a node list where a parent comes before its children, so a tree can be
 * filled in one pass. The days must come in date order: a week met again after another would get a
 * second node with the same key.
 */
#include "personal/HistoryOutline.h"

#include "personal/HistoryCalendar.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace scentry {

std::vector<HistoryNode> historyOutline(const std::vector<HistoryDay>& days, const QDate& today)
{
    std::vector<HistoryNode> nodes;
    qsizetype total = 0;
    // An upper bound: a day with 3 visits counts 5, for its visits, its own node and a possible
    // week node.
    for (const HistoryDay& day : days)
        total += day.visits.size() + 2;
    nodes.reserve(static_cast<std::size_t>(total));

    const HistoryWeek thisWeek = historyWeekOf(today);
    std::optional<HistoryWeek> lastWeek;
    QString weekKey;
    qint64 visitNumber = 0;
    for (const HistoryDay& day : days) {
        if (day.visits.isEmpty())
            continue;
        const HistoryWeek week = historyWeekOf(day.date);
        const QString dayKey = HistoryKey::Day + day.folderName;
        const QString weekday = day.date.toString(u"dddd"_s);
        if (week == thisWeek) {
            nodes.push_back({dayKey, {}, weekday, HistoryPicture::Day, day.date == today});
        } else {
            // Weeks later than today's come here too. lastWeek starts empty, so the first such day
            // opens a week node.
            if (week != lastWeek) {
                weekKey = week.key();
                nodes.push_back({weekKey,
                                 {},
                                 u"Week Starting "_s + day.date.toString(u"dd-MMMM-yy"_s),
                                 HistoryPicture::Week,
                                 false});
                lastWeek = week;
            }
            nodes.push_back({dayKey, weekKey, weekday, HistoryPicture::Day, false});
        }
        // The number runs on across days to keep keys unique: after a first day with 3 visits, the
        // next day starts at T4.
        for (const QString& visit : day.visits)
            nodes.push_back({HistoryKey::Visit + QString::number(++visitNumber), dayKey, visit,
                             HistoryPicture::Visit, false});
    }
    return nodes;
}

} // namespace scentry
