#pragma once

#include "personal/HotDogStore.h"

#include <QString>
#include <QStringView>

#include <vector>

namespace scentry {

// The pictures of the Hot Dogs tree's folders; a bookmark shows its own icon number.
namespace HotDogPicture {
inline constexpr int Folder = 11;
inline constexpr int OpenFolder = 4;
} // namespace HotDogPicture

// The keys of the Hot Dogs tree: "Z" and a running number for a folder, "b", a running number
// and the icon number in two digits for a bookmark. Every operation on a bookmark takes its icon
// number from its key.
namespace HotDogKey {
inline constexpr QChar Folder = u'Z';
inline constexpr QChar Bookmark = u'b';

QString folder(qsizetype number);
QString bookmark(qsizetype number, qint16 image);
bool isFolder(QStringView key);
bool isBookmark(QStringView key);
// The icon number a bookmark's key ends with; 0 when it ends with no number.
qint16 imageOf(QStringView key);
} // namespace HotDogKey

// One node of the Hot Dogs tree; a bookmark names its folder's key as its parent.
struct HotDogNode
{
    QString key;
    QString parentKey;
    QString text;
    int picture = 0;
    bool expanded = false;

    bool operator==(const HotDogNode&) const = default;
};

// Whether folder a is shown before folder b: alphabetical order, capitals and small letters
// alike.
bool showsFolderBefore(QStringView a, QStringView b);

// The tree's nodes for what the store loaded: the folders in alphabetical order, each followed
// by its bookmarks in the order the folder was listed. The running number of the keys counts
// every folder and every file the load met, in the order the file system listed them, so keys
// are unique within a load. The folder named folderToExpand is expanded.
std::vector<HotDogNode> hotDogOutline(const std::vector<HotDogFolder>& folders,
                                      const QString& folderToExpand);

} // namespace scentry
