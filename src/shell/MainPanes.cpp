#include "shell/MainPanes.h"

#include "core/WindowLayout.h"
#include "platform/ui/BannerView.h"
#include "platform/ui/ClickableLabel.h"
#include "platform/ui/KeyedTree.h"
#include "platform/ui/PictureButton.h"
#include "platform/ui/Twips.h"
#include "shell/StatusBarView.h"

#include <QFrame>
#include <QHeaderView>
#include <QProgressBar>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeWidget>

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

constexpr double DescriptionButtonWidth = 295;
constexpr double FirstColumnWidth = 3700;
const QColor ButtonFace(0xC0, 0xC0, 0xC0);

QPixmap artwork(const QString& name)
{
    return {u":/artwork/"_s + name + u".png"_s};
}

} // namespace

MainPanes::MainPanes(QNetworkAccessManager& network, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"MainPanes"_s);
    setMouseTracking(true);
    loadPictures();
    createButtonBar();
    createPanes();
    createShortcuts();
    createBottomPanel(network);

    Picture17 = new QWidget(this);
    Picture17->setObjectName(u"Picture17"_s);
    Picture17->setAutoFillBackground(true);
    Picture17->hide();

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(u"ProgressBar1"_s);
    ProgressBar1->setRange(1, 201);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->hide();

    sbStatusBar = new StatusBarView(this);
}

void MainPanes::loadPictures()
{
    Picture20 = artwork(u"picture20"_s);
    Picture21 = artwork(u"picture21"_s);
}

void MainPanes::createButtonBar()
{
    // What the pictures show and do, for screen readers: the buttons have no caption of their own.
    static constexpr std::array<std::pair<QStringView, QStringView>, ButtonCount> Names = {{
        {u"Back", u"Returns to the view shown before"},
        {u"Open", u"Opens the selected site in your web browser"},
        {u"Fetch", u"Searches the directory by words"},
        {u"Add", u"Adds the selected site to a Hot Dogs folder"},
        {u"Grab", u"Adds the page your web browser shows to a Hot Dogs folder"},
        {u"Send", u"Writes an e-mail"},
        {u"Find", u"Runs the search for the words typed"},
    }};
    for (int i = 0; i < ButtonCount; ++i) {
        auto* button = new PictureButton(this);
        button->setObjectName(u"WebsterPro2_%1"_s.arg(i));
        button->setToolTip(QString());
        const auto& [name, description] = Names[static_cast<std::size_t>(i)];
        button->setAccessibleName(name.toString());
        button->setAccessibleDescription(description.toString());
        WebsterPro2[static_cast<std::size_t>(i)] = button;
    }
    // The Find button takes the Open button's place only while the search is shown.
    WebsterPro2[BarButton::Find]->hide();
}

void MainPanes::createShortcuts()
{
    Frame5 = new QFrame(this);
    Frame5->setObjectName(u"Frame5"_s);
    Frame5->setFrameShape(QFrame::NoFrame);
    Picture23 = new ClickableLabel(Frame5);
    Picture23->setObjectName(u"Picture23"_s);
    Picture23->setPixmap(artwork(u"picture23"_s));
    Picture23->setCursor(Qt::PointingHandCursor);
    Picture23->setToolTip(u"Hot Dogs"_s);
    Picture23->setAccessibleDescription(u"Shows your Hot Dogs bookmark folders"_s);
    Picture24 = new ClickableLabel(Frame5);
    Picture24->setObjectName(u"Picture24"_s);
    Picture24->setPixmap(artwork(u"picture24"_s));
    Picture24->setCursor(Qt::PointingHandCursor);
    Picture24->setToolTip(u"Boneyard"_s);
    Picture24->setAccessibleDescription(u"Shows the Boneyard, your history of visits"_s);
}

void MainPanes::createPanes()
{
    Frame1 = new QFrame(this);
    Frame1->setObjectName(u"Frame1"_s);
    Toolbar1 = new QToolBar(Frame1);
    Toolbar1->setObjectName(u"Toolbar1"_s);
    Frame1->hide();

    Frame2 = new QFrame(this);
    Frame2->setObjectName(u"Frame2"_s);
    Frame2->setFrameShape(QFrame::NoFrame);
    // The find panel covers the buttons it lies over.
    Frame2->setAutoFillBackground(true);
    Frame2->hide();

    const auto makeTree = [this](const QString& name) {
        auto* tree = new KeyedTree(this);
        tree->setObjectName(name);
        tree->hide();
        return tree;
    };
    TreeView1 = makeTree(u"TreeView1"_s);
    TreeView2 = makeTree(u"TreeView2"_s);
    tvTreeview = makeTree(u"tvTreeview"_s);
    TreeView3 = makeTree(u"TreeView3"_s);
    QFont categoryFont = TreeView2->font();
    categoryFont.setBold(true);
    categoryFont.setPointSize(10);
    TreeView2->setFont(categoryFont);
    TreeView2->show();

    lvListView = new QTreeWidget(this);
    lvListView->setObjectName(u"lvListView"_s);
    lvListView->setRootIsDecorated(false);
    lvListView->setColumnCount(2);
    lvListView->setHeaderLabels({u"Site Name"_s, u"Description"_s});
    lvListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvListView->hide();
}

void MainPanes::createBottomPanel(QNetworkAccessManager& network)
{
    Frame3 = new QFrame(this);
    Frame3->setObjectName(u"Frame3"_s);
    Frame3->setFrameShape(QFrame::NoFrame);

    Picture1 = new ClickableLabel(Frame3);
    Picture1->setObjectName(u"Picture1"_s);
    Picture1->setPixmap(Picture20);
    Picture1->setToolTip(u"Open description"_s);
    Picture1->setAccessibleDescription(
        u"Opens or closes the box that describes the selected item"_s);
    Picture1->setAlignment(Qt::AlignCenter);

    Text2 = new QTextEdit(Frame3);
    Text2->setObjectName(u"Text2"_s);
    Text2->setReadOnly(true);
    Text2->setAcceptRichText(false);
    QPalette grey = Text2->palette();
    grey.setColor(QPalette::Base, ButtonFace);
    Text2->setPalette(grey);

    Picture16 = new ClickableLabel(Frame3);
    Picture16->setObjectName(u"Picture16"_s);
    Picture16->setPixmap(artwork(u"picture16"_s));
    Picture16->setToolTip(u"Save description"_s);
    Picture16->setAccessibleDescription(u"Saves the comment typed for this Hot Dog"_s);
    Picture16->setAlignment(Qt::AlignCenter);
    Picture16->hide();

    WebsterPro1 = new BannerView(network, Frame3);
    WebsterPro1->setObjectName(u"WebsterPro1"_s);
}

Twips MainPanes::twips() const
{
    return Twips::forScreen(screen());
}

void MainPanes::followView(View view)
{
    m_view = view;
}

bool MainPanes::isResultListVisible() const
{
    return lvListView->isVisibleTo(this);
}

void MainPanes::slideit(DescSlide slide)
{
    const bool opened = slide == DescSlide::Open;
    descriptionHeightTwips = opened ? 1050 : 200;
    Picture1->setPixmap(opened ? Picture21 : Picture20);
    Picture1->setToolTip(opened ? u"Close description"_s : u"Open description"_s);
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
    const int statusHeight = sbStatusBar->sizeHint().height();

    LayoutInput in;
    in.scaleWidth = t.fromPixelsX(width());
    in.scaleHeight = t.fromPixelsY(height());
    in.outerWidth = t.fromPixelsX(top ? top->frameGeometry().width() : width());
    in.buttonBarHeight = t.fromPixelsY(WebsterPro2[BarButton::Back]->height());
    in.descriptionHeight = descriptionHeightTwips;
    in.bannerHeight = bannerHeightTwips;
    in.bannerWidth = bannerWidthTwips;
    in.statusBarHeight = t.fromPixelsY(statusHeight);
    in.toolbarStripHeight = t.fromPixelsY(Frame1->height());
    in.descriptionButtonWidth = DescriptionButtonWidth;
    in.firstColumnWidth = FirstColumnWidth;
    in.currentView = m_view;
    in.resultListVisible = isResultListVisible();
    in.categoryTreeVisible = TreeView2->isVisibleTo(this);
    in.siteTreeVisible = tvTreeview->isVisibleTo(this);
    in.employerTreeVisible = TreeView3->isVisibleTo(this);
    const LayoutResult out = scentry::layoutWindow(in);

    const auto place = [&t](QWidget* widget, const QRectF& twipsRect) {
        widget->setGeometry(
            t.toPixels(twipsRect.x(), twipsRect.y(), twipsRect.width(), twipsRect.height()));
    };
    place(Frame3, out.bottomPanel);
    place(Picture1, out.descriptionButton);
    place(Text2, out.description);
    place(WebsterPro1, out.banner);
    Frame1->resize(t.toPixelsX(out.paneWidth), Frame1->height());
    Toolbar1->resize(Frame1->size());
    Frame5->setVisible(out.shortcutsVisible);
    if (out.resultList) {
        place(lvListView, *out.resultList);
        lvListView->setColumnWidth(0, t.toPixelsX(FirstColumnWidth));
        lvListView->setColumnWidth(1, t.toPixelsX(*out.descriptionColumnWidth));
    }
    for (auto [tree, rect] : {std::pair{static_cast<QWidget*>(TreeView1), out.personalTree},
                              std::pair{static_cast<QWidget*>(TreeView2), out.categoryTree},
                              std::pair{static_cast<QWidget*>(tvTreeview), out.siteTree},
                              std::pair{static_cast<QWidget*>(TreeView3), out.employerTree}}) {
        if (rect)
            place(tree, *rect);
        else
            tree->resize(t.toPixelsX(out.paneWidth), tree->height());
    }
    // The status bar, or the progress bar in its place, along the bottom edge.
    const QRect bottom(0, height() - statusHeight, width(), statusHeight);
    sbStatusBar->setGeometry(bottom);
    ProgressBar1->setGeometry(bottom);
}

} // namespace scentry
