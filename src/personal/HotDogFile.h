#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace scentry {

class FileSystem;

// One Hot Dog bookmark: "bookmark/<folder>/<cleaned name>.<icon in two digits>".
struct HotDogRecord
{
    static constexpr int HeaderLength = 458;
    static constexpr int NameWidth = 100;
    static constexpr int UrlWidth = 350;
    static constexpr qsizetype MaxDescription = 32767;

    qint16 image = 0;
    QString sitenam;
    QString search;
    QString descript;

    bool operator==(const HotDogRecord&) const = default;
};

// The file's bytes: marker 1, the icon number, the name in 100 characters, the address in 350,
// the description's length and the description, little-endian and Windows-1252. The file is
// exactly as long as its content.
QByteArray encodeHotDogRecord(const HotDogRecord& record);
// Reads what a file holds: exactly the described length of description, whatever follows; a
// short or damaged file gives empty fields.
HotDogRecord decodeHotDogRecord(QByteArrayView bytes);
// The record of the file at the path; empty fields when it cannot be read.
HotDogRecord readHotDog(const QString& path);

// The file name of a bookmark: the cleaned name, "." and the icon number in two digits, cut so
// that it fits the file system.
QString hotDogFileName(const QString& name, qint16 image);

// Writes one bookmark file as "<mypath>/<dirname>.<image in two digits>", replacing an existing
// one whole (through a hidden temporary file and a rename). dirname is the cleaned name, or a
// folder, a "/" and the cleaned name when mypath is the store root. False when it could not be
// written.
bool writehotspot(const FileSystem& files, const QString& mypath, const QString& dirname,
                  const HotDogRecord& record);

} // namespace scentry
