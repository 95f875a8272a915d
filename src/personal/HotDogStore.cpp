/*
 * Reads the bookmark store from disk and builds the paths into it. A load lists the folders, then
 * splits each file name into name and icon number and sorts the file into one of three kinds:
 * kept, passed over or deleted. The same sorting tells which entries the tree does not show, so
 * both views of a folder agree. Loading therefore changes the disk, while asking for folder names
 * or unlisted entries only reads.
 */
#include "personal/HotDogStore.h"

#include "core/FileSystem.h"
#include "personal/FolderListing.h"
#include "personal/HotDogOutline.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <limits>
#include <utility>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

qint16 leadingNumber(QStringView text)
{
    qint64 number = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            break;
        // Held at 32767 after each digit, so a long row of digits cannot overflow: 9999 followed
        // by a 9 would be 99999 and becomes 32767. Text that does not begin with a digit gives 0.
        number = std::min<qint64>(number * 10 + (c.unicode() - u'0'),
                                  std::numeric_limits<qint16>::max());
    }
    return static_cast<qint16>(number);
}

bool startsWithDigit(const QString& name)
{
    return !name.isEmpty() && name.front() >= u'0' && name.front() <= u'9';
}

// Every command on a bookmark finds its file as the name, "." and the icon in two digits.
bool hasTwoDigitIcon(const QString& fileName)
{
    // The caller asks only when an icon number was read, so the name has a full stop. Everything
    // after the first one must be the two digits: "Jobs.05x" reads as icon 5 but fails here.
    const QStringView suffix = QStringView(fileName).sliced(fileName.indexOf(u'.') + 1);
    return suffix.size() == 2 && suffix[0].isDigit() && suffix[1].isDigit();
}

} // namespace

HotDogEntry readHotDogFileName(const QString& fileName)
{
    const qsizetype dot = fileName.indexOf(u'.');
    if (dot < 0)
        return {fileName, 0, fileName, 0};
    // The first full stop parts the name, so "a.b.05" becomes "a" with the rest "b.05", which has
    // no leading digit and gives icon 0.
    return {fileName.left(dot), leadingNumber(QStringView(fileName).sliced(dot + 1)), fileName, 0};
}

HotDogStore::HotDogStore(QString root, const FileSystem& files)
    : m_root(std::move(root))
    , m_files(&files)
{}

QStringList HotDogStore::folderNames() const
{
    QStringList names = listFolder(m_root, ListedEntries::Folders);
    std::stable_sort(names.begin(), names.end(), showsFolderBefore);
    return names;
}

std::vector<HotDogFolder> HotDogStore::load() const
{
    m_files->makeFolder(m_root);
    std::vector<HotDogFolder> folders;
    const QStringList names = listFolder(m_root, ListedEntries::Folders);
    folders.reserve(static_cast<std::size_t>(names.size()));
    for (const QString& name : names)
        folders.push_back(loadFolder(name));
    return folders;
}

HotDogFolder HotDogStore::loadFolder(const QString& folder) const
{
    const QString path = folderPath(folder);
    HotDogFolder loaded{folder, {}, 0};
    const QStringList fileNames = listFolder(path, ListedEntries::Files);
    loaded.bookmarks.reserve(static_cast<std::size_t>(fileNames.size()));
    for (const QString& fileName : fileNames) {
        HotDogEntry entry = readHotDogFileName(fileName);
        // Counted before the file's kind is known. The tree's keys are built from this place and
        // the folder's total, so skipped and deleted files must count too.
        entry.listedAt = ++loaded.filesListed;
        switch (storedFileKind(entry)) {
        case StoredFileKind::Bookmark:
            loaded.bookmarks.push_back(std::move(entry));
            break;
        case StoredFileKind::Unlisted:
            break;
        case StoredFileKind::NoBookmark:
            // The names were all read into a list beforehand, so deleting a file does not disturb
            // the loop.
            m_files->removeFile(path + u'/' + fileName);
            break;
        }
    }
    return loaded;
}

QStringList HotDogStore::unlistedEntries(const QString& folder) const
{
    const auto everything = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
    // Hidden and System bring in what a plain listing leaves out, such as dot files and broken
    // links.
    QStringList unlisted;
    for (const QFileInfo& entry : QDir(folderPath(folder)).entryInfoList(everything, QDir::Name)) {
        // isFile() follows a link to its target, so links have to be ruled out separately.
        const bool file = entry.isFile() && !entry.isSymLink();
        if (!file ||
            storedFileKind(readHotDogFileName(entry.fileName())) == StoredFileKind::Unlisted)
            unlisted.append(entry.fileName());
    }
    return unlisted;
}

StoredFileKind storedFileKind(const HotDogEntry& entry)
{
    const QString& fileName = entry.fileName;
    // This has to come first: ".05" reads as an empty name with icon 5 and would otherwise be
    // listed as a bookmark.
    if (fileName.startsWith(u'.'))
        return StoredFileKind::Unlisted;
    if (entry.image != 0) {
        // "Jobs.7", "Jobs.100": no bookmark the tree can name, but maybe the user's.
        return hasTwoDigitIcon(fileName) ? StoredFileKind::Bookmark : StoredFileKind::Unlisted;
    }
    // Here the icon is 0. "readme.txt", "Jobs.00" and "notes" are marked for deletion, while a
    // name without a full stop that begins with a digit, such as "2024", is left alone.
    return fileName.contains(u'.') || !startsWithDigit(fileName) ? StoredFileKind::NoBookmark
                                                                 : StoredFileKind::Unlisted;
}

QString HotDogStore::folderPath(const QString& folder) const
{
    // Only blanks at the ends are removed; a name like ".." is not caught here, so callers must
    // check names beforehand.
    return m_root + u'/' + folder.trimmed();
}

QString HotDogStore::bookmarkPath(const QString& folder, const QString& name, qint16 image) const
{
    // Icon 5 gives "Jobs.05", the two-digit form the load expects. arg() works on the number's own
    // text only, so a "%1" in a bookmark's name stays as it is.
    return folderPath(folder) + u'/' + name.trimmed() + u"."_s +
           u"%1"_s.arg(image, 2, 10, QChar(u'0'));
}

} // namespace scentry
