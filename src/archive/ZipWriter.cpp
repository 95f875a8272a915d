/*
 * Builds a zip archive from members held in memory; any failure discards it and returns false.
 */
#include "archive/ZipWriter.h"

#include "archive/ZipLibrary.h"

#include <QFile>

namespace scentry {

bool writeZipArchive(const QString& path, const std::vector<ZipMember>& members)
{
    const ZipLibrary zip;
    if (!zip.isLoaded())
        return false;
    int error = 0;
    // libzip writes to a temporary file and renames it into place on zip_close.
    zip_t* archive =
        zip.open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    for (const ZipMember& member : members) {
        // The final 0 leaves the bytes with the caller: libzip reads them during close, so members
        // must stay unchanged until then.
        zip_source_t* source =
            zip.sourceBuffer(archive, member.contents.constData(),
                             static_cast<zip_uint64_t>(member.contents.size()), 0);
        if (!source ||
            zip.fileAdd(archive, member.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            // A successful add hands the source to the archive; after a failed one it is still
            // ours to free.
            zip.sourceFree(source);
            zip.discard(archive);
            return false;
        }
    }
    if (zip.close(archive) != 0) {
        // A failed close leaves the archive open, so it must still be released.
        zip.discard(archive);
        return false;
    }
    return true;
}

} // namespace scentry
