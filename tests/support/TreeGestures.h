#pragma once

#include "platform/ui/KeyedTree.h"

#include <QStringList>
#include <QTest>
#include <QTreeWidget>

namespace scentry::test {

// What a user does to a tree, as real mouse events.
class TreeGestures
{
protected:
    // A real double-click: press and release, then the double-click and its release.
    static void doubleClick(QTreeWidget* tree, QTreeWidgetItem* item)
    {
        tree->scrollToItem(item);
        const QPoint centre = tree->visualItemRect(item).center();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, centre);
    }
    static void click(QTreeWidget* tree, QTreeWidgetItem* item)
    {
        tree->scrollToItem(item);
        const QRect place = tree->visualItemRect(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, place.center());
    }
    static QStringList keysOf(const KeyedTree* tree)
    {
        QStringList keys;
        for (int i = 1; i <= tree->nodeCount(); ++i)
            keys.append(KeyedTree::keyOf(tree->nodeAt(i)));
        return keys;
    }
};

} // namespace scentry::test
