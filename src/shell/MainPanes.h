#pragma once

#include "core/ViewKinds.h"
#include "shell/BarButtons.h"
#include "shell/BottomPanel.h"
#include "shell/CategoryTreePane.h"
#include "shell/Panes.h"
#include "shell/PersonalTreePane.h"
#include "shell/ResultListPane.h"
#include "shell/SiteTreesPane.h"

#include <QWidget>

class QNetworkAccessManager;

namespace scentry {

// The main window's client area: the button bar, the panes that take turns under it, the bottom
// panel with the description box and the banner, and the status bar. It makes the panes and
// lays them out; what they do is up to the controllers.
class MainPanes : public QWidget, public Panes
{
    Q_OBJECT

public:
    explicit MainPanes(QNetworkAccessManager& network, QWidget* parent = nullptr);

    BarButtons& buttonBar() override { return m_buttonBar; }
    CategoryTreePane& categoryTree() override { return m_categoryTree; }
    SiteTreesPane& siteTrees() override { return m_siteTrees; }
    PersonalTreePane& personalTree() override { return m_personalTree; }
    ResultListPane& resultList() override { return m_resultList; }
    BottomPanel& bottomPanel() override { return m_bottomPanel; }
    StatusBarView* statusBar() const override { return m_statusBar; }
    QProgressBar* progressBar() const override { return m_progressBar; }
    QWidget* clientArea() override { return this; }

    // Lays the controls out for the window's size and the visible pane; nothing while the
    // window is minimised.
    void layoutWindow() override;
    Twips twips() const override;

    // Sizes the window and places the buttons, the shortcuts and the banner for the screen's
    // kind.
    void placeButtonBar(QWidget* window);
    // The description box opened or closed: its height, its button's picture and tip; lays the
    // window out.
    void slideit(DescSlide slide);
    // The active kind of view, which the layout gives its own places.
    void followView(View view);

    bool isResultListVisible() const;

Q_SIGNALS:
    // The mouse moved over the window's background.
    void mouseMoved();
    // The mouse moved over a tree or a shortcut, so off the button bar.
    void mouseMovedOverPanes();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void forwardMouseMoves();

    BarButtons m_buttonBar;
    PersonalTreePane m_personalTree;
    ResultListPane m_resultList;
    CategoryTreePane m_categoryTree;
    SiteTreesPane m_siteTrees;
    BottomPanel m_bottomPanel;
    QProgressBar* m_progressBar;
    StatusBarView* m_statusBar;
    View m_view = View::CategoryTree;

    // Design sizes in twips that the layout keeps.
    double m_bannerHeightTwips = 1350;
    double m_bannerWidthTwips = 6735;
    double m_descriptionHeightTwips = 375;
};

} // namespace scentry
