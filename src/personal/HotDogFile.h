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

    // The fields in file order, for the writer and the reader alike.
    template <typename Fields, typename Record> static void fields(Fields& f, Record& r)
    {
        f.marker()
            .int16(r.image)
            .text(r.sitenam, NameWidth)
            .text(r.search, UrlWidth)
            .prefixedText(r.descript, MaxDescription);
    }
};

// The file's bytes: the marker, the icon number, the name in 100 bytes, the address in 350, the
// description's length in bytes and the description, little-endian. The marker is 1 and the text
// Windows-1252 when it fits the code page, else 2 and the text UTF-8, each field cut only between
// characters. The file is exactly as long as its content.
QByteArray encodeHotDogRecord(const HotDogRecord& record);
// Reads what a file holds, of either marker: exactly the described length of description,
// whatever follows; a short or damaged file gives empty fields.
HotDogRecord decodeHotDogRecord(QByteArrayView bytes);
// Whether the file keeps every character of the record's fields (blanks at the ends of the name
// and the address aside); a field too long for its room would be cut.
bool keepsWhole(const HotDogRecord& record);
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
