#pragma once

#include "core/AppPaths.h"

#include <QByteArray>
#include <QDate>
#include <QString>

namespace scentry {

class Clock;

// One visit of the Boneyard history: "history/mmddyy/<cleaned name>.jbh".
struct HistoryRecord
{
    static constexpr int HeaderLength = 456;
    static constexpr int NameWidth = 100;
    static constexpr int UrlWidth = 350;
    static constexpr qsizetype MaxText = 32767;

    QString name;
    QString url;
    QString text;

    bool operator==(const HistoryRecord&) const = default;

    // The fields in file order, for the writer and the reader alike.
    template <typename Fields, typename Record> static void fields(Fields& f, Record& r)
    {
        f.marker().text(r.name, NameWidth).text(r.url, UrlWidth).prefixedText(r.text, MaxText);
    }
};

// The record's bytes: the marker, name in 100 bytes, address in 350, the text's length in bytes
// and the text, little-endian; marker 1 and Windows-1252 when the text fits the code page, else
// marker 2 and UTF-8, as a Hot Dog's file.
QByteArray encodeHistoryRecord(const HistoryRecord& record);
// Reads what a record file holds; a short or damaged file gives empty fields.
HistoryRecord decodeHistoryRecord(QByteArrayView bytes);

// The name of a day's folder: two-digit month, day and year.
QString historyDayFolder(const QDate& day);

// Records visits: one file per site name and day, the first visit of the day being the one kept.
class HistoryWriter
{
public:
    HistoryWriter(AppPaths paths, const Clock& clock);

    // Writes the record of a visit made now; failures lose the record silently.
    void addhistory(const QString& name, const QString& url, qint16 textLength,
                    const QString& text) const;
    // The same, with the text's own length.
    void addVisit(const QString& name, const QString& url, const QString& text) const
    {
        addhistory(name, url, static_cast<qint16>(text.size()), text);
    }

    // Where the visit of that name made on that day is kept.
    QString recordPath(const QDate& day, const QString& name) const;

private:
    AppPaths m_paths;
    const Clock& m_clock;
};

} // namespace scentry
