/*
 * Routes the tree's mouse, key and label signals to the content registered for the current view.
 * setContent registers a content, and shown looks it up anew at each signal, so a change of view
 * needs no reconnecting. While shown gives null, the gestures are dropped. Going back by keyboard
 * takes two parts: eventFilter claims the key combination for the tree, and keyDown acts on it
 * with the help of altState, which lasts from one key event to the next.
 */
#include "personal/ui/PersonalTreeController.h"

#include "core/AppState.h"
#include "directory/CategoryTreeNodes.h"
#include "personal/HotDogOutline.h"
#include "personal/ui/PersonalTreeContent.h"
#include "platform/ui/KeyedTree.h"
#include "shell/DescriptionBox.h"
#include "shell/ViewStateController.h"

#include <QKeyEvent>

namespace scentry {

PersonalTreeController::PersonalTreeController(KeyedTree& tree, const AppState& state,
                                               ViewStateController& views,
                                               DescriptionBox& description, QObject* parent)
    : QObject(parent)
    , m_tree(tree)
    , m_state(state)
    , m_views(views)
    , m_description(description)
{
    connectTree();
    m_tree.installEventFilter(this);
    m_views.setIntents(View::HotDogs, *this);
}

bool PersonalTreeController::namesNoBookmark(QStringView key)
{
    // A Hot Dogs folder and a Boneyard day share their key letter.
    return HotDogKey::isFolder(key) || key.startsWith(CategoryTreeKey::History);
}

// Decides by the key recorded last, not by the tree's selection. False means that this key names
// no bookmark; with no content shown the answer is true although nothing is opened.
bool PersonalTreeController::openSelection()
{
    PersonalTreeContent* content = shown();
    if (!content)
        return true;
    if (namesNoBookmark(m_state.siteViews.lastNodeKey))
        return false;
    content->openSelected();
    return true;
}

// Views other than these two are ignored. Only the address is kept, so the content must live as
// long as gestures can reach it.
void PersonalTreeController::setContent(View view, PersonalTreeContent& content)
{
    if (view == View::HotDogs)
        m_hotDogs = &content;
    else if (view == View::Boneyard)
        m_boneyard = &content;
}

PersonalTreeContent* PersonalTreeController::shown() const
{
    switch (m_views.currentView()) {
    case View::HotDogs:
        return m_hotDogs;
    case View::Boneyard:
        return m_boneyard;
    default:
        return nullptr;
    }
}

void PersonalTreeController::connectTree()
{
    // Each gesture goes to the content of the view shown at the moment it comes.
    connect(&m_tree, &QTreeWidget::itemClicked, this, [this] {
        if (PersonalTreeContent* content = shown())
            content->nodeClicked();
    });
    const auto open = [this] {
        if (PersonalTreeContent* content = shown())
            content->openSelected();
    };
    connect(&m_tree, &QTreeWidget::itemDoubleClicked, this, open);
    connect(&m_tree, &KeyedTree::enterPressed, this, open);
    connect(&m_tree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* node) {
        if (PersonalTreeContent* content = shown())
            content->nodeExpanded(node);
    });
    connect(&m_tree, &KeyedTree::keyDown, this, [this](int key, Qt::KeyboardModifiers modifiers) {
        if (PersonalTreeContent* content = shown())
            keyDown(*content, key, modifiers);
    });
    connect(&m_tree, &KeyedTree::keyUp, this, [this] {
        if (PersonalTreeContent* content = shown())
            keyUp(*content);
    });
    // With no content shown, the flag is left as the tree set it.
    connect(&m_tree, &KeyedTree::beforeLabelEdit, this, [this](QTreeWidgetItem*, bool* allowed) {
        if (const PersonalTreeContent* content = shown())
            *allowed = content->mayEditLabel();
    });
    connect(&m_tree, &KeyedTree::afterLabelEdit, this,
            [this](QTreeWidgetItem* node, QString* label, bool* accepted) {
                PersonalTreeContent* content = shown();
                if (!content)
                    return;
                // The content may return a label that differs from the typed one, and that label
                // replaces the typed text. An empty result rejects the edit.
                const std::optional<QString> renamed = content->rename(node, *label);
                if (renamed)
                    *label = *renamed;
                else
                    *accepted = false;
            });
}

void PersonalTreeController::keyDown(PersonalTreeContent& content, int key,
                                     Qt::KeyboardModifiers modifiers)
{
    // Control is tested as a single bit, so Ctrl+Shift+D deletes as well. The method does not
    // return here; the Alt checks below still run.
    if (key == KeyedTree::DeleteKey || (key == KeyedTree::DKey && modifiers & Qt::ControlModifier))
        content.deleteSelected();
    // Alt is known from its own earlier key-down, not from the modifiers passed in: Alt going down
    // sets altState, and a following Left or T finds it set.
    if (altState == KeyedTree::AltKey && (key == KeyedTree::LeftKey || key == KeyedTree::TKey)) {
        m_description.closetext2();
        m_views.goback();
        // Going back can leave no content shown, and then the release of Alt never reaches keyUp
        // to reset the state. Without this line a later plain T in the tree could count as Alt+T.
        altState = 0;
        return;
    }
    if (key == KeyedTree::AltKey)
        altState = KeyedTree::AltKey;
}

// The release of any key clears altState, not just that of Alt. Calling nodeClicked here shows the
// details of a node reached with the arrow keys, as a click would.
void PersonalTreeController::keyUp(PersonalTreeContent& content)
{
    altState = 0;
    content.nodeClicked();
}

// The modifiers must equal Alt exactly, so Ctrl+Alt+T is not taken for a back gesture.
bool PersonalTreeController::isBackGesture(const QKeyEvent& key)
{
    return key.modifiers() == Qt::AltModifier &&
           (key.key() == Qt::Key_Left || key.key() == Qt::Key_T);
}

bool PersonalTreeController::eventFilter(QObject* watched, QEvent* event)
{
    // Alt+T and Alt+Left go back from any node here, rather than opening a menu.
    // The type goes first: the tree's last events come while the panes are being destroyed.
    if (event->type() == QEvent::ShortcutOverride && watched == &m_tree && shown() &&
        isBackGesture(*static_cast<QKeyEvent*>(event))) {
        // Accepting a ShortcutOverride makes Qt deliver the key as an ordinary key press instead
        // of triggering a shortcut, which is how it gets to keyDown.
        event->accept();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace scentry
