#include "personal/FolderListing.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <string_view>
#include <sys/stat.h>

namespace scentry {

namespace {

struct FolderCloser
{
    void operator()(DIR* folder) const { ::closedir(folder); }
};

// The kind of an entry the listing could not tell (a link, or a file system that does not say):
// of what a link leads to, or of the link itself.
unsigned char kindByLookUp(DIR* folder, const char* name, bool followLinks)
{
    struct stat status
    {};
    if (::fstatat(::dirfd(folder), name, &status, followLinks ? 0 : AT_SYMLINK_NOFOLLOW) != 0)
        return DT_UNKNOWN;
    if (S_ISLNK(status.st_mode))
        return DT_LNK;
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
    const bool files = wanted == ListedEntries::Files;
    while (const dirent* entry = ::readdir(folder.get())) {
        const std::string_view name(entry->d_name);
        if (name == "." || name == ".." || (files && name.front() == '.'))
            continue;
        unsigned char kind = entry->d_type;
        // A folder is listed only as itself, never through a link.
        if (kind == DT_UNKNOWN || (files && kind == DT_LNK))
            kind = kindByLookUp(folder.get(), entry->d_name, files);
        if (kind == (files ? DT_REG : DT_DIR))
            names.append(QFile::decodeName(entry->d_name));
    }
    return names;
}

} // namespace scentry
