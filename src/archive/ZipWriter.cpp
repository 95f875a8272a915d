/*
 * Packs members held in memory into a zip archive through libzip. Adding a member only registers
 * its bytes; zip_close does the compressing and writing.
 */
#include "archive/ZipWriter.h"

#include <QFile>

#include <zip.h>

namespace scentry {

bool writeZipArchive(const QString& path, const std::vector<ZipMember>& members)
{
    int error = 0;
    // libzip writes to a temporary file and renames it into place on zip_close.
    zip_t* archive =
        zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    for (const ZipMember& member : members) {
        // The final 0 leaves the bytes owned by the caller, so members must stay unchanged until
        // zip_close has read them.
        zip_source_t* source =
            zip_source_buffer(archive, member.contents.constData(),
                              static_cast<zip_uint64_t>(member.contents.size()), 0);
        if (!source ||
            zip_file_add(archive, member.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            // The archive takes over a source only when zip_file_add succeeds, so a refused one is
            // freed here; a null source is accepted.
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
    }
    if (zip_close(archive) != 0) {
        // A failed zip_close keeps the handle open, so it still has to be discarded.
        zip_discard(archive);
        return false;
    }
    return true;
}

} // namespace scentry
