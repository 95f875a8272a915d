/*
 * Turns directory records into tree nodes and reports the outcome on the status bar. loadsitedata
 * and loadjobsfolders take the entry id to load from the shared recordKey and pass fill a reading
 * callback; fill adds a node for each entry handed to it and moves the progress bar. loadcats also
 * keeps the sorted category ids, from which loadsitedata estimates the size of its fill; without
 * them the estimate is 0 and the load still runs. Site and folder trees are filled inside
 * callbacks given to the view controller, so the counts those callbacks set are used only
 * afterwards.
 */
#include "directory/ui/DirectoryLoader.h"

#include "core/AppState.h"
#include "core/TextHelpers.h"
#include "directory/CategoryTreeNodes.h"
#include "directory/DirectoryReaders.h"
#include "platform/Cp1252.h"
#include "platform/ui/KeyedTree.h"
#include "shell/CategoryTreePane.h"
#include "shell/Panes.h"
#include "shell/SiteTreesPane.h"
#include "shell/StatusBarView.h"
#include "shell/TreePictures.h"
#include "shell/ViewStateController.h"

#include <QProgressBar>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

constexpr int ProgressStep = 50;
constexpr int RecordsPerStep = 200;

// Text that is not a whole number in the int range gives 0.
qint32 numberIn(const QString& text)
{
    return text.toInt();
}

// Siblings follow one another, so most entries name the parent the one before named: its key is
// decoded once for them all.
class ParentKeys
{
public:
    // Compares contents, not addresses, so equal keys from different records share one decoding.
    // The reference holds until a call with other bytes replaces the key. An empty key on the
    // first call matches the empty start state and gives an empty string.
    const QString& keyOf(QByteArrayView bytes)
    {
        if (bytes != m_bytes) {
            m_bytes = bytes.toByteArray();
            m_key = fromCp1252(bytes);
        }
        return m_key;
    }

private:
    QByteArray m_bytes;
    QString m_key;
};

} // namespace

DirectoryLoader::DirectoryLoader(Panes& panes, AppState& state, ViewStateController& views,
                                 QObject* parent)
    : QObject(parent)
    , m_panes(panes)
    , m_state(state)
    , m_views(views)
{}

// A failed read leaves the tree and the kept category ids as they were.
void DirectoryLoader::loadcats()
{
    const auto categories = readCategories(m_state.paths().dataFile(DataFileName::Categories));
    if (!categories || categories->empty()) {
        m_state.startup.dataError = true;
        return;
    }
    m_categoryStarts.clear();
    for (const CategoryRecord& category : *categories)
        m_categoryStarts.push_back(category.entryId);
    // runLengthBound searches this list by halves, which needs ascending order; the file's order
    // is not relied on.
    std::sort(m_categoryStarts.begin(), m_categoryStarts.end());
    KeyedTree* tree = m_panes.categoryTree().tree();
    for (const TreeNode& node : categoryTreeNodes(*categories))
        tree->addNode(node.key, node.parentKey, node.text, node.picture,
                      TreePictures::category(node.picture));
    tree->selectNode(tree->nodeAt(1));
}

void DirectoryLoader::showProgress()
{
    m_panes.progressBar()->setValue(1);
    m_panes.statusBar()->hide();
    m_panes.progressBar()->show();
}

// Steps at every 200th record: from the starting value 1, record 200 moves the bar to 51 and
// record 400 to 101, or to the maximum if that is lower. A count of 0 would step too, so callers
// count from 1.
void DirectoryLoader::advanceProgress(qsizetype recordsRead)
{
    // The bar stops at its top; the loading goes on.
    if (recordsRead % RecordsPerStep == 0) {
        QProgressBar* bar = m_panes.progressBar();
        bar->setValue(std::min(bar->maximum(), bar->value() + ProgressStep));
    }
}

void DirectoryLoader::hideProgress()
{
    m_panes.statusBar()->showPanels();
    m_panes.progressBar()->hide();
    m_panes.statusBar()->show();
}

qsizetype DirectoryLoader::runLengthBound(qint32 categoryEntryId) const
{
    // A damaged file's gap between two categories sizes nothing absurd.
    constexpr qint32 LongestRunSized = 1 << 17;
    // The first id strictly above the category's own, so the gap is at least 1. With starts 10, 50
    // and 90, category 50 finds 90 and gets 40, its own record included.
    const auto next =
        std::upper_bound(m_categoryStarts.begin(), m_categoryStarts.end(), categoryEntryId);
    if (next == m_categoryStarts.end())
        return 0;
    // The cap of 131072 limits only the size estimate; fill still takes every record it is handed.
    return std::min(*next - categoryEntryId, LongestRunSized);
}

QString DirectoryLoader::entriesFile() const
{
    return m_state.paths().dataFile(DataFileName::Entries);
}

// The result counts the entries visited, including those passed over for want of a parent, so it
// can exceed the number of nodes added.
qsizetype DirectoryLoader::fill(KeyedTree* tree, const EntryRead& read, bool firstIsRoot,
                                qsizetype expectedNodes)
{
    tree->beginFill(expectedNodes);
    qsizetype added = 0;
    ParentKeys parents;
    read([this, tree, firstIsRoot, &added, &parents](const EntryFields& entry) {
        // With firstIsRoot the first entry becomes the root whatever parent it names, as that
        // parent need not be in this tree.
        const bool root = firstIsRoot ? added == 0 : entry.parentKey.isEmpty();
        if (root) {
            tree->styleAsRoot(tree->addNode(fromCp1252(entry.key), {}, fromCp1252(entry.name),
                                            EntryKind::OpenFolder,
                                            TreePictures::numbered(EntryKind::OpenFolder)));
        } else {
            // A record of another group has no parent here and is passed over.
            tree->addNode(fromCp1252(entry.key), parents.keyOf(entry.parentKey),
                          fromCp1252(entry.name), entry.kind, TreePictures::numbered(entry.kind));
        }
        // Raised before the call, so progress counts from 1, and the firstIsRoot test holds for
        // the first entry only.
        advanceProgress(++added);
    });
    tree->endFill();
    return added;
}

void DirectoryLoader::loadsitedata()
{
    showProgress();
    qsizetype read = 0;
    m_views.showSiteTree([this, &read] {
        KeyedTree* tree = m_panes.siteTrees().siteTree();
        const qint32 categoryId = numberIn(m_state.siteViews.recordKey);
        const QString entries = entriesFile();
        read = fill(
            tree,
            [&entries, categoryId](const EntryVisitor& visit) {
                return visitCategoryRun(entries, categoryId, visit);
            },
            false, runLengthBound(categoryId));
        tree->selectNode(tree->nodeAt(2));
        hideProgress();
    });
    const QTreeWidgetItem* category = m_panes.categoryTree().tree()->currentItem();
    m_panes.statusBar()->setStatus(signedNumberText(read) + u" Records from: "_s +
                                   (category ? category->text(0) : QString()));
    m_state.siteViews.countShown = true;
}

void DirectoryLoader::loadjobsdata()
{
    const auto employers = readEmployers(m_state.paths().dataFile(DataFileName::Employers));
    KeyedTree* tree = m_panes.siteTrees().siteTree();
    m_views.showSiteTree([tree, &employers] {
        // The extra one leaves room for the list's root node beside the employers.
        tree->beginFill(static_cast<qsizetype>(employers.size()) + 1);
        for (const TreeNode& node : employerListNodes(employers))
            tree->addNode(node.key, node.parentKey, node.text, node.picture,
                          TreePictures::numbered(node.picture));
        tree->styleAsRoot(tree->node(CategoryTreeKey::EmployerListRoot.toString()));
        tree->endFill();
        tree->selectNode(tree->nodeAt(2));
    });
    tree->setFocus();
    m_state.siteViews.countShown = true;
}

// Gives the id of the sibling after the selected group, or 0 when nothing is selected, the
// selection is a top-level node, the group is the last child, or the sibling's key holds no
// positive number.
qint32 DirectoryLoader::nextGroupEntryId() const
{
    const QTreeWidgetItem* group = m_panes.siteTrees().siteTree()->currentItem();
    const QTreeWidgetItem* list = group ? group->parent() : nullptr;
    if (!list)
        return 0;
    // indexOfChild takes a non-const pointer but only looks the item up.
    const int next = list->indexOfChild(const_cast<QTreeWidgetItem*>(group)) + 1;
    if (next >= list->childCount())
        return 0;
    return EntryKey::idOf(KeyedTree::keyOf(list->child(next)));
}

void DirectoryLoader::loadjobsfolders()
{
    showProgress();
    // Depends on the selection in the site tree, so it is taken before the view changes to the
    // employer group.
    const qint32 bound = nextGroupEntryId();
    qsizetype read = 0;
    m_views.showEmployerGroup([this, bound, &read] {
        KeyedTree* tree = m_panes.siteTrees().employerTree();
        tree->clearNodes();
        const QString entries = entriesFile();
        const qint32 group = numberIn(m_state.siteViews.recordKey);
        // No size is passed, so expectedNodes stays 0; the group's own record comes first and
        // becomes the root.
        read = fill(
            tree,
            [&entries, group, bound](const EntryVisitor& visit) {
                return visitEmployerGroup(entries, group, bound, visit);
            },
            true);
        tree->selectNode(tree->nodeAt(2));
        hideProgress();
    });
    m_panes.statusBar()->setStatus(signedNumberText(read) + u" Records "_s);
    m_state.siteViews.countShown = true;
    m_state.siteViews.employerState = EmployerState::EmployerGroup;
}

} // namespace scentry
