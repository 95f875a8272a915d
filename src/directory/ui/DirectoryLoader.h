#pragma once

#include "directory/DirectoryReaders.h"
#include "directory/Records.h"

#include <QObject>

#include <vector>

namespace scentry {

struct AppState;
class KeyedTree;
class Panes;
class ViewStateController;

// Fills the directory's trees from the data files: the category tree once at start, a
// category's contents or the list of employer groups into the site tree, one employer group into
// the folder tree. Trees are hidden while they fill; only the fixed tree records are read.
class DirectoryLoader : public QObject
{
    Q_OBJECT

public:
    DirectoryLoader(Panes& panes, AppState& state, ViewStateController& views,
                    QObject* parent = nullptr);

    // Fills the category tree; a missing or empty category file sets dataError.
    void loadcats();
    // The category whose entry id is recordKey, into the site tree.
    void loadsitedata();
    // The "Job Employers" list of employer groups, into the site tree.
    void loadjobsdata();
    // The employer group whose entry id is recordKey, into the folder tree.
    void loadjobsfolders();

private:
    // A read that hands its entries over one by one and tells how many there were.
    using EntryRead = std::function<qsizetype(const EntryVisitor&)>;

    // Adds a run of records as they are read: the first with no parent (or every blank-parent
    // one) as the styled root, the rest under their parents; records whose parent is not there
    // are passed over.
    // expectedNodes sizes the tree's key index beforehand.
    qsizetype fill(KeyedTree* tree, const EntryRead& read, bool firstIsRoot,
                   qsizetype expectedNodes = 0);
    // The most entries the category's run can hold: up to the next category's own record; 0
    // for the last category.
    qsizetype runLengthBound(qint32 categoryEntryId) const;
    void showProgress();
    void advanceProgress(qsizetype recordsRead);
    void hideProgress();
    qint32 nextGroupEntryId() const;
    // "jobdata.dat", which both site trees read their runs from.
    QString entriesFile() const;

    Panes& m_panes;
    AppState& m_state;
    ViewStateController& m_views;
    // The categories' own entry ids, in order.
    std::vector<qint32> m_categoryStarts;
};

} // namespace scentry
