/*
 * Handles what the picture buttons do under the mouse: it swaps their normal and hover pictures,
 * shows them pressed, and turns a press into a view change or a signal for others to act on. A
 * press runs through onMouseDown, which performs Back and Open itself and passes the rest to
 * announcePress, Add only after checkAdd agrees. Hover pictures stay off until
 * preloadHoverPictures has set the start phase. From then on hoverShown records which buttons show
 * one, and the shared hoverActive flag tells the clean-up methods whether there may be anything to
 * restore.
 */
#include "app/ButtonBar.h"

#include "core/AppState.h"
#include "core/ErrorLog.h"
#include "core/Failure.h"
#include "directory/Records.h"
#include "personal/ui/PersonalTreeController.h"
#include "platform/Prompts.h"
#include "platform/ui/PictureButton.h"
#include "shell/BarButtons.h"
#include "shell/DescriptionBox.h"
#include "shell/Panes.h"
#include "shell/StatusBarView.h"
#include "shell/ViewIntents.h"
#include "shell/ViewStateController.h"

#include <QCoreApplication>
#include <QCursor>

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

} // namespace

ButtonBar::ButtonBar(Panes& panes, const Services& services, ViewStateController& views,
                     DescriptionBox& description, QObject* parent)
    : QObject(parent)
    , m_panes(panes)
    , m_services(services)
    , m_views(views)
    , m_description(description)
{
    for (int i = 0; i < ButtonCount; ++i)
        connectButton(i);
}

void ButtonBar::connectButton(int index)
{
    PictureButton* button = m_panes.buttonBar().button(index);
    connect(button, &PictureButton::mouseDown, this, [this, index] { onMouseDown(index); });
    connect(button, &PictureButton::mouseMove, this,
            [this, index](int, int, int x, int y) { onMouseMove(index, x, y); });
    // The button itself is the context object here, since releasing the pressed look needs nothing
    // from the bar.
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
    // The index completes the file name: "over" with 3 gives over3.gif.
    return m_services.state.paths().gifAddress(name + QString::number(index) + u".gif"_s);
}

void ButtonBar::restoreOnMouseMove()
{
    if (m_services.state.buttons.hoverActive)
        checkbuttons();
}

void ButtonBar::loadNormalPictures()
{
    // Find is left out here; preloadHoverPictures loads its normal picture.
    for (const int i : {1, 0, 2, 3, 4, 5})
        m_panes.buttonBar().button(i)->load(picture(u"button"_s, i), PictureButton::ShowNow, 1);
}

void ButtonBar::showNormal(int index)
{
    m_panes.buttonBar().button(index)->load(picture(u"button"_s, index), PictureButton::ShowNow, 1);
}

void ButtonBar::releaseAdd()
{
    showNormal(Add);
    m_panes.buttonBar().button(Add)->setPressed(0);
}

// Reloads just the buttons marked in hoverShown, then drops the shared flag so that the mouse and
// timer clean-ups return early until the next hover.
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
        m_panes.buttonBar().button(i)->load(picture(u"over"_s, i), PictureButton::FetchOnly, 1);
    m_panes.buttonBar().button(Find)->load(picture(u"button"_s, Find), PictureButton::ShowNow, 1);
    m_panes.buttonBar().button(Find)->load(picture(u"over"_s, Find), PictureButton::FetchOnly, 1);
    // Set last, because onMouseMove ignores the mouse until this phase and would otherwise ask for
    // hover pictures not yet requested.
    m_services.state.buttons.startPhase = StartPhase::HoverPicturesLoaded;
}

void ButtonBar::restoreWhenCursorLeft(const QWidget* window)
{
    if (!m_services.state.buttons.hoverActive)
        return;
    // Both positions are screen coordinates when the window is top-level: with its left edge at
    // 100, a cursor at 90 has left it.
    const QPoint cursor = QCursor::pos();
    if (window->x() > cursor.x() || window->y() > cursor.y())
        checkbuttons();
}

void ButtonBar::onMouseMove(int index, int x, int y)
{
    if (m_services.state.buttons.startPhase != StartPhase::HoverPicturesLoaded)
        return;
    PictureButton* button = m_panes.buttonBar().button(index);
    // A reference into hoverShown, so the assignments below update the bar's record.
    qint16& shown = hoverShown[static_cast<std::size_t>(index)];
    if (button->hitTest(x, y) & PictureButton::OnPictureMask) {
        // Mouse moves arrive in quick succession; the picture is loaded once on entering and not
        // again for each move.
        if (shown == 1)
            return;
        button->load(picture(u"over"_s, index), PictureButton::ShowNow, 1);
        shown = 1;
        m_services.state.buttons.hoverActive = true;
        return;
    }
    // Off the picture but still on the button. hoverActive stays set, as another button may still
    // show its hover picture; checkbuttons clears it.
    button->load(picture(u"button"_s, index), PictureButton::ShowNow, 1);
    shown = 0;
}

// The pressed look and the clearing of the description come first for every button. Back, and Add
// when checkAdd says StopWithoutLayout, return without laying out the window; the other paths end
// in layoutWindow.
void ButtonBar::onMouseDown(int index)
{
    PictureButton* button = m_panes.buttonBar().button(index);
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
        // With AddCheck::Go, Add is handled like the plain buttons: normal picture, then its
        // signal.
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
        m_panes.buttonBar().button(Grab)->setPressed(0);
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

// Tests run in order and the first that fails shows its message: the Hot Dogs view, then a
// selected key that names no bookmark, then the category tree. Every refusal also releases the
// button.
ButtonBar::AddCheck ButtonBar::checkAdd()
{
    PictureButton* button = m_panes.buttonBar().button(Add);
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
    // Lets pending events, such as the repaint of the button, run before the view changes.
    QCoreApplication::processEvents();
    m_views.back();
}

void ButtonBar::mustSelectBookmark(int index, const QString& message)
{
    m_services.prompts.message(message);
    m_panes.buttonBar().button(index)->setPressed(0);
}

void ButtonBar::open()
{
    // Null when no shown view takes intents; the press then does nothing more here.
    ViewIntents* view = m_views.shownIntents();
    if (!view)
        return;
    showNormal(Open);
    QCoreApplication::processEvents();
    // openSelection reports false when it had nothing to open, which is answered with the message
    // and a released button.
    if (!view->openSelection())
        mustSelectBookmark(Open, u"Please select a bookmark"_s);
}

void ButtonBar::onBeforeNavigate(int index, Navigation* navigation)
{
    // Local file addresses are passed over, so only another kind of address arriving on Add counts
    // as a dropped link. onLoadStatus picks up the flag once that address has loaded.
    if (index != Add || navigation->address.startsWith(u"file:///"))
        return;
    linkDropped = true;
    QCoreApplication::processEvents();
}

void ButtonBar::onLoadStatus(const QString& address, int status)
{
    constexpr int Complete = 4;
    // Every button reports its loads here, ordinary pictures included; linkDropped singles out the
    // time after a drop.
    if (status != Complete || !linkDropped)
        return;
    const QString title = m_services.prompts.input(u"URL does not have a title"_s);
    if (title.isEmpty())
        return;
    // Cleared before the signal, so a load completing while the receivers run does not ask for a
    // title again.
    linkDropped = false;
    Q_EMIT linkDroppedOnAdd(address, title);
}

} // namespace scentry
