#include "personal/HotDogFile.h"

#include "core/FileHelpers.h"
#include "personal/NameCleaning.h"
#include "platform/Cp1252.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

constexpr qint64 MaxFileBytes = HotDogRecord::HeaderLength + HotDogRecord::MaxDescription;

QByteArray field(const QString& text, int width)
{
    QByteArray bytes = toCp1252(text).left(width);
    bytes.append(width - bytes.size(), ' ');
    return bytes;
}

QString iconSuffix(qint16 image)
{
    return u"%1"_s.arg(image, 2, 10, QChar(u'0'));
}

} // namespace

QByteArray encodeHotDogRecord(const HotDogRecord& record)
{
    const QByteArray description = toCp1252(record.descript).left(HotDogRecord::MaxDescription);
    QByteArray bytes;
    bytes.reserve(HotDogRecord::HeaderLength + description.size());
    char number[4];
    qToLittleEndian<qint32>(1, number);
    bytes.append(number, 4);
    qToLittleEndian<qint16>(record.image, number);
    bytes.append(number, 2);
    bytes += field(record.sitenam, HotDogRecord::NameWidth);
    bytes += field(record.search, HotDogRecord::UrlWidth);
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
    record.image = qFromLittleEndian<qint16>(bytes.data() + 4);
    record.sitenam = fromCp1252(bytes.sliced(6, HotDogRecord::NameWidth)).trimmed();
    record.search =
        fromCp1252(bytes.sliced(6 + HotDogRecord::NameWidth, HotDogRecord::UrlWidth)).trimmed();
    const auto length = qFromLittleEndian<qint16>(bytes.data() + HotDogRecord::HeaderLength - 2);
    const qsizetype available = bytes.size() - HotDogRecord::HeaderLength;
    record.descript = fromCp1252(
        bytes.sliced(HotDogRecord::HeaderLength, std::clamp<qsizetype>(length, 0, available)));
    return record;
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
