#pragma once

#include <QString>

#include <optional>

class QTreeWidgetItem;

namespace scentry {

// What TreeView1 shows and how it answers the user: the Hot Dogs' folders or the Boneyard's
// visits. The tree's own controller takes the gestures and hands each to the content shown.
class PersonalTreeContent
{
public:
    virtual ~PersonalTreeContent() = default;

    // A node was clicked or chosen by a key: its details go to the status bar and the
    // description box.
    virtual void nodeClicked() = 0;
    // The double-click and Enter.
    virtual void openSelected() = 0;
    virtual void nodeExpanded(QTreeWidgetItem* node) = 0;
    // The Delete key and Ctrl+D.
    virtual void deleteSelected() = 0;
    // Whether the label of a node may be edited in place.
    virtual bool mayEditLabel() const = 0;
    // The label the node takes after an edit; nothing when the new name is refused.
    virtual std::optional<QString> rename(QTreeWidgetItem* node, const QString& typed) = 0;

protected:
    PersonalTreeContent() = default;
    PersonalTreeContent(const PersonalTreeContent&) = default;
    PersonalTreeContent& operator=(const PersonalTreeContent&) = default;
};

} // namespace scentry
