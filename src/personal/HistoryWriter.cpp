#include "personal/HistoryWriter.h"

#include "core/FileHelpers.h"
#include "personal/NameCleaning.h"
#include "personal/RecordText.h"
#include "platform/Clock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

constexpr qsizetype MaxTextLength = 32767;

} // namespace

QByteArray encodeHistoryRecord(const HistoryRecord& record)
{
    const RecordTextEncoding encoding =
        recordTextEncodingFor({record.name, record.url, record.text});
    const QByteArray text = encodeRecordText(record.text, encoding, MaxTextLength);
    QByteArray bytes;
    bytes.reserve(HistoryRecord::HeaderLength + text.size());
    char marker[4];
    qToLittleEndian(static_cast<qint32>(encoding), marker);
    bytes.append(marker, 4);
    bytes += encodeRecordField(record.name, encoding, HistoryRecord::NameWidth);
    bytes += encodeRecordField(record.url, encoding, HistoryRecord::UrlWidth);
    char length[2];
    qToLittleEndian(static_cast<qint16>(text.size()), length);
    bytes.append(length, 2);
    bytes += text;
    return bytes;
}

HistoryRecord decodeHistoryRecord(QByteArrayView bytes)
{
    HistoryRecord record;
    if (bytes.size() < HistoryRecord::HeaderLength)
        return record;
    const RecordTextEncoding encoding =
        recordTextEncodingOf(qFromLittleEndian<qint32>(bytes.data()));
    record.name = decodeRecordText(bytes.sliced(4, HistoryRecord::NameWidth), encoding).trimmed();
    record.url = decodeRecordText(
                     bytes.sliced(4 + HistoryRecord::NameWidth, HistoryRecord::UrlWidth), encoding)
                     .trimmed();
    const auto length = qFromLittleEndian<qint16>(bytes.data() + HistoryRecord::HeaderLength - 2);
    const qsizetype available = bytes.size() - HistoryRecord::HeaderLength;
    record.text = decodeRecordText(
        bytes.sliced(HistoryRecord::HeaderLength, std::clamp<qsizetype>(length, 0, available)),
        encoding);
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
    const QDate today = m_clock.now().date();
    if (!QDir().mkpath(m_paths.historyFolder() + u'/' + historyDayFolder(today)))
        return;
    const QString path = recordPath(today, name);
    if (QFileInfo::exists(path))
        return;
    const HistoryRecord record{name, url, text.left(std::max<qsizetype>(textLength, 0))};
    writeFileAtomically(path, encodeHistoryRecord(record));
}

} // namespace scentry
