/*
 * Turns a Hot Dog record into its file's bytes and back, and reads and writes those files.
 * Encoding and decoding both go through HotDogRecord::fields, so a change of layout there reaches
 * both sides together.
 */
#include "personal/HotDogFile.h"

#include "core/FileHelpers.h"
#include "personal/EncodedRecordFields.h"
#include "personal/NameCleaning.h"
#include "personal/RecordText.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

// 458 + 32767 = 33225 bytes, the most readHotDog takes in however large the file is.
constexpr qint64 MaxFileBytes = HotDogRecord::HeaderLength + HotDogRecord::MaxDescription;

QString iconSuffix(qint16 image)
{
    // Two digits are the least, not the most: 7 gives "07", 120 gives "120".
    return u"%1"_s.arg(image, 2, 10, QChar(u'0'));
}

RecordTextEncoding encodingOf(const HotDogRecord& record)
{
    // The three texts are judged together because the file has a single marker for all of them.
    return recordTextEncodingFor({record.sitenam, record.search, record.descript});
}

} // namespace

QByteArray encodeHotDogRecord(const HotDogRecord& record)
{
    EncodedRecordWriter writer(encodingOf(record),
                               HotDogRecord::HeaderLength + record.descript.size());
    HotDogRecord::fields(writer, record);
    return writer.bytes();
}

HotDogRecord decodeHotDogRecord(QByteArrayView bytes)
{
    HotDogRecord record;
    if (bytes.size() < HotDogRecord::HeaderLength)
        return record;
    EncodedRecordReader reader(bytes);
    HotDogRecord::fields(reader, record);
    return record;
}

bool keepsWhole(const HotDogRecord& record)
{
    // Compares the record with what a round trip through the file format gives back: a name of 101
    // plain letters returns with 100 and so fails.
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
    // dirname goes into the path as it is, so the caller must have cleaned it.
    return writeFileAtomically(files, mypath + u'/' + dirname + u'.' + iconSuffix(record.image),
                               encodeHotDogRecord(record));
}

} // namespace scentry
