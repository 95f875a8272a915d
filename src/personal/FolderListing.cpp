#include "personal/FolderListing.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>

namespace scentry {

namespace {

struct FolderCloser
{
    void operator()(DIR* folder) const { ::closedir(folder); }
};

// The kind of an entry the listing could not tell (a link, or a file system that does not say).
unsigned char kindByLookUp(DIR* folder, const char* name)
{
    struct stat status
    {};
    if (::fstatat(::dirfd(folder), name, &status, 0) != 0)
        return DT_UNKNOWN;
    if (S_ISREG(status.st_mode))
        return DT_REG;
    return S_ISDIR(status.st_mode) ? DT_DIR : DT_UNKNOWN;
}

} // namespace

QStringList listFolder(const QString& path, ListedEntries wanted)
{
    QStringList names;
    const std::unique_ptr<DIR, FolderCloser> folder(::opendir(QFile::encodeName(path).constData()));
    if (!folder)
        return names;
    const unsigned char wantedKind = wanted == ListedEntries::Files ? DT_REG : DT_DIR;
    while (const dirent* entry = ::readdir(folder.get())) {
        if (entry->d_name[0] == '.')
            continue;
        unsigned char kind = entry->d_type;
        if (kind == DT_LNK || kind == DT_UNKNOWN)
            kind = kindByLookUp(folder.get(), entry->d_name);
        if (kind == wantedKind)
            names.append(QFile::decodeName(entry->d_name));
    }
    return names;
}

} // namespace scentry
