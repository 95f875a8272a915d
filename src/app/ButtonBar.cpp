#include "app/ButtonBar.h"

#include "core/AppState.h"
#include "core/ErrorLog.h"
#include "core/Failure.h"
#include "directory/Records.h"
#include "personal/ui/PersonalTreeController.h"
#include "platform/Prompts.h"
#include "platform/ui/BannerView.h"
#include "platform/ui/ClickableLabel.h"
#include "platform/ui/KeyedTree.h"
#include "platform/ui/PictureButton.h"
#include "platform/ui/Twips.h"
#include "shell/DescriptionBox.h"
#include "shell/MainPanes.h"
#include "shell/StatusBarView.h"
#include "shell/ViewIntents.h"
#include "shell/ViewStateController.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFrame>
#include <QTextEdit>
#include <QTreeWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

using BarButton::Add;
using BarButton::Back;
using BarButton::Fetch;
using BarButton::Find;
using BarButton::Grab;
using BarButton::Open;
using BarButton::Send;

// The geometry of the bar, in twips, by screen kind.
struct BarGeometry
{
    double windowWidth;
    double windowHeight;
    double buttonWidth;
    double buttonHeight;
    double bannerWidthChange;
    double bannerHeight;
};

constexpr BarGeometry StandardScreen{7325, 9500, 1095, 900, 450, 1200};
// The width of the Hot Dogs and Boneyard shortcuts' frame, in twips.
constexpr double ShortcutsWidth = 855;
constexpr BarGeometry OtherScreen{5835, 8500, 950, 725, -1000, 1350};

} // namespace

ButtonBar::ButtonBar(MainPanes& panes, const Services& services, ViewStateController& views,
                     DescriptionBox& description, QObject* parent)
    : QObject(parent)
    , m_panes(panes)
    , m_services(services)
    , m_views(views)
    , m_description(description)
{
    for (int i = 0; i < ButtonCount; ++i)
        connectButton(i);
    // Leaving the bar means crossing one of these: the hover pictures go back there.
    const auto restoreOnMove = [this] {
        if (m_services.state.buttons.hoverActive)
            checkbuttons();
    };
    for (KeyedTree* tree :
         {m_panes.TreeView1, m_panes.TreeView2, m_panes.TreeView3, m_panes.tvTreeview})
        connect(tree, &KeyedTree::mouseMoved, this, restoreOnMove);
    connect(m_panes.Picture23, &ClickableLabel::mouseMoved, this, restoreOnMove);
    connect(m_panes.Picture24, &ClickableLabel::mouseMoved, this, restoreOnMove);
}

void ButtonBar::connectButton(int index)
{
    PictureButton* button = m_panes.WebsterPro2[static_cast<std::size_t>(index)];
    connect(button, &PictureButton::mouseDown, this, [this, index] { onMouseDown(index); });
    connect(button, &PictureButton::mouseMove, this,
            [this, index](int, int, int x, int y) { onMouseMove(index, x, y); });
    connect(button, &PictureButton::mouseUp, button, [button] { button->setPressed(0); });
    connect(button, &PictureButton::focusLost, button, [button] { button->setPressed(0); });
    connect(button, &PictureButton::codeEvent, button, [](qint16* code) {
        if (*code == 70)
            *code = 17;
    });
    connect(button, &PictureButton::beforeNavigate, this,
            [this, index](Navigation* navigation) { onBeforeNavigate(index, navigation); });
    connect(button, &PictureButton::loadStatus, this, &ButtonBar::onLoadStatus);
}

QString ButtonBar::picture(const QString& name, int index) const
{
    return m_services.state.paths().gifAddress(name + QString::number(index) + u".gif"_s);
}

void ButtonBar::setupbuttons(QWidget* window)
{
    runGuarded(m_services.log, u"setupbuttons", [this, window] {
        const Twips twips = m_panes.twips();
        const BarGeometry& bar = twips.isStandardScreen() ? StandardScreen : OtherScreen;
        const double w = bar.buttonWidth;
        // The shortcuts' pictures stand right of the sixth button: the window is at least wide
        // enough to show them whole.
        const double shortcutsRight = 6 * w + ShortcutsWidth;
        window->resize(twips.toPixels(std::max(bar.windowWidth, shortcutsRight), bar.windowHeight));
        const std::array<double, ButtonCount> lefts = {0, w, 2 * w, 3 * w, 4 * w, 5 * w, w};
        for (int i = 0; i < ButtonCount; ++i)
            m_panes.WebsterPro2[static_cast<std::size_t>(i)]->setGeometry(
                twips.toPixels(lefts[static_cast<std::size_t>(i)], 0, w, bar.buttonHeight));
        m_panes.bannerWidthTwips += bar.bannerWidthChange;
        m_panes.bannerHeightTwips = bar.bannerHeight;
        m_panes.Frame5->setGeometry(twips.toPixels(6 * w, 55, ShortcutsWidth, 775));
        if (!twips.isStandardScreen())
            m_panes.Frame2->move(twips.toPixelsX(2 * w), 0);
        m_panes.Frame1->setGeometry(0, twips.toPixelsY(bar.buttonHeight), m_panes.width(),
                                    twips.toPixelsY(450));
        m_panes.Picture23->setGeometry(twips.toPixels(0, 0, 855, 495));
        m_panes.Picture24->setGeometry(twips.toPixels(120, 400, 615, 375));
        m_panes.WebsterPro1->setClientTag(u"SCapp200ad"_s);
        m_panes.WebsterPro1->setFixedView(true);
        m_panes.layoutWindow();
    });
}

void ButtonBar::loadNormalPictures()
{
    for (const int i : {1, 0, 2, 3, 4, 5})
        m_panes.WebsterPro2[static_cast<std::size_t>(i)]->load(picture(u"button"_s, i),
                                                               PictureButton::ShowNow, 1);
}

void ButtonBar::showNormal(int index)
{
    m_panes.WebsterPro2[static_cast<std::size_t>(index)]->load(picture(u"button"_s, index),
                                                               PictureButton::ShowNow, 1);
}

void ButtonBar::releaseAdd()
{
    showNormal(Add);
    m_panes.WebsterPro2[Add]->setPressed(0);
}

void ButtonBar::checkbuttons()
{
    for (int i = 0; i < ButtonCount; ++i) {
        if (hoverShown[static_cast<std::size_t>(i)] == 1) {
            showNormal(i);
            hoverShown[static_cast<std::size_t>(i)] = 0;
        }
    }
    m_services.state.buttons.hoverActive = false;
}

void ButtonBar::preloadHoverPictures()
{
    for (int i = 0; i <= 5; ++i)
        m_panes.WebsterPro2[static_cast<std::size_t>(i)]->load(picture(u"over"_s, i),
                                                               PictureButton::FetchOnly, 1);
    m_panes.WebsterPro2[Find]->load(picture(u"button"_s, Find), PictureButton::ShowNow, 1);
    m_panes.WebsterPro2[Find]->load(picture(u"over"_s, Find), PictureButton::FetchOnly, 1);
    m_services.state.buttons.startPhase = StartPhase::HoverPicturesLoaded;
}

void ButtonBar::restoreWhenCursorLeft(const QWidget* window)
{
    if (!m_services.state.buttons.hoverActive)
        return;
    const QPoint cursor = QCursor::pos();
    if (window->x() > cursor.x() || window->y() > cursor.y())
        checkbuttons();
}

void ButtonBar::onMouseMove(int index, int x, int y)
{
    if (m_services.state.buttons.startPhase != StartPhase::HoverPicturesLoaded)
        return;
    PictureButton* button = m_panes.WebsterPro2[static_cast<std::size_t>(index)];
    qint16& shown = hoverShown[static_cast<std::size_t>(index)];
    if (button->hitTest(x, y) & PictureButton::OnPictureMask) {
        if (shown == 1)
            return;
        button->load(picture(u"over"_s, index), PictureButton::ShowNow, 1);
        shown = 1;
        m_services.state.buttons.hoverActive = true;
        return;
    }
    button->load(picture(u"button"_s, index), PictureButton::ShowNow, 1);
    shown = 0;
}

void ButtonBar::onMouseDown(int index)
{
    PictureButton* button = m_panes.WebsterPro2[static_cast<std::size_t>(index)];
    button->setPressed(1);
    m_description.clearToButtonFace();
    m_description.closetext2();
    switch (index) {
    case Back:
        back();
        return;
    case Open:
        open();
        break;
    case Add: {
        const AddCheck check = checkAdd();
        if (check == AddCheck::StopWithoutLayout)
            return;
        if (check == AddCheck::Stop)
            break;
        [[fallthrough]];
    }
    default:
        showNormal(index);
        announcePress(index);
        break;
    }
    m_panes.layoutWindow();
}

void ButtonBar::announcePress(int index)
{
    switch (index) {
    case Fetch:
        Q_EMIT fetchPressed();
        break;
    case Add:
        Q_EMIT addPressed();
        break;
    case Grab:
        // The grab's menu is modal: when the signal returns, the grab is over.
        Q_EMIT grabPressed();
        m_panes.WebsterPro2[Grab]->setPressed(0);
        showNormal(Grab);
        break;
    case Send:
        Q_EMIT sendPressed();
        break;
    case Find:
        Q_EMIT findPressed();
        break;
    default:
        break;
    }
}

ButtonBar::AddCheck ButtonBar::checkAdd()
{
    PictureButton* button = m_panes.WebsterPro2[Add];
    if (m_views.currentView() == View::HotDogs) {
        m_services.prompts.message(u"To add to Hot Dogs you\rmust be in the Jobs Folders,\r"
                                   u"Bone Yard, or Find 'Em"_s);
        button->setPressed(0);
        return AddCheck::Stop;
    }
    const QString& key = m_services.state.siteViews.lastNodeKey;
    if (EntryKey::isCategoryOrFolder(key) || PersonalTreeController::namesNoBookmark(key)) {
        mustSelectBookmark(Add, u"Please select a bookmark"_s);
        return AddCheck::Stop;
    }
    QCoreApplication::processEvents();
    if (m_views.showsCategoryTree()) {
        mustSelectBookmark(Add, u"Please select a bookmark."_s);
        showNormal(Add);
        return AddCheck::StopWithoutLayout;
    }
    return AddCheck::Go;
}

void ButtonBar::back()
{
    showNormal(Back);
    QCoreApplication::processEvents();
    m_views.back();
}

void ButtonBar::mustSelectBookmark(int index, const QString& message)
{
    m_services.prompts.message(message);
    m_panes.WebsterPro2[static_cast<std::size_t>(index)]->setPressed(0);
}

void ButtonBar::open()
{
    ViewIntents* view = m_views.shownIntents();
    if (!view)
        return;
    showNormal(Open);
    QCoreApplication::processEvents();
    if (!view->openSelection())
        mustSelectBookmark(Open, u"Please select a bookmark"_s);
}

void ButtonBar::onBeforeNavigate(int index, Navigation* navigation)
{
    if (index != Add || navigation->address.startsWith(u"file:///"))
        return;
    linkDropped = true;
    QCoreApplication::processEvents();
}

void ButtonBar::onLoadStatus(const QString& address, int status)
{
    constexpr int Complete = 4;
    if (status != Complete || !linkDropped)
        return;
    const QString title = m_services.prompts.input(u"URL does not have a title"_s);
    if (title.isEmpty())
        return;
    linkDropped = false;
    Q_EMIT linkDroppedOnAdd(address, title);
}

} // namespace scentry
