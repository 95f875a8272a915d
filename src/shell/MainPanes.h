#pragma once

#include "core/ViewKinds.h"

#include <QPixmap>
#include <QWidget>

#include <array>

class QFrame;
class QLabel;
class QNetworkAccessManager;
class QProgressBar;
class QTextEdit;
class QToolBar;
class QTreeWidget;

namespace scentry {

// The buttons of the bar, by their index in WebsterPro2.
namespace BarButton {
inline constexpr int Back = 0;
inline constexpr int Open = 1;
inline constexpr int Fetch = 2;
inline constexpr int Add = 3;
inline constexpr int Grab = 4;
inline constexpr int Send = 5;
inline constexpr int Find = 6;
} // namespace BarButton

class BannerView;
class ClickableLabel;
class KeyedTree;
class PictureButton;
class StatusBarView;
class Twips;

// The main window's client area: the button bar, the panes that take turns under it, the bottom
// panel with the description box and the banner, and the status bar. It owns the controls and
// lays them out; what they do is up to the controllers.
class MainPanes : public QWidget
{
    Q_OBJECT

public:
    static constexpr int ButtonCount = 7;

    explicit MainPanes(QNetworkAccessManager& network, QWidget* parent = nullptr);

    // Lays the controls out for the window's size and the visible pane; nothing while the
    // window is minimised.
    void layoutWindow();
    // The description box opened or closed: its height, its button's picture and tip; lays the
    // window out.
    void slideit(DescSlide slide);

    // The active kind of view, which the layout gives its own places.
    void followView(View view);

    Twips twips() const;
    bool isResultListVisible() const;

    std::array<PictureButton*, ButtonCount> WebsterPro2{};
    QFrame* Frame1;
    QToolBar* Toolbar1;
    QFrame* Frame2;
    QFrame* Frame5;
    ClickableLabel* Picture23;
    ClickableLabel* Picture24;
    KeyedTree* TreeView1;
    KeyedTree* TreeView2;
    KeyedTree* tvTreeview;
    KeyedTree* TreeView3;
    QTreeWidget* lvListView;
    QFrame* Frame3;
    ClickableLabel* Picture1;
    QTextEdit* Text2;
    ClickableLabel* Picture16;
    BannerView* WebsterPro1;
    QWidget* Picture17;
    QProgressBar* ProgressBar1;
    StatusBarView* sbStatusBar;

    // Design sizes in twips that the layout keeps.
    double bannerHeightTwips = 1350;
    double bannerWidthTwips = 6735;
    double descriptionHeightTwips = 375;

Q_SIGNALS:
    // The mouse moved over the window's background.
    void mouseMoved();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    View m_view = View::CategoryTree;
    // The description button's two pictures, closed and opened.
    QPixmap Picture20;
    QPixmap Picture21;

    void createButtonBar();
    void createShortcuts();
    void createPanes();
    void createBottomPanel(QNetworkAccessManager& network);
    void loadPictures();
    void placeBottomPanel(const Twips& twips);
};

} // namespace scentry
