#pragma once

#include "personal/HistoryWriter.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

namespace scentry {

// A day of the history: its folder "mmddyy", the date it names and its visits' names (the
// record files' names without ".jbh"), in name order.
struct HistoryDay
{
    QString folderName;
    QDate date;
    QStringList visits;

    bool operator==(const HistoryDay&) const = default;
};

// What one visit's file holds, and the time of the day's first visit (the file's time; invalid
// when the file is gone).
struct HistoryVisitDetails
{
    HistoryRecord record;
    QDateTime lastVisited;
};

// The history on disk: one folder per day below the root, one record file per site and day.
// Nothing is kept between calls: every call reads the disk afresh.
class HistoryStore
{
public:
    explicit HistoryStore(QString root);

    const QString& root() const { return m_root; }

    // The days that hold visits, in date order. Folders whose names are no date and files other
    // than records are passed over. The root is made when missing; throws Failure when it can
    // be neither made nor listed.
    std::vector<HistoryDay> readDays() const;

    QString dayPath(const QString& dayFolder) const;
    QString visitPath(const QString& dayFolder, const QString& visit) const;

    // A missing, short or damaged file reads as empty fields.
    HistoryVisitDetails readVisit(const QString& dayFolder, const QString& visit) const;

    // Each returns false when what it was to remove is still there. Names that could lead out
    // of the history remove nothing.
    bool deleteVisit(const QString& dayFolder, const QString& visit) const;
    // Empties a day's folder and removes it.
    bool deleteDay(const QString& dayFolder) const;
    // Everything below the root, and the root itself.
    bool clear() const;

private:
    QString m_root;
};

} // namespace scentry
