#pragma once

class QProgressBar;
class QWidget;

namespace scentry {

class BarButtons;
class BottomPanel;
class CategoryTreePane;
class PersonalTreePane;
class ResultListPane;
class SiteTreesPane;
class StatusBarView;
class Twips;

// The main window's panes as the controllers see them: each pane a class of its own, and the
// layout asked to follow a change. Which pane shows is not theirs to decide: the view-state
// owner does that.
class Panes
{
public:
    virtual ~Panes() = default;

    virtual BarButtons& buttonBar() = 0;
    virtual CategoryTreePane& categoryTree() = 0;
    virtual SiteTreesPane& siteTrees() = 0;
    virtual PersonalTreePane& personalTree() = 0;
    virtual ResultListPane& resultList() = 0;
    virtual BottomPanel& bottomPanel() = 0;
    virtual StatusBarView* statusBar() const = 0;
    // Stands in the status bar's place while a long read runs.
    virtual QProgressBar* progressBar() const = 0;
    // The widget the panes lie on, whose size the layout follows.
    virtual QWidget* clientArea() = 0;

    // Lays the panes out again after their content or the button bar changed.
    virtual void layoutWindow() = 0;
    virtual Twips twips() const = 0;

protected:
    Panes() = default;
    Panes(const Panes&) = default;
    Panes& operator=(const Panes&) = default;
};

} // namespace scentry
