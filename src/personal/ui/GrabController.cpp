/*
 * Puts a page's title and address into the shared grab state and offers them in the adding menu,
 * which blocks until it closes. The order is fixed: the state is filled, showgrabmenu runs the
 * menu, addgrabbedhot files the page from that same state, and endGrab clears the title and the
 * flag. A page comes either from the titles of the open windows or from a dropped link. An empty
 * title means there is nothing to offer.
 */
#include "personal/ui/GrabController.h"

#include "core/AppState.h"
#include "core/Failure.h"
#include "personal/BrowserGrab.h"
#include "personal/HotDogAdder.h"
#include "personal/HotDogStore.h"
#include "personal/ui/AdditionReport.h"
#include "personal/ui/HotDogsController.h"
#include "personal/ui/MenuEntryList.h"
#include "personal/ui/PopupMenus.h"
#include "platform/Prompts.h"
#include "platform/WindowList.h"
#include "platform/ui/KeyedTree.h"
#include "shell/BottomPanel.h"
#include "shell/Panes.h"
#include "shell/StatusBarView.h"
#include "shell/ViewStateController.h"

#include <QAction>
#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

// The items of the adding menu that have nothing to do with a grabbed page: hidden while the
// menu offers it, and given their visibility back afterwards, whether a folder was chosen or not.
class HiddenItems
{
public:
    explicit HiddenItems(const PopupMenus& menus)
    {
        for (QAction* item : {menus.sendtofriend->menuAction(), menus.hln, menus.deletefavorite,
                              menus.clearhistory, menus.reportlink, menus.lnr, menus.l9}) {
            // The visibility is noted before the item is hidden; afterwards it would read false
            // for all of them, and the destructor would restore nothing.
            m_items.emplace_back(item, item->isVisible());
            item->setVisible(false);
        }
    }
    ~HiddenItems()
    {
        for (const auto& [item, visible] : m_items)
            item->setVisible(visible);
    }
    // A copy would put the visibilities back a second time, perhaps after another opener had
    // changed them.
    HiddenItems(const HiddenItems&) = delete;
    HiddenItems& operator=(const HiddenItems&) = delete;

private:
    std::vector<std::pair<QAction*, bool>> m_items;
};

QString copiedText()
{
    return QGuiApplication::clipboard()->text();
}

// A caption shows an "&" of a page's title rather than underlining the letter after it.
QString literalCaption(QString text)
{
    return text.replace(u'&', u"&&"_s);
}

} // namespace

GrabController::GrabController(Panes& panes, ViewStateController& views, const Services& services,
                               PopupMenus& menus, HotDogsController& hotDogs, QObject* parent)
    : QObject(parent)
    , m_panes(panes)
    , m_views(views)
    , m_services(services)
    , m_menus(menus)
    , m_hotDogs(hotDogs)
{}

void GrabController::grab()
{
    AppState& state = m_services.state;
    BrowserGrab browsers(copiedText);
    const GrabbedPage page = browsers.enumerate(m_services.windows.titles());
    // The menu and addgrabbedhot read the page from this state, not from arguments, so it has to
    // be filled before showgrabmenu.
    state.grab.grabbedTitle = page.title;
    state.grab.grabbedUrl = page.address;
    state.grab.grabFlag = true;
    showgrabmenu();
    // This must come before endGrab, which empties the title tested here. The refill follows
    // whenever a page was offered, even if the menu was dismissed without a choice.
    if (m_views.currentView() == View::HotDogs && !state.grab.grabbedTitle.isEmpty())
        refreshHotDogs();
    endGrab();
}

void GrabController::grabDroppedLink(const QString& address, const QString& title)
{
    GrabState& grab = m_services.state.grab;
    grab.grabbedUrl = address;
    grab.grabbedTitle = title;
    grab.grabFlag = true;
    showgrabmenu();
    endGrab();
}

void GrabController::showgrabmenu()
{
    GrabState& grab = m_services.state.grab;
    // Returning here leaves the menu's items, caption and folder list untouched.
    if (grab.grabbedTitle.isEmpty()) {
        m_services.prompts.message(u"There is no browser open\r\nto grab from!"_s,
                                   u"Scentry Information"_s, Prompts::Icon::Information);
        return;
    }
    // The object needs a name: an unnamed temporary would bring the items back at the end of this
    // statement, before the menu is shown.
    const HiddenItems hidden(m_menus);
    m_menus.addtofavorites->setTitle(
        literalCaption(u"Add "_s + grab.grabbedTitle + u" to Hot Dogs"_s));
    m_menus.item1->setEntries(
        QStringList{u"Create New Folder"_s, QString()} +
            HotDogStore(m_services.state.paths().bookmarkFolder(), m_services.files).folderNames(),
        1);
    grab.grabMenuFlag = true;
    // exec returns once the menu has closed, so grabMenuFlag is true just for the time in which a
    // choice can be made.
    m_menus.mymenu->exec(QCursor::pos());
    grab.grabMenuFlag = false;
}

void GrabController::addgrabbedhot(qint16 index, int menu)
{
    GrabState& grab = m_services.state.grab;
    const HotDogRecord page{GrabbedIcon, grab.grabbedTitle, grab.grabbedUrl, {}};
    // The index counts within the menu the choice was made in, so the caption has to be read from
    // that menu's own list. In item1, index 2 is the first folder, after "Create New Folder" and
    // the separator.
    const MenuEntryList& list = menu == AddButtonMenu ? *m_menus.ditem : *m_menus.item1;
    try {
        const HotDogAdder adder(
            HotDogStore(m_services.state.paths().bookmarkFolder(), m_services.files),
            m_services.prompts);
        // The second argument of report tells whether an existing folder was chosen; only then can
        // countShown be set.
        if (index == 0)
            report(adder.addToNewFolder(page, {}), false);
        else
            report(adder.addToFolder(page, list.caption(index)), true);
    } catch (const Failure&) {
        // Filing a grab passes over what the disk refuses: the page is still open to grab again.
    }
    // Reached after a Failure too, so a refused addition does not leave the grab marked as
    // pending.
    grab.grabFlag = false;
}

void GrabController::report(const Addition& addition, bool toListedFolder)
{
    // A false answer ends the report here, and countShown keeps its value.
    if (!reportAddition(addition, m_services.prompts,
                        {*m_panes.statusBar(), *m_panes.bottomPanel().description()}))
        return;
    if (toListedFolder)
        m_services.state.siteViews.countShown = true;
}

void GrabController::refreshHotDogs()
{
    m_views.refillPersonalTree([this] { m_hotDogs.treedir(); });
}

void GrabController::endGrab()
{
    GrabState& grab = m_services.state.grab;
    grab.grabFlag = false;
    // With the title empty, a later showgrabmenu without a new grab gives its message instead of
    // offering the old page. The address is left until the next grab overwrites it.
    grab.grabbedTitle.clear();
}

} // namespace scentry
