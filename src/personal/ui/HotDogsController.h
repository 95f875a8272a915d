#pragma once

#include "core/Services.h"
#include "personal/HotDogOpener.h"
#include "personal/HotDogOperations.h"
#include "personal/ui/PersonalTreeContent.h"

#include <QObject>
#include <QString>

#include <optional>

class QTreeWidgetItem;

namespace scentry {

class DescriptionBox;
class HotDogCommands;
class IconBar;
class KeyedTree;
class Panes;
class ViewStateController;

// The Hot Dogs: the user's bookmark folders in TreeView1 with the icon bar above them. It fills
// the tree, shows a bookmark's details, opens bookmarks and saves their comments; the commands
// that change the store are HotDogCommands'. It answers TreeView1's gestures only while the Hot
// Dogs are the view shown.
class HotDogsController : public QObject, public PersonalTreeContent
{
    Q_OBJECT

public:
    HotDogsController(Panes& panes, const Services& services, ViewStateController& views,
                      DescriptionBox& description, HotDogOpener::VisitRecorder recordVisit,
                      QObject* parent = nullptr);
    ~HotDogsController() override;

    // Whether the Hot Dogs are the view shown.
    bool isShown() const;

    IconBar& iconBar() const { return *m_iconBar; }

    // Fills TreeView1 from the store (treedir); the caller empties the tree first.
    void treedir();
    // Shows the selected bookmark: "Last Visited: " and its file's time in the status bar, its
    // comment in the description box.
    void getcomment();
    // Opens the selected bookmark.
    void getkennel();
    // The selected bookmark's address as a mail carries it; empty without a bookmark.
    QString selectedAddress() const;
    // The double-click, Enter and the Open button: marks the selected bookmark and opens it.
    void openSelected() override;
    void nodeClicked() override;
    void nodeExpanded(QTreeWidgetItem* node) override;
    // Folders and bookmarks are renamed in place while the Hot Dogs show.
    bool mayEditLabel() const override;
    // The label the node takes when it was renamed; nothing when the rename was refused or
    // failed, the user having been told.
    std::optional<QString> rename(QTreeWidgetItem* node, const QString& typed) override;
    // "Save description": the selected bookmark is written anew with the description box's text
    // as its comment.
    void saveDescription();
    // "&Hot Dogs": shows the Hot Dogs as the category tree's node does.
    void openHotDogsView();

    // The Delete key and Ctrl+D: as the "Delete " command.
    void deleteSelected() override;
    // "Add to comments field": opens the description box for the bookmark's comment.
    void addToComments();
    // The commands that change the store, on the selected node.
    HotDogCommands& commands() const { return *m_commands; }

Q_SIGNALS:
    // The Hot Dogs are to be shown afresh, as the category tree's Hot Dogs node shows them.
    void hotDogsViewRequested();

private:
    KeyedTree* tree() const;
    HotDogStore store() const;
    QString bookmarkPath(const QTreeWidgetItem* bookmark) const;

    void reload();
    void deleteNode(QTreeWidgetItem* node);
    void openDescriptionForEditing();

    Panes& m_panes;
    Services m_services;
    ViewStateController& m_views;
    DescriptionBox& m_description;
    HotDogOpener m_opener;
    IconBar* m_iconBar;
    HotDogCommands* m_commands;
    // The address getcomment read, for "Save description", and the file it came from.
    QString m_shownPath;
    QString m_shownAddress;
};

} // namespace scentry
