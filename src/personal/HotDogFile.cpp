#include "personal/HotDogFile.h"

#include "core/FileHelpers.h"
#include "personal/NameCleaning.h"
#include "personal/RecordText.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

constexpr qint64 MaxFileBytes = HotDogRecord::HeaderLength + HotDogRecord::MaxDescription;

QString iconSuffix(qint16 image)
{
    return u"%1"_s.arg(image, 2, 10, QChar(u'0'));
}

RecordTextEncoding encodingOf(const HotDogRecord& record)
{
    return recordTextEncodingFor({record.sitenam, record.search, record.descript});
}

} // namespace

QByteArray encodeHotDogRecord(const HotDogRecord& record)
{
    const RecordTextEncoding encoding = encodingOf(record);
    const QByteArray description =
        encodeRecordText(record.descript, encoding, HotDogRecord::MaxDescription);
    QByteArray bytes;
    bytes.reserve(HotDogRecord::HeaderLength + description.size());
    char number[4];
    qToLittleEndian(static_cast<qint32>(encoding), number);
    bytes.append(number, 4);
    qToLittleEndian<qint16>(record.image, number);
    bytes.append(number, 2);
    bytes += encodeRecordField(record.sitenam, encoding, HotDogRecord::NameWidth);
    bytes += encodeRecordField(record.search, encoding, HotDogRecord::UrlWidth);
    qToLittleEndian(static_cast<qint16>(description.size()), number);
    bytes.append(number, 2);
    bytes += description;
    return bytes;
}

HotDogRecord decodeHotDogRecord(QByteArrayView bytes)
{
    HotDogRecord record;
    if (bytes.size() < HotDogRecord::HeaderLength)
        return record;
    const RecordTextEncoding encoding =
        recordTextEncodingOf(qFromLittleEndian<qint32>(bytes.data()));
    record.image = qFromLittleEndian<qint16>(bytes.data() + 4);
    record.sitenam = decodeRecordText(bytes.sliced(6, HotDogRecord::NameWidth), encoding).trimmed();
    record.search = decodeRecordText(
                        bytes.sliced(6 + HotDogRecord::NameWidth, HotDogRecord::UrlWidth), encoding)
                        .trimmed();
    const auto length = qFromLittleEndian<qint16>(bytes.data() + HotDogRecord::HeaderLength - 2);
    const qsizetype available = bytes.size() - HotDogRecord::HeaderLength;
    record.descript = decodeRecordText(
        bytes.sliced(HotDogRecord::HeaderLength, std::clamp<qsizetype>(length, 0, available)),
        encoding);
    return record;
}

bool keepsWhole(const HotDogRecord& record)
{
    HotDogRecord stored = record;
    stored.sitenam = stored.sitenam.trimmed();
    stored.search = stored.search.trimmed();
    return decodeHotDogRecord(encodeHotDogRecord(stored)) == stored;
}

HotDogRecord readHotDog(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return decodeHotDogRecord(file.read(MaxFileBytes));
}

QString hotDogFileName(const QString& name, qint16 image)
{
    return recordFileName(name, u"."_s + iconSuffix(image));
}

bool writehotspot(const FileSystem& files, const QString& mypath, const QString& dirname,
                  const HotDogRecord& record)
{
    return writeFileAtomically(files, mypath + u'/' + dirname + u'.' + iconSuffix(record.image),
                               encodeHotDogRecord(record));
}

} // namespace scentry
