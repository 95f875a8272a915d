#pragma once

class QFrame;
class QWidget;

namespace scentry {

class ClickableLabel;
class KeyedTree;

// The directory's categories, the pane the window opens on, with the shortcuts to the Hot Dogs
// and the Boneyard right of the button bar and the cover that hides the tree while it is
// switched back in behind the result list.
class CategoryTreePane
{
public:
    explicit CategoryTreePane(QWidget* host);
    CategoryTreePane(const CategoryTreePane&) = delete;
    CategoryTreePane& operator=(const CategoryTreePane&) = delete;

    KeyedTree* tree() const { return m_tree; }
    ClickableLabel* hotDogsShortcut() const { return m_hotDogsShortcut; }
    ClickableLabel* boneyardShortcut() const { return m_boneyardShortcut; }
    QFrame* shortcuts() const { return m_shortcuts; }
    QWidget* cover() const { return m_cover; }

private:
    KeyedTree* m_tree;
    QFrame* m_shortcuts;
    ClickableLabel* m_hotDogsShortcut;
    ClickableLabel* m_boneyardShortcut;
    QWidget* m_cover;
};

} // namespace scentry
