/*
 * Shows the history folder as a tree of weeks, days and visits, and turns gestures on its nodes
 * into reading, opening and deleting on the disk. A node's key tells its kind, and a visit's file
 * is found from its parent's day folder and its own text. The tree holds no records, so
 * selectedVisit() reads the file anew for each use. Deletions reach the disk before the tree,
 * which then loses the node or is reloaded through boneyardRequested(). Failures are thrown as
 * Failure inside the runGuarded() call of the public method.
 */
#include "personal/ui/BoneyardController.h"

#include "core/AppState.h"
#include "core/Failure.h"
#include "core/TextHelpers.h"
#include "directory/SiteLookup.h"
#include "personal/HistoryOutline.h"
#include "platform/Clock.h"
#include "platform/Prompts.h"
#include "platform/Shell.h"
#include "platform/ui/KeyedTree.h"
#include "shell/BottomPanel.h"
#include "shell/DescriptionBox.h"
#include "shell/Panes.h"
#include "shell/PersonalTreePane.h"
#include "shell/StatusBarView.h"
#include "shell/TreePictures.h"
#include "shell/ViewStateController.h"

#include <QTextEdit>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

// A day node's key is "Z" and its folder's name.
QString dayFolderOf(const QTreeWidgetItem* day)
{
    return KeyedTree::keyOf(day).mid(1);
}

} // namespace

BoneyardController::BoneyardController(Panes& panes, const Services& services,
                                       ViewStateController& views, DescriptionBox& description,
                                       QObject* parent)
    : QObject(parent)
    , m_panes(panes)
    , m_services(services)
    , m_views(views)
    , m_description(description)
{}

bool BoneyardController::isShown() const
{
    return m_views.currentView() == View::Boneyard;
}

HistoryStore BoneyardController::store() const
{
    // Made anew on each call, so it follows the history folder that the state names now.
    return HistoryStore(m_services.state.paths().historyFolder());
}

KeyedTree* BoneyardController::tree() const
{
    return m_panes.personalTree().tree();
}

void BoneyardController::historyload()
{
    runGuarded(m_services.log, u"historyload",
               [this] { fill(historyOutline(store().readDays(), m_services.clock.now().date())); });
}

void BoneyardController::fill(const std::vector<HistoryNode>& nodes)
{
    KeyedTree* view = tree();
    // Today's day opens as part of the filling, not as the user's choice of node.
    m_loading = true;
    view->beginFill(static_cast<qsizetype>(nodes.size()));
    for (const HistoryNode& node : nodes) {
        QTreeWidgetItem* item = view->addNode(node.key, node.parentKey, node.text, node.picture,
                                              TreePictures::numbered(node.picture));
        // A null item is passed over, and the filling goes on with the next node.
        if (item && node.expanded)
            view->expandNode(item);
    }
    view->endFill();
    // Reset only after endFill(), so no expansion during the filling can select a node.
    m_loading = false;
}

void BoneyardController::nodeClicked()
{
    if (!isShown())
        return;
    const QString key = tree()->selectedKey();
    // Both forms are kept: for a key "Zabc", recordKey gets "abc" and lastNodeKey the whole key.
    m_services.state.siteViews.recordKey = key.mid(1);
    m_services.state.siteViews.lastNodeKey = key;
    // Cleared for weeks and days too, or the text of the visit selected before would stay in view.
    m_panes.bottomPanel().description()->clear();
    if (HistoryKey::isVisit(key))
        getcomment();
}

void BoneyardController::nodeExpanded(QTreeWidgetItem* node)
{
    // An expansion by the user also selects the node; one made by fill() does not.
    if (isShown() && !m_loading)
        tree()->selectNode(node);
}

std::optional<QString> BoneyardController::rename(QTreeWidgetItem* /*node*/,
                                                  const QString& /*typed*/)
{
    return std::nullopt;
}

std::optional<BoneyardVisit> BoneyardController::selectedVisit() const
{
    const QTreeWidgetItem* node = tree()->selectedNode();
    // The parent is needed because its key names the day folder that holds the visit's file.
    if (!node || !HistoryKey::isVisit(KeyedTree::keyOf(node)) || !node->parent())
        return std::nullopt;
    const QString name = node->text(0);
    // The node's text doubles as the file's name, so showing any other text there would break this
    // lookup. A visit is returned even when its file is gone; its lastVisited is invalid then.
    const HistoryVisitDetails details = store().readVisit(dayFolderOf(node->parent()), name);
    return BoneyardVisit{name, details.record.url, details.record.text, details.lastVisited,
                         KeyedTree::pictureOf(node)};
}

void BoneyardController::getcomment()
{
    m_panes.statusBar()->showPanels();
    // Cleared before the lookup, so the box stays empty when the selected node is no visit.
    m_panes.bottomPanel().description()->clear();
    const std::optional<BoneyardVisit> visit = selectedVisit();
    if (!visit)
        return;
    // Without a valid time, as when the file is gone, no "Last Visited" line is written.
    if (visit->lastVisited.isValid())
        m_panes.statusBar()->setStatushot(u"Last Visited: "_s +
                                          generalDateText(visit->lastVisited));
    m_description.showText(visit->text);
}

void BoneyardController::openSelected()
{
    if (!isShown())
        return;
    QTreeWidgetItem* node = tree()->selectedNode();
    if (!node || !HistoryKey::isVisit(KeyedTree::keyOf(node)))
        return;
    // Marked before the address is read, so the node counts as opened whether or not the opening
    // succeeds.
    KeyedTree::markOpened(node);
    m_panes.layoutWindow();
    gethistory();
}

void BoneyardController::gethistory()
{
    const std::optional<BoneyardVisit> visit = selectedVisit();
    if (!visit)
        return;
    m_description.showText(visit->text);
    // Reopening a visit is no new visit: nothing is recorded.
    openAddress(visit->url);
}

QString BoneyardController::selectedAddress() const
{
    const std::optional<BoneyardVisit> visit = selectedVisit();
    return visit ? removeSpaces(visit->url) : QString();
}

void BoneyardController::openAddress(const QString& address)
{
    // A record names any address; only the kinds of the directory's sites are handed on, never a
    // local file or a script.
    const bool openable = SiteLookup::isOpenableAddress(address);
    // With roamlyuse off, an address that may not be opened and one that the shell fails to open
    // end in the same message. The openable test comes first, so a refused address never reaches
    // the shell.
    if (!m_services.state.settings.roamlyuse) {
        if (!openable || !Shell::succeeded(m_services.shell.open(address)))
            m_services.prompts.message(u"Record Not Found"_s);
        return;
    }
    const QString lower = address.toLower();
    // With roamlyuse on, an address with "http:" or "ftp" anywhere in it is not handed to the
    // shell, and no message follows. The lower-case copy makes the test ignore case.
    if (openable && !lower.contains(u"http:") && !lower.contains(u"ftp"))
        m_services.shell.open(address);
}

void BoneyardController::deleteSelected()
{
    if (!isShown())
        return;
    runGuarded(m_services.log, u"deletebook", [this] {
        QTreeWidgetItem* node = tree()->selectedNode();
        if (!node)
            return;
        // A node without children goes without a question, be it a visit or an empty day or week.
        if (node->childCount() == 0) {
            deleteNode(node);
            return;
        }
        if (!m_services.prompts.question(deletionQuestion(*node),
                                         u"Warning Deleting all files under "_s + node->text(0)))
            return;
        // Visits have no children, so a node that gets this far is a week or a day.
        if (HistoryKey::isWeek(KeyedTree::keyOf(node)))
            deleteWeek(node);
        else
            deleteDay(node);
    });
}

QString BoneyardController::deletionQuestion(const QTreeWidgetItem& node)
{
    QString question =
        u"You are about to delete the folder ( "_s + node.text(0) + u" ) containing: "_s + u'\n';
    // Lists the direct children only, one to a line: a week names its days but not their visits.
    for (int i = 0; i < node.childCount(); ++i)
        question += node.child(i)->text(0) + u'\n';
    return question + u'\n' + u"Do you wish to continue?"_s;
}

void BoneyardController::deleteNode(QTreeWidgetItem* node)
{
    const QString key = KeyedTree::keyOf(node);
    if (HistoryKey::isVisit(key)) {
        const HistoryStore history = store();
        const QString day = dayFolderOf(node->parent());
        // The disk comes first: if the file cannot be deleted, the throw leaves its node in the
        // tree, and the two still agree.
        if (!history.deleteVisit(day, node->text(0)))
            throw Failure::pathAccess(history.visitPath(day, node->text(0)));
        tree()->removeNode(node);
    } else if (HistoryKey::isWeek(key)) {
        // A week without days has no day folder to delete, so only its node goes.
        tree()->removeNode(node);
    } else {
        deleteDay(node);
    }
}

void BoneyardController::deleteDay(QTreeWidgetItem* day)
{
    const HistoryStore history = store();
    const QString folder = dayFolderOf(day);
    // As with a visit, the node is removed only once the folder is gone.
    if (!history.deleteDay(folder))
        throw Failure::pathAccess(history.dayPath(folder));
    tree()->removeNode(day);
}

void BoneyardController::deleteWeek(QTreeWidgetItem* week)
{
    const HistoryStore history = store();
    QString stayed;
    for (int i = 0; i < week->childCount(); ++i) {
        const QString folder = dayFolderOf(week->child(i));
        // A failure does not stop the loop, so the other days are still deleted. Only the last
        // path is kept: if the first and third of three days fail, the third is reported. The
        // nodes stay in place meanwhile, which keeps the index valid.
        if (!history.deleteDay(folder))
            stayed = history.dayPath(folder);
    }
    // The reload empties the tree: the week's node is gone with it.
    Q_EMIT boneyardRequested();
    // Thrown only after the reload, so the tree already shows the days that stayed when the
    // failure is reported.
    if (!stayed.isEmpty())
        throw Failure::pathAccess(stayed);
}

void BoneyardController::clearAll()
{
    runGuarded(m_services.log, u"clearhistory", [this] {
        if (!m_services.prompts.question(u"Are you sure you want to throw\r"
                                         u"away all the all the items\r"
                                         u" in your history?"_s))
            return;
        const HistoryStore history = store();
        // The result is held back until the view is shown afresh, because a clearing that fails
        // may still have deleted part of the history.
        const bool cleared = history.clear();
        Q_EMIT boneyardRequested();
        if (!cleared)
            throw Failure::pathAccess(history.root());
    });
}

void BoneyardController::openBoneyard()
{
    // Slots connected directly run inside this guard, so a failure while the view is being shown
    // is met here.
    runGuarded(m_services.log, u"history", [this] { Q_EMIT boneyardRequested(); });
}

} // namespace scentry
