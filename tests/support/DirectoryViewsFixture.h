#pragma once

#include "directory/ui/DirectoryLoader.h"
#include "directory/ui/DirectoryViews.h"
#include "personal/HistoryWriter.h"
#include "platform/ui/Twips.h"
#include "shell/DescriptionBox.h"
#include "shell/MainMenus.h"
#include "shell/MainPanes.h"
#include "shell/PaneSwitcher.h"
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
        m_panes = new MainPanes(state, network, m_window);
        m_window->setCentralWidget(m_panes);
        m_description = new DescriptionBox(*m_panes, state, m_window);
        auto* paneSwitcher = new PaneSwitcher(*m_panes, state, *m_description, m_window);
        m_paneSwitcher = paneSwitcher;
        m_views = new DirectoryViews(*m_panes, services, *paneSwitcher, *m_description,
                                     std::bind_front(&HistoryWriter::addVisit, std::cref(history)),
                                     {}, m_window);
        m_views->connectMenus(*m_menus);
        QObject::connect(m_menus->gototop, &QAction::triggered, paneSwitcher,
                         &PaneSwitcher::gototop);
        m_views->loader().loadcats();
        m_panes->Frame1->hide();
        m_panes->lvListView->hide();
        m_panes->TreeView1->hide();
        paneSwitcher->showCategoryTree();
        // The size the program gives its window on a standard screen.
        m_window->resize(Twips::forPrimaryScreen().toPixels(7325, 9500));
        m_window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_window));
        m_panes->layoutWindow();
    }

    QMainWindow& window() const { return *m_window; }
    MainPanes& panes() const { return *m_panes; }
    MainMenus& menus() const { return *m_menus; }
    DirectoryViews& views() const { return *m_views; }
    DescriptionBox& descriptionBox() const { return *m_description; }
    PaneSwitcher& paneSwitcher() const { return *m_paneSwitcher; }

    // Opens the category tree's node at the index, as a double-click does.
    void openCategory(int index)
    {
        KeyedTree* tree = panes().TreeView2;
        doubleClick(tree, tree->nodeAt(index));
    }
    QByteArray errorLog() const { return folder.read(QStringLiteral("scerror.txt")); }

    HistoryWriter history{state.paths(), clock};
    QNetworkAccessManager network;

private:
    QPointer<QMainWindow> m_window;
    MainMenus* m_menus = nullptr;
    MainPanes* m_panes = nullptr;
    DirectoryViews* m_views = nullptr;
    DescriptionBox* m_description = nullptr;
    PaneSwitcher* m_paneSwitcher = nullptr;
};

} // namespace scentry::test
