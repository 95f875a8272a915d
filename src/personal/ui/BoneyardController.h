#pragma once

#include "core/Services.h"
#include "personal/HistoryStore.h"
#include "personal/ui/PersonalTreeContent.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <optional>
#include <vector>

class QTreeWidgetItem;

namespace scentry {

class DescriptionBox;
class KeyedTree;
class Panes;
class ViewStateController;
struct HistoryNode;

// A visit of the Boneyard as its node and its record give it.
struct BoneyardVisit
{
    // The node's text: the site's cleaned name, as its file is named.
    QString name;
    QString url;
    QString text;
    // The time of the day's first visit; invalid when the file is gone.
    QDateTime lastVisited;
    int picture = 0;
};

// The Boneyard: the history of visits in TreeView1, by week and by day. It fills the tree, shows
// a visit's record, reopens visits and deletes visits, days, weeks or the whole history. It
// answers TreeView1's gestures only while the Boneyard is the view shown.
class BoneyardController : public QObject, public PersonalTreeContent
{
    Q_OBJECT

public:
    BoneyardController(Panes& panes, const Services& services, ViewStateController& views,
                       DescriptionBox& description, QObject* parent = nullptr);

    // Whether the Boneyard is the view shown.
    bool isShown() const;

    // Fills TreeView1 from the history; the caller empties the tree first.
    void historyload();
    // Shows the selected visit: "Last Visited: " and its time in the status bar, its text in
    // the description box.
    void getcomment();
    // The double-click, Enter and the Open button: marks the selected visit and reopens it.
    void openSelected() override;
    void nodeClicked() override;
    void nodeExpanded(QTreeWidgetItem* node) override;
    // Visits keep their names.
    bool mayEditLabel() const override { return false; }
    std::optional<QString> rename(QTreeWidgetItem* node, const QString& typed) override;
    // Reopens the selected visit.
    void gethistory();
    // The selected visit's address as a mail carries it; empty without a visit.
    QString selectedAddress() const;
    // Deletes the selected visit, day or week from the disk and the tree; a day or a week that
    // holds others is deleted only once the user agrees.
    void deleteSelected() override;
    // "Clear All History": once the user agrees, the whole history goes and the view is shown
    // afresh.
    void clearAll();
    // "&Boneyard": shows the Boneyard as the category tree's history node does.
    void openBoneyard();

    // The selected node's visit; nothing when the selected node is no visit.
    std::optional<BoneyardVisit> selectedVisit() const;

Q_SIGNALS:
    // The Boneyard is to be shown afresh, as the category tree's history node shows it.
    void boneyardRequested();

private:
    HistoryStore store() const;
    KeyedTree* tree() const;

    void fill(const std::vector<HistoryNode>& nodes);
    void openAddress(const QString& address);

    void deleteNode(QTreeWidgetItem* node);
    void deleteWeek(QTreeWidgetItem* week);
    void deleteDay(QTreeWidgetItem* day);
    static QString deletionQuestion(const QTreeWidgetItem& node);

    Panes& m_panes;
    Services m_services;
    ViewStateController& m_views;
    DescriptionBox& m_description;
    bool m_loading = false;
};

} // namespace scentry
