#include "platform/ui/KeyedTree.h"

#include <QIcon>
#include <QPixmap>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

QTreeWidgetItem* add(KeyedTree& tree, const QString& key, const QString& parentKey)
{
    return tree.addNode(key, parentKey, key.toUpper(), 0, QIcon());
}

QIcon filled(Qt::GlobalColor color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(color);
    return QIcon(pixmap);
}

qint64 iconShown(const QModelIndex& index)
{
    return index.data(Qt::DecorationRole).value<QIcon>().cacheKey();
}

TEST(KeyedTree, nodesJoinTheParentTheyName_andAnUnknownParentOrATakenKeyIsRefused)
{
    KeyedTree tree;
    tree.beginFill();
    QTreeWidgetItem* first = add(tree, u"a"_s, {});
    QTreeWidgetItem* second = add(tree, u"b"_s, {});
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Siblings one after another, then back to a parent named before.
    for (const auto& [key, parent] :
         {std::pair{u"a1"_s, first}, {u"a2"_s, first}, {u"b1"_s, second}, {u"a3"_s, first}}) {
        QTreeWidgetItem* node = add(tree, key, parent == first ? u"a"_s : u"b"_s);
        ASSERT_NE(node, nullptr) << key.toStdString();
        EXPECT_EQ(node->parent(), parent) << key.toStdString();
    }
    // No node has the key c, so its child is refused.
    EXPECT_EQ(add(tree, u"c1"_s, u"c"_s), nullptr);
    // Keys are unique across the whole tree: a2 already sits under a, so b cannot have it either.
    EXPECT_EQ(add(tree, u"a2"_s, u"b"_s), nullptr);
    tree.endFill();
    // Two top-level nodes and four children; the two refused ones add nothing.
    EXPECT_EQ(tree.nodeCount(), 6);
    EXPECT_EQ(first->childCount(), 3);
    EXPECT_EQ(tree.node(u"a2"_s)->parent(), first);
}

// A parent gone from the tree takes no more children, even right after one was added to it.
TEST(KeyedTree, aRemovedOrClearedParentTakesNoMoreChildren)
{
    KeyedTree tree;
    add(tree, u"a"_s, {});
    add(tree, u"a1"_s, u"a"_s);
    tree.removeNode(tree.node(u"a"_s));
    EXPECT_EQ(add(tree, u"a2"_s, u"a"_s), nullptr);
    // Removing a takes its child a1 out of the count as well.
    EXPECT_EQ(tree.nodeCount(), 0);

    QTreeWidgetItem* again = add(tree, u"a"_s, {});
    add(tree, u"a1"_s, u"a"_s);
    tree.clearNodes();
    EXPECT_EQ(add(tree, u"a2"_s, u"a"_s), nullptr);
    // The same key can be used again after clearing, and a2 must join this new node.
    again = add(tree, u"a"_s, {});
    QTreeWidgetItem* child = add(tree, u"a2"_s, u"a"_s);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->parent(), again);
}

// The view reads a node's label and picture through the model, the label editor writes through
// it; a change made after the fill, by either way, is shown and announced to the view.
TEST(KeyedTree, aNodeShowsItsLabelAndPicture_andEveryLaterChangeReachesTheView)
{
    KeyedTree tree;
    const QIcon red = filled(Qt::red);
    const QIcon blue = filled(Qt::blue);
    QTreeWidgetItem* node = tree.addNode(u"a"_s, {}, u"Alpha"_s, 3, red);
    ASSERT_NE(node, nullptr);
    const QModelIndex index = tree.model()->index(0, 0);
    EXPECT_EQ(index.data(Qt::DisplayRole).toString(), u"Alpha"_s);
    EXPECT_EQ(index.data(Qt::EditRole).toString(), u"Alpha"_s);
    EXPECT_EQ(iconShown(index), red.cacheKey());
    EXPECT_EQ(KeyedTree::pictureOf(node), 3);

    QSignalSpy changed(tree.model(), &QAbstractItemModel::dataChanged);
    node->setText(0, u"Beta"_s);
    EXPECT_EQ(index.data(Qt::DisplayRole).toString(), u"Beta"_s);
    EXPECT_EQ(changed.count(), 1);

    KeyedTree::setPicture(node, 5, blue);
    EXPECT_EQ(iconShown(index), blue.cacheKey());
    EXPECT_EQ(node->icon(0).cacheKey(), blue.cacheKey());
    EXPECT_EQ(KeyedTree::pictureOf(node), 5);
    EXPECT_EQ(changed.count(), 2);

    EXPECT_TRUE(tree.model()->setData(index, u"Gamma"_s, Qt::EditRole));
    EXPECT_EQ(node->text(0), u"Gamma"_s);
    EXPECT_EQ(changed.count(), 3);
}

} // namespace
} // namespace scentry
