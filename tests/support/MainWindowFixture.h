#pragma once

#include "app/MainAssembly.h"
#include "app/frmMain.h"
#include "online/UpdateServer.h"
#include "platform/ui/KeyedTree.h"
#include "platform/ui/PictureButton.h"
#include "shell/MainPanes.h"
#include "shell/ViewStateController.h"
#include "support/Eventually.h"
#include "support/FixtureDirectory.h"
#include "support/ServicesFixture.h"
#include "support/TreeGestures.h"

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
class MainWindowFixture : public ServicesFixture, protected TreeGestures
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
    ViewStateController& views() const { return window->parts().views(); }
    PictureButton* button(int index) const { return panes().buttonBar().button(index); }
    // A click on a button of the bar; the button acts when the mouse button goes down.
    void pressButton(int index) const
    {
        QTest::mouseClick(button(index), Qt::LeftButton, {}, button(index)->rect().center());
    }
    bool shows(const QWidget* pane) const { return pane->isVisibleTo(&panes()); }

    // Opens the category tree's node at the index, as a double-click does.
    void openCategory(int index)
    {
        KeyedTree* tree = panes().categoryTree().tree();
        doubleClick(tree, tree->nodeAt(index));
    }
    QByteArray errorLog() const { return folder.read(u"scerror.txt"_s); }
    // Lets events run until the update server has no job left, and so the command that started
    // them has come to its end.
    void settleServer() const
    {
        EXPECT_TRUE(eventually(
            [this] { return window.isNull() || !window->parts().updateServer().isBusy(); },
            std::chrono::seconds(60)));
    }

    QNetworkAccessManager network;
    QPointer<frmMain> window;
};

} // namespace scentry::test
