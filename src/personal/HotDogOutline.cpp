/*
 * Turns the folders a store load returned into the flat list of nodes the tree shows. Keys are
 * numbered in listing order first, and only then are folders and bookmarks sorted for display, so
 * sorting never changes a key. Each folder's node comes before those of its bookmarks, which name
 * its key as parent. The key helpers write the icon number into a bookmark's key and read it back
 * from there.
 */
#include "personal/HotDogOutline.h"

#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

namespace scentry {

namespace HotDogKey {

QString folder(qsizetype number)
{
    return Folder + QString::number(number);
}

QString bookmark(qsizetype number, qint16 image)
{
    // Built by hand: a load makes tens of thousands of these.
    QString key = Bookmark + QString::number(number);
    // The padding keeps the icon two digits wide, which imageOf relies on: number 12 with icon 5
    // gives "b1205".
    if (image >= 0 && image < 10)
        key += u'0';
    key += QString::number(image);
    return key;
}

bool isFolder(QStringView key)
{
    return key.startsWith(Folder);
}

bool isBookmark(QStringView key)
{
    return key.startsWith(Bookmark);
}

qint16 imageOf(QStringView key)
{
    bool ok = false;
    // Only the last two characters are read, so "b1205" gives 5. A folder key such as "Z12" would
    // give 12: test with isBookmark first.
    const qint16 image = key.right(2).toShort(&ok);
    if (!ok || image <= 0)
        return 0;
    return image;
}

} // namespace HotDogKey

bool showsFolderBefore(QStringView a, QStringView b)
{
    const int order = a.compare(b, Qt::CaseInsensitive);
    // Names that differ only in case need a fixed order too: "Jobs" comes before "jobs", as
    // capitals have the lower character codes.
    return order != 0 ? order < 0 : a.compare(b) < 0;
}

namespace {

// A folder's bookmarks as the tree shows them: by name as the folders are, then by icon.
std::vector<const HotDogEntry*> byName(const std::vector<HotDogEntry>& bookmarks)
{
    // The pointers lead into the caller's vector and hold only while it is unchanged; sorting them
    // spares copying the entries.
    std::vector<const HotDogEntry*> sorted;
    sorted.reserve(bookmarks.size());
    for (const HotDogEntry& bookmark : bookmarks)
        sorted.push_back(&bookmark);
    std::stable_sort(sorted.begin(), sorted.end(), [](const HotDogEntry* a, const HotDogEntry* b) {
        if (a->name.compare(b->name, Qt::CaseInsensitive) != 0 || a->name != b->name)
            return showsFolderBefore(a->name, b->name);
        return a->image < b->image;
    });
    return sorted;
}

} // namespace

std::vector<HotDogNode> hotDogOutline(const std::vector<HotDogFolder>& folders,
                                      const QString& folderToExpand)
{
    // The running number each folder's key takes, in the order the folders were listed.
    std::vector<qsizetype> numbers;
    numbers.reserve(folders.size());
    qsizetype running = 0;
    std::size_t nodeCount = 0;
    for (const HotDogFolder& folder : folders) {
        numbers.push_back(++running);
        // Leaves room for every file listed, shown or not. A first folder with 3 files takes 1,
        // its files 2 to 4, and the next folder 5.
        running += folder.filesListed;
        nodeCount += 1 + folder.bookmarks.size();
    }
    // Positions are sorted instead of the folders, so that each still finds its own number in
    // numbers.
    std::vector<std::size_t> order(folders.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&folders](std::size_t a, std::size_t b) {
        return showsFolderBefore(folders[a].name, folders[b].name);
    });

    std::vector<HotDogNode> nodes;
    nodes.reserve(nodeCount);
    for (const std::size_t index : order) {
        const HotDogFolder& folder = folders[index];
        const qsizetype number = numbers[index];
        const QString folderKey = HotDogKey::folder(number);
        // An empty folderToExpand expands nothing. The comparison is exact, capitals included.
        nodes.push_back({folderKey,
                         {},
                         folder.name,
                         HotDogPicture::Folder,
                         !folderToExpand.isEmpty() && folder.name == folderToExpand});
        for (const HotDogEntry* bookmark : byName(folder.bookmarks))
            nodes.push_back({HotDogKey::bookmark(number + bookmark->listedAt, bookmark->image),
                             folderKey, bookmark->name, bookmark->image, false});
    }
    return nodes;
}

} // namespace scentry
