/*
 * Builds the bookmark tree's nodes and reads facts back out of them. fill turns a prepared outline
 * into nodes in one pass, while addFolder slots in a single folder without a refill. The other
 * functions work out a node's kind, folder and image from its key and its parent, so keys and
 * nesting must stay as the outline made them.
 */
#include "personal/ui/HotDogsTree.h"

#include "platform/ui/KeyedTree.h"
#include "shell/TreePictures.h"

#include <QTreeWidgetItem>

namespace scentry::HotDogsTree {

void fill(KeyedTree& tree, const std::vector<HotDogNode>& nodes)
{
    tree.beginFill(static_cast<qsizetype>(nodes.size()));
    for (const HotDogNode& node : nodes) {
        QTreeWidgetItem* item = tree.addNode(node.key, node.parentKey, node.text, node.picture,
                                             TreePictures::numbered(node.picture));
        if (node.expanded)
            tree.expandNode(item);
    }
    tree.endFill();
}

QTreeWidgetItem* addFolder(KeyedTree& tree, const QString& name)
{
    // The count alone may give a key already in use. With 5 nodes the search starts at 6 and goes
    // on to 7 if 6 is taken.
    qsizetype number = tree.nodeCount() + 1;
    while (tree.node(HotDogKey::folder(number)))
        ++number;
    QTreeWidgetItem* item = tree.addNode(HotDogKey::folder(number), {}, name, HotDogPicture::Folder,
                                         TreePictures::numbered(HotDogPicture::Folder));
    if (!item)
        return nullptr;
    // Counts the folders that come before the new one. With A and C present and B added last, it
    // stops at 1, and the node moves from index 2 to 1.
    int place = 0;
    while (place < tree.topLevelItemCount() &&
           showsFolderBefore(tree.topLevelItem(place)->text(0), name))
        ++place;
    // Added last; moved to its place in the alphabetical order.
    if (place < tree.topLevelItemCount() - 1)
        tree.insertTopLevelItem(place, tree.takeTopLevelItem(tree.topLevelItemCount() - 1));
    return item;
}

bool isFolder(const QTreeWidgetItem* node)
{
    return node && HotDogKey::isFolder(KeyedTree::keyOf(node));
}

// The key is not enough: a bookmark must also have a parent, whose label folderOf returns.
bool isBookmark(const QTreeWidgetItem* node)
{
    return node && node->parent() && HotDogKey::isBookmark(KeyedTree::keyOf(node));
}

QString folderOf(const QTreeWidgetItem* bookmark)
{
    return bookmark && bookmark->parent() ? bookmark->parent()->text(0) : QString();
}

qint16 imageOf(const QTreeWidgetItem* bookmark)
{
    return HotDogKey::imageOf(KeyedTree::keyOf(bookmark));
}

} // namespace scentry::HotDogsTree
