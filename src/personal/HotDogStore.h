#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace scentry {

class FileSystem;

// A bookmark as the store lists it: its file's name before the first "." and the icon number
// after it.
struct HotDogEntry
{
    QString name;
    qint16 image = 0;
    QString fileName;
    // The entry's place, from 1, among all the files its folder's listing met (those the load
    // deleted or passed over included).
    qsizetype listedAt = 0;

    bool operator==(const HotDogEntry&) const = default;
};

struct HotDogFolder
{
    QString name;
    std::vector<HotDogEntry> bookmarks;
    // How many files the listing met in the folder, bookmarks or not.
    qsizetype filesListed = 0;
};

// The Hot Dogs store: one folder level below "bookmark", one file per bookmark. Nothing is kept
// between calls: every call reads the disk afresh.
class HotDogStore
{
public:
    HotDogStore(QString root, const FileSystem& files);

    const QString& root() const { return m_root; }
    // What the store and the commands on it change the disk through.
    const FileSystem& files() const { return *m_files; }

    // The folders in the order the file system lists them, each with its bookmarks in that
    // order. The root is made when missing. A file that names no icon number ("readme.txt",
    // "a.b.05", "notes") is deleted, as no bookmark can be read from it; a name of digits only
    // is left alone, and so is a number in other than two digits ("Jobs.7"), which is not
    // listed.
    std::vector<HotDogFolder> load() const;
    // The folders' names by name, as the tree shows them, for the menus that offer them.
    QStringList folderNames() const;

    // What the folder holds that the tree does not show: folders, links, hidden files and the
    // files the load leaves alone without listing them.
    QStringList unlistedEntries(const QString& folder) const;

    QString folderPath(const QString& folder) const;
    QString bookmarkPath(const QString& folder, const QString& name, qint16 image) const;

private:
    HotDogFolder loadFolder(const QString& folder) const;

    QString m_root;
    const FileSystem* m_files;
};

// What the store makes of a plain file in one of its folders: a bookmark it lists; a file it
// leaves alone unlisted (hidden ones, a name of digits only, an icon number not in two digits);
// or one that names no icon number, which the load deletes.
enum class StoredFileKind
{
    Bookmark,
    Unlisted,
    NoBookmark
};

// The entry as readHotDogFileName read it.
StoredFileKind storedFileKind(const HotDogEntry& entry);

// How the store reads a bookmark file's name: the name before the first "." and the number of
// the leading digits after it (0 when there are none).
HotDogEntry readHotDogFileName(const QString& fileName);

} // namespace scentry
