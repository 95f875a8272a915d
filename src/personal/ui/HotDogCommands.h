#pragma once

#include "core/Services.h"
#include "personal/HotDogOperations.h"

#include <QObject>
#include <QString>

#include <optional>

class QTreeWidgetItem;

namespace scentry {

class KeyedTree;

// The commands that change the Hot Dogs store, on the node selected in the tree: a new folder,
// a rename, a move, a deletion, the whole store cleared, a bookmark's icon. Each asks and tells
// the user through the prompts, changes the store, and brings the tree up to date.
class HotDogCommands : public QObject
{
    Q_OBJECT

public:
    HotDogCommands(KeyedTree& tree, const Services& services, QObject* parent = nullptr);

    // "Create New Folder": asks for a name and adds the folder.
    void createFolder();
    // "Rename": asks for the new name of the folder or bookmark.
    void renameSelected();
    // The label the node takes when it was renamed; nothing when the rename was refused or
    // failed, the user having been told.
    std::optional<QString> rename(QTreeWidgetItem* node, const QString& typed);
    // "Move": the bookmark goes into the folder; the tree is shown afresh with that folder open.
    void moveSelectedTo(const QString& folder);
    // "Delete ", the Delete key and Ctrl+D: a folder that holds bookmarks only once the user
    // agrees.
    void deleteSelected();
    // "Clear all bookmarks": once the user agrees, every folder and bookmark goes.
    void clearAll();
    // A button of the icon bar: the bookmark takes the icon number.
    void changeIcon(int number);

Q_SIGNALS:
    // The store changed under the tree: it is to be filled afresh with the folder open.
    void refillRequested(const QString& folderToExpand);
    // The store was cleared: the Hot Dogs are to be shown afresh.
    void storeCleared();

private:
    HotDogOperations operations() const;
    void deleteNode(QTreeWidgetItem* node);

    KeyedTree& m_tree;
    Services m_services;
};

} // namespace scentry
