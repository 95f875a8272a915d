#include "personal/ui/HotDogsController.h"

#include "core/AppState.h"
#include "core/ErrorLog.h"
#include "core/Failure.h"
#include "core/TextHelpers.h"
#include "personal/HotDogFile.h"
#include "personal/HotDogOutline.h"
#include "personal/ui/HotDogsTree.h"
#include "personal/ui/IconBar.h"
#include "platform/Prompts.h"
#include "platform/ui/KeyedTree.h"
#include "shell/DescriptionBox.h"
#include "shell/MainPanes.h"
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

// How a failed rename is told: a name the system cannot find is taken for a bad character.
QString renameFailureText(const Failure& failure)
{
    if (failure.number() == 53)
        return u"Illegal character try again!"_s;
    return QString::number(failure.number()) + u' ' + failure.description();
}

} // namespace

HotDogsController::HotDogsController(MainPanes& panes, const Services& services,
                                     ViewStateController& views, DescriptionBox& description,
                                     HotDogOpener::VisitRecorder recordVisit, QObject* parent)
    : QObject(parent)
    , m_panes(panes)
    , m_services(services)
    , m_views(views)
    , m_description(description)
    , m_opener(services.state, services.shell, std::move(recordVisit))
    , m_iconBar(new IconBar(panes.Toolbar1, this))
{
    tree()->setLabelsEditable(true);
    connect(m_iconBar, &IconBar::iconChosen, this, &HotDogsController::changeIcon);
}

HotDogsController::~HotDogsController() = default;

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
    return m_panes.TreeView1;
}

HotDogStore HotDogsController::store() const
{
    return {m_services.state.paths().bookmarkFolder(), m_services.files};
}

HotDogOperations HotDogsController::operations() const
{
    return HotDogOperations(store());
}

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
    if (!QFileInfo(hotDogs.root()).isDir())
        m_services.log.logError(u"treedir", Failure::pathAccess(hotDogs.root()).description(), 75);
    HotDogsTree::fill(*view, hotDogOutline(folders, m_services.state.hotDogs.folderToExpand));
    if (view->nodeCount() > 1) {
        view->selectNode(view->firstNode());
        m_services.state.siteViews.lastNodeKey = view->selectedKey();
    }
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
    m_services.state.siteViews.recordKey = key.mid(1);
    m_services.state.siteViews.lastNodeKey = key;
    m_panes.Text2->clear();
    if (HotDogKey::isBookmark(key))
        getcomment();
}

void HotDogsController::nodeExpanded(QTreeWidgetItem* node)
{
    if (!isShown())
        return;
    if (KeyedTree::pictureOf(node) == HotDogPicture::Folder)
        KeyedTree::setPicture(node, HotDogPicture::OpenFolder,
                              TreePictures::numbered(HotDogPicture::OpenFolder));
    tree()->selectNode(node);
}

void HotDogsController::getcomment()
{
    m_panes.sbStatusBar->showPanels();
    m_panes.Text2->clear();
    const QTreeWidgetItem* node = tree()->selectedNode();
    if (!HotDogsTree::isBookmark(node))
        return;
    const QString path = bookmarkPath(node);
    m_panes.sbStatusBar->setStatushot(u"Last Visited: "_s +
                                      generalDateText(QFileInfo(path).lastModified()));
    const HotDogRecord record = readHotDog(path);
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
    getkennel();
}

void HotDogsController::getkennel()
{
    const QTreeWidgetItem* node = tree()->selectedNode();
    if (!HotDogsTree::isBookmark(node))
        return;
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
                              m_panes.Text2->toPlainText()};
    if (!keepsWhole(record)) {
        // The box keeps the text, so nothing is lost while the user shortens it.
        m_services.prompts.message(DescriptionLengthRefusal.toString());
        return;
    }
    m_panes.sbStatusBar->setStatushot(u"Last Visited: "_s +
                                      generalDateText(QFileInfo(path).lastModified()));
    writehotspot(m_services.files, store().root(),
                 trimBlanks(HotDogsTree::folderOf(node)) + u'/' + name, record);
    m_shownPath = path;
    m_shownAddress = address;
    m_description.toggle();
    m_description.showText(record.descript);
}

void HotDogsController::openHotDogsView()
{
    runGuarded(m_services.log, u"hotdogs", [this] { Q_EMIT hotDogsViewRequested(); });
}

void HotDogsController::createFolder()
{
    const QString typed =
        m_services.prompts.input(u"Please input your description."_s, u"Add to Hot Dogs"_s);
    if (typed.isEmpty())
        return;
    try {
        const NameAnswer answer = operations().createFolder(typed);
        if (answer.outcome == NameAnswer::Outcome::Refused)
            m_services.prompts.message(answer.text);
        else if (answer.outcome == NameAnswer::Outcome::Done)
            HotDogsTree::addFolder(*tree(), answer.text);
    } catch (const Failure&) {
        // The folder could not be made: no node stands for it.
    }
}

void HotDogsController::renameSelected()
{
    QTreeWidgetItem* node = tree()->selectedNode();
    if (!node)
        return;
    const QString typed =
        m_services.prompts.input(u"Please input Title:"_s, u"Rename Hot Dog Item"_s);
    if (typed.isEmpty())
        return;
    if (const std::optional<QString> label = rename(node, typed))
        node->setText(0, *label);
}

std::optional<QString> HotDogsController::rename(QTreeWidgetItem* node, const QString& typed)
{
    const bool folder = HotDogsTree::isFolder(node);
    if (!folder && !HotDogsTree::isBookmark(node))
        return std::nullopt;
    try {
        const HotDogOperations hotDogs = operations();
        const NameAnswer answer =
            folder ? hotDogs.renameFolder(node->text(0), typed)
                   : hotDogs.renameBookmark(HotDogsTree::folderOf(node), node->text(0),
                                            HotDogsTree::imageOf(node), typed);
        if (answer.outcome == NameAnswer::Outcome::Refused) {
            m_services.prompts.message(answer.text);
            return std::nullopt;
        }
        return answer.text;
    } catch (const Failure& failure) {
        m_services.prompts.message(renameFailureText(failure));
        return std::nullopt;
    }
}

void HotDogsController::moveSelectedTo(const QString& folder)
{
    const QTreeWidgetItem* node = tree()->selectedNode();
    if (!HotDogsTree::isBookmark(node))
        return;
    try {
        operations().moveBookmark(HotDogsTree::folderOf(node), node->text(0),
                                  HotDogsTree::imageOf(node), folder);
    } catch (const Failure&) {
        // A bookmark of that name in the folder stays as it is, and so does this one.
    }
    m_services.state.hotDogs.folderToExpand = folder;
    reload();
}

void HotDogsController::deleteSelected()
{
    QTreeWidgetItem* node = tree()->selectedNode();
    if (!node)
        return;
    runGuarded(m_services.log, u"deletebook", [this, node] { deleteNode(node); });
}

void HotDogsController::deleteNode(QTreeWidgetItem* node)
{
    const HotDogOperations hotDogs = operations();
    const QString label = node->text(0);
    if (HotDogsTree::isFolder(node)) {
        const QString refusal = hotDogs.folderDeletionRefusal(label);
        if (!refusal.isEmpty()) {
            m_services.prompts.message(refusal);
            return;
        }
    }
    if (node->childCount() == 0) {
        if (HotDogsTree::isFolder(node))
            hotDogs.deleteEmptyFolder(label);
        else if (HotDogsTree::isBookmark(node))
            hotDogs.deleteBookmark(HotDogsTree::folderOf(node), label, HotDogsTree::imageOf(node));
        else
            return;
        tree()->removeNode(node);
        return;
    }
    QStringList children;
    for (int i = 0; i < node->childCount(); ++i)
        children.append(node->child(i)->text(0));
    const Confirmation question = folderDeletionQuestion(label, children);
    if (!m_services.prompts.question(question.text, question.title))
        return;
    hotDogs.deleteFolder(label);
    tree()->removeNode(node);
}

void HotDogsController::clearAll()
{
    if (!m_services.prompts.question(clearAllQuestion()))
        return;
    runGuarded(m_services.log, u"clearbookmarks", [this] {
        operations().clearAll();
        Q_EMIT hotDogsViewRequested();
    });
}

void HotDogsController::addToComments()
{
    if (!HotDogsTree::isBookmark(tree()->selectedNode())) {
        m_services.prompts.message(MustSelectBookmark);
        return;
    }
    openDescriptionForEditing();
}

void HotDogsController::openDescriptionForEditing()
{
    // The box's button opens it for editing only from its closed state.
    if (m_description.descSlide == DescSlide::Open)
        m_description.toggle();
    m_description.toggle();
}

void HotDogsController::changeIcon(int number)
{
    runGuarded(m_services.log, u"toobar1click", [this, number] {
        const QTreeWidgetItem* node = tree()->selectedNode();
        if (!HotDogsTree::isBookmark(node))
            return;
        const QString folder = HotDogsTree::folderOf(node);
        operations().changeIcon(folder, node->text(0), HotDogsTree::imageOf(node),
                                static_cast<qint16>(number));
        m_services.state.hotDogs.folderToExpand = folder;
        reload();
    });
}

} // namespace scentry
