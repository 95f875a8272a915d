#pragma once

#include <QObject>

namespace scentry {

struct AppState;
class DescriptionBox;
class MainPanes;

// Switches the pane under the button bar: back to the pane the result list was opened from, or
// back to the category tree.
class PaneSwitcher : public QObject
{
    Q_OBJECT

public:
    PaneSwitcher(MainPanes& panes, AppState& state, DescriptionBox& description,
                 QObject* parent = nullptr);

    // Shows the pane named by returnPane.
    void scentryshow();
    // Leaves the result list for the previous pane, or any other pane for the category tree.
    void goback();
    // Like goback, but leaves the category tree hidden: a category opens next.
    void goback2();
    // "Top Level": abandons an edit of the description, then goes back.
    void gototop();

    // Leaves the result list for the pane it was opened from.
    void leaveResultList();
    // Hides the result list and its find panel, giving the Open button its place back.
    void hideResultList();
    // The category tree in the place of the other panes, focused and laid out.
    void showCategoryTree();

Q_SIGNALS:
    // goback left a pane other than the result list for the category tree.
    void returnedToCategoryTree();

private:
    MainPanes& m_panes;
    AppState& m_state;
    DescriptionBox& m_description;
};

} // namespace scentry
