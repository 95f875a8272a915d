/*
 * Stores a visit as one file in its day's folder, keeping the first for each file name and day.
 * Encoding and decoding both go through HistoryRecord::fields, so the two follow the same layout.
 */
#include "personal/HistoryWriter.h"

#include "core/FileHelpers.h"
#include "personal/EncodedRecordFields.h"
#include "personal/NameCleaning.h"
#include "personal/RecordText.h"
#include "platform/Clock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace scentry {

QByteArray encodeHistoryRecord(const HistoryRecord& record)
{
    // One encoding is chosen for all three texts together, as a record has a single marker.
    EncodedRecordWriter writer(recordTextEncodingFor({record.name, record.url, record.text}),
                               HistoryRecord::HeaderLength + record.text.size());
    HistoryRecord::fields(writer, record);
    return writer.bytes();
}

HistoryRecord decodeHistoryRecord(QByteArrayView bytes)
{
    HistoryRecord record;
    // Checked here because the reader takes the fixed fields without testing bounds; shorter input
    // gives a default record.
    if (bytes.size() < HistoryRecord::HeaderLength)
        return record;
    EncodedRecordReader reader(bytes);
    HistoryRecord::fields(reader, record);
    return record;
}

QString historyDayFolder(const QDate& day)
{
    return day.toString(u"MMddyy"_s);
}

HistoryWriter::HistoryWriter(AppPaths paths, const Clock& clock)
    : m_paths(std::move(paths))
    , m_clock(clock)
{}

QString HistoryWriter::recordPath(const QDate& day, const QString& name) const
{
    return m_paths.historyFolder() + u'/' + historyDayFolder(day) + u'/' +
           recordFileName(name, u".jbh");
}

void HistoryWriter::addhistory(const QString& name, const QString& url, qint16 textLength,
                               const QString& text) const
{
    // Read once, so that a visit at midnight gets its folder and its path from the same day.
    const QDate today = m_clock.now().date();
    if (!QDir().mkpath(m_paths.historyFolder() + u'/' + historyDayFolder(today)))
        return;
    const QString path = recordPath(today, name);
    if (QFileInfo::exists(path))
        return;
    // A negative length must become 0, since left(-1) would return the whole text; a length beyond
    // the text's end keeps all of it.
    const HistoryRecord record{name, url, text.left(std::max<qsizetype>(textLength, 0))};
    writeFileAtomically(path, encodeHistoryRecord(record));
}

} // namespace scentry
