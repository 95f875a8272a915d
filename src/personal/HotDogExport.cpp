#include "personal/HotDogExport.h"

#include "core/FileHelpers.h"
#include "personal/FolderListing.h"
#include "personal/HotDogFile.h"
#include "personal/HotDogOutline.h"
#include "personal/HotDogStore.h"
#include "personal/bookmarkfile/BookmarkExportWriter.h"

#include <QDateTime>
#include <QFileInfo>

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

// A bookmark's place in its folder: by name, a name's numbered twins ("Jobs", "Jobs 2" ... "Jobs
// 10") in the order an import numbered them, so that importing the export numbers them alike.
struct BookmarkOrder
{
    QString base;
    int number = 1;
    QString fileName;

    explicit BookmarkOrder(const QString& file)
        : base(readHotDogFileName(file).name)
        , fileName(file)
    {
        const qsizetype blank = base.lastIndexOf(u' ');
        if (blank <= 0)
            return;
        const QString digits = base.sliced(blank + 1);
        bool isNumber = false;
        const int suffix = digits.toInt(&isNumber);
        if (isNumber && suffix >= 2 && !digits.startsWith(u'0') && !digits.startsWith(u'+')) {
            number = suffix;
            base.truncate(blank);
        }
    }

    bool operator<(const BookmarkOrder& other) const
    {
        const int byName = base.compare(other.base, Qt::CaseInsensitive);
        if (byName != 0)
            return byName < 0;
        return std::tie(base, number, fileName) <
               std::tie(other.base, other.number, other.fileName);
    }
};

// The files the store lists as bookmarks, in their order.
QStringList bookmarksIn(const QString& folderPath)
{
    std::vector<BookmarkOrder> order;
    for (const QString& file : listFolder(folderPath, ListedEntries::Files)) {
        if (storedFileKind(readHotDogFileName(file)) == StoredFileKind::Bookmark)
            order.emplace_back(file);
    }
    std::sort(order.begin(), order.end());
    QStringList files;
    for (const BookmarkOrder& place : order)
        files.append(place.fileName);
    return files;
}

struct StoredFolder
{
    QString name;
    QStringList files;
};

// The folders and bookmarks the tree shows, in its order (a linked folder is not the store's).
// Unlike the store's own load, nothing is deleted.
std::vector<StoredFolder> listStore(const QString& root)
{
    QStringList names = listFolder(root, ListedEntries::Folders);
    std::stable_sort(names.begin(), names.end(), showsFolderBefore);
    std::vector<StoredFolder> folders;
    folders.reserve(static_cast<std::size_t>(names.size()));
    for (const QString& name : names)
        folders.push_back({name, bookmarksIn(root + u'/' + name)});
    return folders;
}

BookmarkNode exportedBookmark(const QString& path, const QString& fileName)
{
    const HotDogRecord record = readHotDog(path);
    const QString name =
        record.sitenam.isEmpty() ? readHotDogFileName(fileName).name : record.sitenam;
    // The file's time is the bookmark's last visit: the nearest the store has to when it came.
    const qint64 added = QFileInfo(path).lastModified().toSecsSinceEpoch();
    return {BookmarkNode::Kind::Site, name, record.search, record.descript, {}, added};
}

QString counted(int count, const QString& singular, const QString& plural)
{
    return QString::number(count) + u' ' + (count == 1 ? singular : plural);
}

} // namespace

QString HotDogExportResult::summary() const
{
    return u"Exported %1 from %2."_s.arg(
        counted(exported, u"bookmark"_s, u"bookmarks"_s),
        counted(folders, u"Hot Dogs folder"_s, u"Hot Dogs folders"_s));
}

HotDogExport::HotDogExport(QString storeRoot)
    : m_root(std::move(storeRoot))
{}

HotDogExportResult HotDogExport::run(const QString& exportPath, const Progress& progress) const
{
    const std::vector<StoredFolder> folders = listStore(m_root);
    int total = 0;
    for (const StoredFolder& folder : folders)
        total += static_cast<int>(folder.files.size());
    HotDogExportResult result;
    BookmarkFile file;
    file.heading = Heading.toString();
    for (const StoredFolder& folder : folders) {
        BookmarkNode node{BookmarkNode::Kind::Folder, folder.name, {}, {}, {}};
        const QString path = m_root + u'/' + folder.name + u'/';
        for (const QString& fileName : folder.files) {
            node.children.push_back(exportedBookmark(path + fileName, fileName));
            ++result.exported;
            if (progress)
                progress(result.exported, total);
        }
        file.items.push_back(std::move(node));
    }
    result.folders = static_cast<int>(folders.size());
    if (!writeFileAtomically(exportPath, writeBookmarkExport(file)))
        result.error = u"Cannot write %1"_s.arg(exportPath);
    return result;
}

} // namespace scentry
