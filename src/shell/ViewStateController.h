#pragma once

#include "core/ViewKinds.h"

#include <QObject>

#include <functional>

namespace scentry {

struct AppState;
class DescriptionBox;
class KeyedTree;
class MainPanes;
class ViewIntents;

// The one owner of which view shows. The panes under the button bar take turns; only this class
// shows and hides them, and it alone keeps currentView (the active kind of view) and returnPane
// (the pane the result list goes back to). Everything else asks for a view through a call here
// and learns of the change through viewChanged.
class ViewStateController : public QObject
{
    Q_OBJECT

public:
    // Fills a pane while it is hidden, so the refill is not seen.
    using Fill = std::function<void()>;

    ViewStateController(MainPanes& panes, AppState& state, DescriptionBox& description,
                        QObject* parent = nullptr);

    View currentView() const { return m_currentView; }
    Pane returnPane() const { return m_returnPane; }
    // The view that answers the button bar's Open while its pane shows; the Hot Dogs and the
    // Boneyard name one for both.
    void setIntents(View view, ViewIntents& intents);
    // The intents of the view whose pane shows; nothing while the result list shows.
    ViewIntents* shownIntents() const;

    // The view that holds the node the user acted on becomes the active one; no pane changes.
    void activate(View view);
    // The pane the result list goes back to, when the user moves into another one.
    void setReturnPane(Pane pane);

    bool showsResultList() const;
    bool showsCategoryTree() const;
    // The Hot Dogs or the Boneyard: they share TreeView1.
    bool showsPersonalTree() const;
    bool showsSiteTree() const;
    bool showsEmployerGroup() const;

    // The category tree alone, as the main window's load leaves it.
    void showInitialPane();
    // Shows the pane named by returnPane.
    void scentryshow();
    // Leaves the result list for the previous pane, or any other pane for the category tree.
    void goback();
    // Like goback, but leaves the category tree hidden: a category opens next.
    void goback2();
    // "Top Level": abandons an edit of the description, then goes back.
    void gototop();
    // The Back button: the result list goes back to the pane it was opened from, an employer
    // group to the list of groups, any other pane to the category tree.
    void back();
    // Leaves the result list for the pane it was opened from.
    void leaveResultList();
    // Hides the result list and its find panel, giving the Open button its place back.
    void hideResultList();
    // The category tree in the place of the other panes, focused and laid out.
    void showCategoryTree();

    // The Hot Dogs, filled afresh with their icon bar; or the Boneyard.
    void showHotDogs(const Fill& fill);
    void showBoneyard(const Fill& fill);
    // Hides the Hot Dogs or the Boneyard (a category opens from the menu over them).
    void hidePersonalTree();
    // Hides and empties the Hot Dogs or the Boneyard, when they show.
    void closePersonalTree();
    // Hides the Hot Dogs' icon bar.
    void hideHotDogsBar();
    // Refills the shown Hot Dogs behind a cover.
    void refillPersonalTree(const Fill& fill);

    // The site tree in the place of the category tree; fill, when given, runs while it is hidden.
    void showSiteTree(const Fill& fill = {});
    // One employer group in TreeView3; the site tree keeps the list of groups for the way back.
    void showEmployerGroup(const Fill& fill);
    void hideEmployerGroup();
    // Back from a group to the list of groups the site tree still holds.
    void showEmployerList();

    // Fetch: the result list with its find panel, the Find button in the Open button's place.
    void showResultList();
    // Refills the result list while it is hidden.
    void refillResultList(const Fill& fill);
    // Covers the category tree while it is switched back in behind the result list.
    void coverCategoryTree();
    void uncover();

Q_SIGNALS:
    void viewChanged(View view);
    // goback left a pane other than the result list for the category tree.
    void returnedToCategoryTree();
    // Back left an employer group for the list of groups the site tree still held.
    void employerListRestored();

private:
    KeyedTree* paneOf(Pane pane) const;
    // The kind of view a pane is.
    static View viewOf(Pane pane);

    MainPanes& m_panes;
    AppState& m_state;
    DescriptionBox& m_description;
    ViewIntents* m_siteTreesIntents = nullptr;
    ViewIntents* m_personalTreeIntents = nullptr;
    ViewIntents* m_categoryTreeIntents = nullptr;
    View m_currentView = View::CategoryTree;
    Pane m_returnPane = Pane::CategoryTree;
};

} // namespace scentry
