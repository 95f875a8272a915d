#pragma once

#include "search/FetchSearch.h"

#include <QObject>

#include <vector>

class QWidget;

namespace scentry {

struct AppState;
class DescriptionBox;
class FindPanel;
class MainMenus;
class Panes;
class Prompts;
class SearchTable;
class ViewStateController;

// "Fetch": opens the find panel and the result list, reads the search table the first time, and
// runs a search of the words in the find box, listing each new find with its description.
class SearchController : public QObject
{
    Q_OBJECT

public:
    SearchController(Panes& panes, AppState& state, ViewStateController& views, Prompts& prompts,
                     SearchTable& table, DescriptionBox& description, QObject* parent = nullptr);

    // The "&Fetch" menu item.
    void connectMenus(const MainMenus& menus);

    // The Fetch button: its action, after the bar's own press handling.
    void fetchFromButton();
    // The "&Fetch" menu item's action.
    void fetchFromMenu();
    // Shows the find panel and the result list; reads the table the first time.
    void getsearch();
    // Runs the search of the find box's words.
    void searchfind();
    // The find box is emptied when the window goes back to the category tree.
    void clearFindBox();

    FindPanel& findPanel() const { return *m_findPanel; }
    // Whether the search table is read and the list's columns made: once per main window.
    bool searchLoaded() const { return m_searchLoaded; }

    // While the "Found: " message of the last search may stand in the status bar.
    bool foundShown = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showFindPanel();
    // Lays the find panel out for the window's width.
    void placeFindPanel();
    void loadsearchdata();
    void createColumns();
    void removeFoundMessage();
    void addRows(const std::vector<FoundRow>& rows);
    void finishSearch(qsizetype added);

    Panes& m_panes;
    // The widget the panes lie on, whose resizes the find panel follows.
    const QWidget* m_clientArea;
    AppState& m_state;
    ViewStateController& m_views;
    bool m_searchLoaded = false;
    Prompts& m_prompts;
    SearchTable& m_table;
    DescriptionBox& m_description;
    FindPanel* m_findPanel;
    FetchSearch m_search;
};

} // namespace scentry
