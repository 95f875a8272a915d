#pragma once

#include "app/frmMain.h"
#include "platform/ui/KeyedTree.h"
#include "shell/MainPanes.h"
#include "support/FixtureDirectory.h"
#include "support/ServicesFixture.h"

#include <QNetworkAccessManager>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTreeWidget>

#include <gmock/gmock.h>

namespace scentry::test {

using namespace Qt::StringLiterals;

// The main window over the fixture directory, with test doubles for the shell, the prompts and
// the clock, loaded and shown.
class MainWindowFixture : public ServicesFixture
{
protected:
    MainWindowFixture() { buildFixtureDirectory(folder, clock); }
    ~MainWindowFixture() override { delete window; }

    frmMain& open()
    {
        window = new frmMain(services, network);
        window->load();
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return *window;
    }

    MainPanes& panes() const { return window->panes(); }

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
    // Opens the category tree's node at the index, as a double-click does.
    void openCategory(int index)
    {
        KeyedTree* tree = panes().TreeView2;
        doubleClick(tree, tree->nodeAt(index));
    }
    QByteArray errorLog() const { return folder.read(u"scerror.txt"_s); }

    QNetworkAccessManager network;
    QPointer<frmMain> window;
};

} // namespace scentry::test
