#pragma once

#include "personal/HotDogOutline.h"

#include <vector>

class QTreeWidgetItem;

namespace scentry {

class KeyedTree;

// The Hot Dogs as TreeView1 holds them: a root node per folder, its bookmarks under it.
namespace HotDogsTree {

// Fills the emptied tree with the nodes.
void fill(KeyedTree& tree, const std::vector<HotDogNode>& nodes);
// Adds a folder node at its place among the folders; its key is "Z" and the node count plus one
// (or the next number no node has).
QTreeWidgetItem* addFolder(KeyedTree& tree, const QString& name);

bool isFolder(const QTreeWidgetItem* node);
bool isBookmark(const QTreeWidgetItem* node);
// The folder a bookmark node is in: its parent's label.
QString folderOf(const QTreeWidgetItem* bookmark);
qint16 imageOf(const QTreeWidgetItem* bookmark);

} // namespace HotDogsTree

} // namespace scentry
