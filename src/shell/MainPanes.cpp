/*
 * Creates the panes and keeps them arranged, working in twips and converting to pixels when a
 * widget is placed. A resize, slideit() and placeButtonBar() all end in layoutWindow(), which
 * gathers sizes and visibility into a LayoutInput, has the free function of the same name compute
 * the rectangles, and applies them. followView() only stores the view, so it takes effect at the
 * next layout. Code that shows or hides a pane has to ask for a layout afterwards.
 */
#include "shell/MainPanes.h"

#include "core/WindowLayout.h"
#include "platform/ui/BannerView.h"
#include "platform/ui/ClickableLabel.h"
#include "platform/ui/KeyedTree.h"
#include "platform/ui/PictureButton.h"
#include "platform/ui/Twips.h"
#include "shell/StatusBarView.h"

#include <QFrame>
#include <QProgressBar>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeWidget>

#include <algorithm>
#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

constexpr double DescriptionButtonWidth = 295;
constexpr double FirstColumnWidth = 3700;

// The geometry of the button bar, in twips, by screen kind.
struct BarGeometry
{
    double windowWidth;
    double windowHeight;
    double buttonWidth;
    double buttonHeight;
    // Added to the current banner width, whereas bannerHeight replaces the current height.
    double bannerWidthChange;
    double bannerHeight;
};

constexpr BarGeometry StandardScreen{7325, 9500, 1095, 900, 450, 1200};
constexpr BarGeometry OtherScreen{5835, 8500, 950, 725, -1000, 1350};
// The width of the Hot Dogs and Boneyard shortcuts' frame, in twips.
constexpr double ShortcutsWidth = 855;

} // namespace

MainPanes::MainPanes(QNetworkAccessManager& network, QWidget* parent)
    : QWidget(parent)
    , m_buttonBar(this)
    , m_personalTree(this)
    , m_resultList(this)
    , m_categoryTree(this)
    , m_siteTrees(this)
    , m_bottomPanel(network, this)
    , m_progressBar(new QProgressBar(this))
    , m_statusBar(new StatusBarView(this))
{
    setObjectName(u"MainPanes"_s);
    // Without tracking, Qt sends move events only while a mouse button is held, and mouseMoved()
    // would not fire for plain movement.
    setMouseTracking(true);
    m_progressBar->setObjectName(u"ProgressBar1"_s);
    m_progressBar->setRange(1, 201);
    m_progressBar->setTextVisible(false);
    m_progressBar->hide();
    forwardMouseMoves();
}

// Moves over a child widget go to that child and not to mouseMoveEvent() here, so the signals of
// the trees and shortcuts are passed on as one.
void MainPanes::forwardMouseMoves()
{
    for (KeyedTree* tree : {m_personalTree.tree(), m_categoryTree.tree(), m_siteTrees.siteTree(),
                            m_siteTrees.employerTree()})
        connect(tree, &KeyedTree::mouseMoved, this, &MainPanes::mouseMovedOverPanes);
    for (ClickableLabel* shortcut :
         {m_categoryTree.hotDogsShortcut(), m_categoryTree.boneyardShortcut()})
        connect(shortcut, &ClickableLabel::mouseMoved, this, &MainPanes::mouseMovedOverPanes);
}

Twips MainPanes::twips() const
{
    // Worked out anew on each call, so after a move to another screen the next layout uses that
    // screen's scale.
    return Twips::forScreen(screen());
}

void MainPanes::placeButtonBar(QWidget* window)
{
    const Twips twips = this->twips();
    const BarGeometry& bar = twips.isStandardScreen() ? StandardScreen : OtherScreen;
    const double w = bar.buttonWidth;
    // The shortcuts' pictures stand right of the sixth button: the window is at least wide
    // enough to show them whole.
    const double shortcutsRight = 6 * w + ShortcutsWidth;
    // The shortcuts decide the width on both kinds of screen: 6 * 1095 + 855 = 7425 against 7325
    // on the standard one, and 6 * 950 + 855 = 6555 against 5835 on the other.
    window->resize(twips.toPixels(std::max(bar.windowWidth, shortcutsRight), bar.windowHeight));
    // The last entry repeats the second, so Find lies exactly over Open. On a standard screen both
    // start at 1095 twips.
    const std::array<double, BarButtons::Count> lefts = {0, w, 2 * w, 3 * w, 4 * w, 5 * w, w};
    for (int i = 0; i < BarButtons::Count; ++i)
        m_buttonBar.button(i)->setGeometry(
            twips.toPixels(lefts.at(static_cast<std::size_t>(i)), 0, w, bar.buttonHeight));
    // This adds up, so call the method once per window: the first call turns 6735 into 7185 on a
    // standard screen or 5735 on the other, and a second would shift it again.
    m_bannerWidthTwips += bar.bannerWidthChange;
    m_bannerHeightTwips = bar.bannerHeight;
    m_categoryTree.shortcuts()->setGeometry(twips.toPixels(6 * w, 55, ShortcutsWidth, 775));
    if (!twips.isStandardScreen())
        m_resultList.findPanel()->move(twips.toPixelsX(2 * w), 0);
    m_personalTree.iconBarStrip()->setGeometry(0, twips.toPixelsY(bar.buttonHeight), width(),
                                               twips.toPixelsY(450));
    m_categoryTree.hotDogsShortcut()->setGeometry(twips.toPixels(0, 0, 855, 495));
    // Inside the frame of 855 by 775 twips, this shortcut is centred with 120 on each side, and
    // 400 + 375 reaches the bottom edge.
    m_categoryTree.boneyardShortcut()->setGeometry(twips.toPixels(120, 400, 615, 375));
    // Needed last, because the layout reads the button and strip heights set above; a layout
    // caused by resize() may have run with the old ones.
    layoutWindow();
}

void MainPanes::followView(View view)
{
    m_view = view;
}

bool MainPanes::isResultListVisible() const
{
    // Asks whether the list would show if this widget did, so the answer is right even before the
    // window itself is shown.
    return m_resultList.list()->isVisibleTo(this);
}

void MainPanes::slideit(DescSlide slide)
{
    const bool opened = slide == DescSlide::Open;
    m_descriptionHeightTwips = opened ? 1050 : 200;
    m_bottomPanel.showDescriptionOpened(opened);
    layoutWindow();
}

void MainPanes::mouseMoveEvent(QMouseEvent* event)
{
    Q_EMIT mouseMoved();
    QWidget::mouseMoveEvent(event);
}

void MainPanes::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutWindow();
}

void MainPanes::layoutWindow()
{
    const QWidget* top = window();
    if (top && top->isMinimized())
        return;
    const Twips t = twips();
    // Taken from the size hint because the bar gets its geometry only at the end of this method.
    const int statusHeight = m_statusBar->sizeHint().height();
    QFrame* iconBarStrip = m_personalTree.iconBarStrip();
    QTreeWidget* list = m_resultList.list();

    LayoutInput in;
    in.scaleWidth = t.fromPixelsX(width());
    in.scaleHeight = t.fromPixelsY(height());
    in.outerWidth = t.fromPixelsX(top ? top->frameGeometry().width() : width());
    in.buttonBarHeight = t.fromPixelsY(m_buttonBar.button(BarButton::Back)->height());
    in.descriptionHeight = m_descriptionHeightTwips;
    in.bannerHeight = m_bannerHeightTwips;
    in.bannerWidth = m_bannerWidthTwips;
    in.statusBarHeight = t.fromPixelsY(statusHeight);
    in.toolbarStripHeight = t.fromPixelsY(iconBarStrip->height());
    in.descriptionButtonWidth = DescriptionButtonWidth;
    in.firstColumnWidth = FirstColumnWidth;
    in.currentView = m_view;
    in.resultListVisible = isResultListVisible();
    in.categoryTreeVisible = m_categoryTree.tree()->isVisibleTo(this);
    in.siteTreeVisible = m_siteTrees.siteTree()->isVisibleTo(this);
    in.employerTreeVisible = m_siteTrees.employerTree()->isVisibleTo(this);
    // The qualifier is needed: the plain name would find this member function, which takes no
    // argument.
    const LayoutResult out = scentry::layoutWindow(in);

    const auto place = [&t](QWidget* widget, const QRectF& twipsRect) {
        widget->setGeometry(
            t.toPixels(twipsRect.x(), twipsRect.y(), twipsRect.width(), twipsRect.height()));
    };
    place(m_bottomPanel.frame(), out.bottomPanel);
    place(m_bottomPanel.descriptionButton(), out.descriptionButton);
    place(m_bottomPanel.description(), out.description);
    place(m_bottomPanel.banner(), out.banner);
    // Only the width follows the window. The height goes into the layout as toolbarStripHeight, so
    // it must stay as placeButtonBar() set it.
    iconBarStrip->resize(t.toPixelsX(out.paneWidth), iconBarStrip->height());
    m_personalTree.iconBar()->resize(iconBarStrip->size());
    m_categoryTree.shortcuts()->setVisible(out.shortcutsVisible);
    // The column width is read without a check of its own, so the layout must supply it whenever
    // it supplies the list's rectangle.
    if (out.resultList) {
        place(list, *out.resultList);
        list->setColumnWidth(0, t.toPixelsX(FirstColumnWidth));
        list->setColumnWidth(1, t.toPixelsX(*out.descriptionColumnWidth));
    }
    for (auto [tree, rect] : {std::pair{m_personalTree.tree(), out.personalTree},
                              std::pair{m_categoryTree.tree(), out.categoryTree},
                              std::pair{m_siteTrees.siteTree(), out.siteTree},
                              std::pair{m_siteTrees.employerTree(), out.employerTree}}) {
        // A tree without a rectangle keeps its position and height and only takes the new pane
        // width.
        if (rect)
            place(tree, *rect);
        else
            tree->resize(t.toPixelsX(out.paneWidth), tree->height());
    }
    // The status bar, or the progress bar in its place, along the bottom edge.
    const QRect bottom(0, height() - statusHeight, width(), statusHeight);
    // Both bars get the same rectangle, so swapping them needs no new layout.
    m_statusBar->setGeometry(bottom);
    m_progressBar->setGeometry(bottom);
}

} // namespace scentry
