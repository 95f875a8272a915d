#pragma once

#include "directory/ui/DirectoryLoader.h"
#include "directory/ui/DirectoryViews.h"
#include "personal/HistoryWriter.h"
#include "platform/ui/Twips.h"
#include "shell/DescriptionBox.h"
#include "shell/MainMenus.h"
#include "shell/MainPanes.h"
#include "shell/ViewStateController.h"
#include "support/FixtureDirectory.h"
#include "support/ServicesFixture.h"
#include "support/TreeGestures.h"

#include <QAction>
#include <QFrame>
#include <QMainWindow>
#include <QMenuBar>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QTest>
#include <QTreeWidget>

#include <functional>

namespace scentry::test {

// The directory's views over the fixture directory, on the shared panes and menus in a window of
// their own, loaded and shown as the program starts: the category tree in front.
class DirectoryViewsFixture : public ServicesFixture, protected TreeGestures
{
protected:
    DirectoryViewsFixture() { buildFixtureDirectory(folder, clock); }
    ~DirectoryViewsFixture() override { delete m_window; }

    void open()
    {
        m_window = new QMainWindow;
        m_menus = new MainMenus(m_window->menuBar(), m_window);
        m_panes = new MainPanes(network, m_window);
        m_window->setCentralWidget(m_panes);
        m_description = new DescriptionBox(*m_panes, m_window);
        m_views = new ViewStateController(*m_panes, state, *m_description, m_window);
        m_directory = new DirectoryViews(
            *m_panes, services, *m_views, *m_description,
            std::bind_front(&HistoryWriter::addVisit, std::cref(history)), {}, m_window);
        m_directory->connectMenus(*m_menus);
        QObject::connect(m_menus->gototop, &QAction::triggered, m_views,
                         &ViewStateController::gototop);
        m_directory->loader().loadcats();
        m_views->showInitialPane();
        m_views->showCategoryTree();
        // The size the program gives its window on a standard screen.
        m_window->resize(Twips::forPrimaryScreen().toPixels(7325, 9500));
        m_window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_window));
        m_panes->layoutWindow();
    }

    QMainWindow& window() const { return *m_window; }
    MainPanes& panes() const { return *m_panes; }
    MainMenus& menus() const { return *m_menus; }
    DirectoryViews& directory() const { return *m_directory; }
    DescriptionBox& descriptionBox() const { return *m_description; }
    ViewStateController& views() const { return *m_views; }

    // Opens the category tree's node at the index, as a double-click does.
    void openCategory(int index)
    {
        KeyedTree* tree = panes().categoryTree().tree();
        doubleClick(tree, tree->nodeAt(index));
    }
    QByteArray errorLog() const { return folder.read(QStringLiteral("scerror.txt")); }

    HistoryWriter history{state.paths(), clock};
    QNetworkAccessManager network;

private:
    QPointer<QMainWindow> m_window;
    MainMenus* m_menus = nullptr;
    MainPanes* m_panes = nullptr;
    DirectoryViews* m_directory = nullptr;
    DescriptionBox* m_description = nullptr;
    ViewStateController* m_views = nullptr;
};

} // namespace scentry::test
