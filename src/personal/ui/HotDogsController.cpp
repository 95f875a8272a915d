/*
 * Links the bookmark tree, the status bar and the description box to the bookmark files on disk.
 * treedir turns the store's folders into nodes; after that a bookmark's file path is worked out
 * from its node whenever it is needed. Clicking a bookmark reads its file into the description
 * box, and saving writes a whole record back from the node, the remembered address and the box's
 * text. Deleting, renaming and icon changes go to m_commands, whose signals come back here as a
 * refill of the tree or a request to show the view afresh.
 */
#include "personal/ui/HotDogsController.h"

#include "core/AppState.h"
#include "core/ErrorLog.h"
#include "core/Failure.h"
#include "core/TextHelpers.h"
#include "personal/HotDogFile.h"
#include "personal/HotDogOutline.h"
#include "personal/ui/HotDogCommands.h"
#include "personal/ui/HotDogsTree.h"
#include "personal/ui/IconBar.h"
#include "platform/Prompts.h"
#include "platform/ui/KeyedTree.h"
#include "shell/BottomPanel.h"
#include "shell/DescriptionBox.h"
#include "shell/Panes.h"
#include "shell/PersonalTreePane.h"
#include "shell/StatusBarView.h"
#include "shell/TreePictures.h"
#include "shell/ViewStateController.h"

#include <QDir>
#include <QFileInfo>
#include <QTextEdit>
#include <QTreeWidgetItem>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

const QString MustSelectBookmark = u"You must Select a bookmark"_s;
constexpr QStringView DescriptionLengthRefusal =
    u"This description is longer than a Hot Dog can keep (32,767 characters, fewer of those "
    u"outside Western European languages). Please shorten it and save it again.";

} // namespace

HotDogsController::HotDogsController(Panes& panes, const Services& services,
                                     ViewStateController& views, DescriptionBox& description,
                                     HotDogOpener::VisitRecorder recordVisit, QObject* parent)
    : QObject(parent)
    , m_panes(panes)
    , m_services(services)
    , m_views(views)
    , m_description(description)
    , m_opener(services.state, services.shell, std::move(recordVisit))
    , m_iconBar(new IconBar(panes.personalTree().iconBar(), this))
    , m_commands(new HotDogCommands(*panes.personalTree().tree(), services, this))
{
    tree()->setLabelsEditable(true);
    connect(m_iconBar, &IconBar::iconChosen, m_commands, &HotDogCommands::changeIcon);
    // The folder has to be stored before reload, because treedir hands folderToExpand to the
    // outline and then clears it.
    connect(m_commands, &HotDogCommands::refillRequested, this, [this](const QString& folder) {
        m_services.state.hotDogs.folderToExpand = folder;
        reload();
    });
    // One signal is passed straight on as the other, so clearing the store ends in the same
    // request that openHotDogsView makes.
    connect(m_commands, &HotDogCommands::storeCleared, this,
            &HotDogsController::hotDogsViewRequested);
}

HotDogsController::~HotDogsController() = default;

void HotDogsController::deleteSelected()
{
    m_commands->deleteSelected();
}

std::optional<QString> HotDogsController::rename(QTreeWidgetItem* node, const QString& typed)
{
    return m_commands->rename(node, typed);
}

// This asks for the return pane, while isShown asks for the current view, so the two answers need
// not agree.
bool HotDogsController::mayEditLabel() const
{
    return m_views.returnPane() == Pane::HotDogs;
}

bool HotDogsController::isShown() const
{
    return m_views.currentView() == View::HotDogs;
}

KeyedTree* HotDogsController::tree() const
{
    return m_panes.personalTree().tree();
}

// Built anew on each call from the current bookmark folder, so a changed path takes effect at the
// next call.
HotDogStore HotDogsController::store() const
{
    return {m_services.state.paths().bookmarkFolder(), m_services.files};
}

// The path comes from the parent's label, the node's own label and the image number in its key. A
// change to one of these changes what is looked up, so take the path before altering the node if
// the old file is still needed.
QString HotDogsController::bookmarkPath(const QTreeWidgetItem* bookmark) const
{
    return store().bookmarkPath(HotDogsTree::folderOf(bookmark), bookmark->text(0),
                                HotDogsTree::imageOf(bookmark));
}

void HotDogsController::treedir()
{
    KeyedTree* view = tree();
    // The folders come in alphabetical order; the widget's own sorting would sort the bookmarks
    // inside them too, which keep the order of their folder's listing.
    view->setSortingEnabled(false);
    const HotDogStore hotDogs = store();
    const std::vector<HotDogFolder> folders = hotDogs.load();
    // A missing root folder is logged and does not stop the fill, which goes on with whatever load
    // returned.
    if (!QFileInfo(hotDogs.root()).isDir())
        m_services.log.logError(u"treedir", Failure::pathAccess(hotDogs.root()).description(), 75);
    HotDogsTree::fill(*view, hotDogOutline(folders, m_services.state.hotDogs.folderToExpand));
    // With one node or none, no selection is made here and lastNodeKey keeps its earlier value.
    if (view->nodeCount() > 1) {
        view->selectNode(view->firstNode());
        m_services.state.siteViews.lastNodeKey = view->selectedKey();
    }
    // The wish to expand a folder holds for one fill only; left set, it would be passed to the
    // outline again at the next one.
    m_services.state.hotDogs.folderToExpand.clear();
}

void HotDogsController::reload()
{
    tree()->clearNodes();
    treedir();
}

void HotDogsController::nodeClicked()
{
    if (!isShown())
        return;
    const QString key = tree()->selectedKey();
    // The record key is the node key without its first character: "Z3" gives "3", and an empty key
    // gives an empty one.
    m_services.state.siteViews.recordKey = key.mid(1);
    m_services.state.siteViews.lastNodeKey = key;
    // Cleared for every node, so that clicking a folder does not leave the previous bookmark's
    // comment on show.
    m_panes.bottomPanel().description()->clear();
    if (HotDogKey::isBookmark(key))
        getcomment();
}

void HotDogsController::nodeExpanded(QTreeWidgetItem* node)
{
    if (!isShown())
        return;
    // Only the closed folder picture is swapped, so a node that carries another picture keeps it.
    // The node is selected in either case.
    if (KeyedTree::pictureOf(node) == HotDogPicture::Folder)
        KeyedTree::setPicture(node, HotDogPicture::OpenFolder,
                              TreePictures::numbered(HotDogPicture::OpenFolder));
    tree()->selectNode(node);
}

void HotDogsController::getcomment()
{
    m_panes.statusBar()->showPanels();
    m_panes.bottomPanel().description()->clear();
    const QTreeWidgetItem* node = tree()->selectedNode();
    if (!HotDogsTree::isBookmark(node))
        return;
    const QString path = bookmarkPath(node);
    m_panes.statusBar()->setStatushot(u"Last Visited: "_s +
                                      generalDateText(QFileInfo(path).lastModified()));
    const HotDogRecord record = readHotDog(path);
    // Path and address are remembered as a pair: saveDescription trusts the address only while the
    // path still matches the selected node.
    m_shownPath = path;
    m_shownAddress = record.search;
    m_description.showText(record.descript);
}

void HotDogsController::openSelected()
{
    if (!isShown())
        return;
    QTreeWidgetItem* node = tree()->selectedNode();
    if (!HotDogsTree::isBookmark(node))
        return;
    KeyedTree::markOpened(node);
    m_views.activate(View::HotDogs);
    m_panes.layoutWindow();
    // getkennel looks up the selection again rather than taking the node, so the steps before it
    // must leave the same bookmark selected.
    getkennel();
}

void HotDogsController::getkennel()
{
    const QTreeWidgetItem* node = tree()->selectedNode();
    if (!HotDogsTree::isBookmark(node))
        return;
    // Refused is the one outcome reported here; the others end without a message from this method.
    if (m_opener.getkennel(bookmarkPath(node)) == HotDogOpener::Outcome::Refused)
        m_services.prompts.message(u"Scentry opens web, FTP, news, gopher, telnet and mail "
                                   u"addresses only; this bookmark's address is none of these."_s);
}

QString HotDogsController::selectedAddress() const
{
    const QTreeWidgetItem* node = tree()->selectedNode();
    if (!HotDogsTree::isBookmark(node))
        return {};
    return HotDogOpener::mailAddress(bookmarkPath(node));
}

// Builds the full record rather than patching the comment: the image comes from the node's key,
// the name from its label, the address from the last read or the file. The length is checked
// before anything is written, so a refusal leaves both the file and the box as they were.
void HotDogsController::saveDescription()
{
    const QTreeWidgetItem* node = tree()->selectedNode();
    if (!HotDogsTree::isBookmark(node))
        return;
    const QString path = bookmarkPath(node);
    // The address getcomment read, unless the node has been renamed since.
    const QString address = path == m_shownPath ? m_shownAddress : readHotDog(path).search;
    const QString name = trimBlanks(node->text(0));
    const HotDogRecord record{HotDogsTree::imageOf(node), name, address,
                              m_panes.bottomPanel().description()->toPlainText()};
    if (!keepsWhole(record)) {
        // The box keeps the text, so nothing is lost while the user shortens it.
        m_services.prompts.message(DescriptionLengthRefusal.toString());
        return;
    }
    // The time is read before the write below; afterwards it would be the time of this save.
    m_panes.statusBar()->setStatushot(u"Last Visited: "_s +
                                      generalDateText(QFileInfo(path).lastModified()));
    // The record's place is given relative to the root as folder, slash, name: folder "News" and
    // bookmark "Daily" give "News/Daily".
    writehotspot(m_services.files, store().root(),
                 trimBlanks(HotDogsTree::folderOf(node)) + u'/' + name, record);
    // Remembering the pair again lets a second save of the same node use the address without
    // reading the file.
    m_shownPath = path;
    m_shownAddress = address;
    m_description.toggle();
    m_description.showText(record.descript);
}

void HotDogsController::openHotDogsView()
{
    // The signal is emitted inside the guard, so slots connected directly run within it too.
    runGuarded(m_services.log, u"hotdogs", [this] { Q_EMIT hotDogsViewRequested(); });
}

void HotDogsController::addToComments()
{
    if (!HotDogsTree::isBookmark(tree()->selectedNode())) {
        m_services.prompts.message(MustSelectBookmark);
        return;
    }
    openDescriptionForEditing();
}

// A box in the Open state is toggled twice, closing it and opening it again for editing; in
// another state it is toggled once.
void HotDogsController::openDescriptionForEditing()
{
    // The box's button opens it for editing only from its closed state.
    if (m_description.descSlide == DescSlide::Open)
        m_description.toggle();
    m_description.toggle();
}

} // namespace scentry
