#pragma once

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
    // Adds a run of records: the first with no parent (or every blank-parent one) as the styled
    // root, the rest under their parents; records whose parent is not there are passed over.
    qsizetype fill(KeyedTree* tree, const std::vector<EntryRecord>& records, bool firstIsRoot);
    void showProgress();
    void advanceProgress(qsizetype recordsRead);
    void hideProgress();
    qint32 nextGroupEntryId() const;

    Panes& m_panes;
    AppState& m_state;
    ViewStateController& m_views;
};

} // namespace scentry
