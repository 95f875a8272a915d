#pragma once

#include "core/ViewKinds.h"
#include "shell/ViewIntents.h"

#include <QObject>

class QKeyEvent;
class QTreeWidgetItem;

namespace scentry {

struct AppState;
class DescriptionBox;
class KeyedTree;
class PersonalTreeContent;
class ViewStateController;

// TreeView1, which the Hot Dogs and the Boneyard share: it takes the tree's gestures once and
// hands each to the content of the view shown. The keys both views know are handled here:
// Delete and Ctrl+D delete the selected node; Alt followed by Left or T goes back to the
// category tree.
class PersonalTreeController : public QObject, public ViewIntents
{
    Q_OBJECT

public:
    PersonalTreeController(KeyedTree& tree, const AppState& state, ViewStateController& views,
                           DescriptionBox& description, QObject* parent = nullptr);

    // The content that answers while the view shows.
    void setContent(View view, PersonalTreeContent& content);

    // Whether the node chosen last is a folder of the Hot Dogs, a day of the Boneyard or the
    // category tree's history node: nothing the Open and Add buttons act on.
    static bool namesNoBookmark(QStringView key);
    bool openSelection() override;

    // 18 after Alt went down in the tree, else 0.
    qint16 altState = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The content of the view shown; nothing while neither view shows.
    PersonalTreeContent* shown() const;
    void connectTree();
    void keyDown(PersonalTreeContent& content, int key, Qt::KeyboardModifiers modifiers);
    void keyUp(PersonalTreeContent& content);
    static bool isBackGesture(const QKeyEvent& key);

    KeyedTree& m_tree;
    const AppState& m_state;
    ViewStateController& m_views;
    DescriptionBox& m_description;
    PersonalTreeContent* m_hotDogs = nullptr;
    PersonalTreeContent* m_boneyard = nullptr;
};

} // namespace scentry
