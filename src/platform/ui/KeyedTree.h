#pragma once

#include <QHash>
#include <QSet>
#include <QTreeWidget>

#include <optional>
#include <vector>

namespace scentry {

class KeyedTreeLabelDelegate;

// A tree whose nodes carry keys, as the program's trees do: every node is found by its key
// through a map (never a search), by its place in the order of creation, and reports the key
// events the program's gestures need as the platform's virtual-key codes. Labels are editable
// only in a tree that asks for it. Filling between beginFill() and endFill() builds the nodes
// off-screen, so tens of thousands of nodes go in without the view doing any work per node.
class KeyedTree : public QTreeWidget
{
    Q_OBJECT

public:
    // Virtual-key codes the program's handlers test.
    static constexpr int EnterKey = 13;
    static constexpr int AltKey = 18;
    static constexpr int LeftKey = 37;
    static constexpr int DeleteKey = 46;
    static constexpr int DKey = 68;
    static constexpr int TKey = 84;
    static constexpr int PeriodKey = 190;

    explicit KeyedTree(QWidget* parent = nullptr);

    void beginFill(qsizetype expectedNodes = 0);
    void endFill();
    void clearNodes();

    // Adds a node under the node of the parent key (a top-level node for an empty parent key).
    // A duplicate key or a parent that is not in the tree leaves the node out: nullptr.
    QTreeWidgetItem* addNode(const QString& key, const QString& parentKey, const QString& text,
                             int picture, const QIcon& icon);
    // Takes the node and every node under it out of the tree and deletes them.
    void removeNode(QTreeWidgetItem* item);

    QTreeWidgetItem* node(const QString& key) const { return m_byKey.value(key); }
    // 1-based, in the order the nodes were made; nullptr outside the range.
    QTreeWidgetItem* nodeAt(int index) const;
    int nodeCount() const { return static_cast<int>(m_inOrder.size()); }
    QTreeWidgetItem* firstNode() const;
    bool isFirstNodeSelected() const;
    QTreeWidgetItem* selectedNode() const;
    QString selectedKey() const;
    void selectNode(QTreeWidgetItem* item);
    // Expands the node, once it is in the view when the tree is being filled.
    void expandNode(QTreeWidgetItem* item);

    static QString keyOf(const QTreeWidgetItem* item);
    static void setKey(QTreeWidgetItem* item, const QString& key);
    // The number of the node's picture in its tree's picture list.
    static int pictureOf(const QTreeWidgetItem* item);
    static void setPicture(QTreeWidgetItem* item, int picture, const QIcon& icon);

    // Bold, red on light cyan, expanded: the root of a loaded view.
    void styleAsRoot(QTreeWidgetItem* item);
    // Red on light cyan: a site that was opened.
    static void markOpened(QTreeWidgetItem* item);

    // Alt+Left and Alt+T on the first node go back a level in the trees that want it, rather
    // than opening a menu.
    void setClaimsBackGestures(bool claims) { m_claimsBackGestures = claims; }

    // Lets the user edit the nodes' labels (F2, or a click on the selected node); each edit is
    // offered to beforeLabelEdit and afterLabelEdit first.
    void setLabelsEditable(bool editable);
    bool labelsEditable() const { return m_labelsEditable; }

    // What the view holds (the category tree remembers the category the site tree shows).
    QString tag() const { return m_tag; }
    void setTag(const QString& tag) { m_tag = tag; }

Q_SIGNALS:
    void keyDown(int virtualKey, Qt::KeyboardModifiers modifiers);
    void keyUp(int virtualKey);
    // Enter was pressed; the key goes no further.
    void enterPressed();
    void characterTyped(QChar character);
    void mouseMoved();
    // An edit of the node's label is about to start; clearing *allowed cancels it.
    void beforeLabelEdit(QTreeWidgetItem* item, bool* allowed);
    // The user finished editing the node's label with *label. Clearing *accepted keeps the old
    // label; *label may be changed to the one the node takes instead.
    void afterLabelEdit(QTreeWidgetItem* item, QString* label, bool* accepted);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    friend class KeyedTreeLabelDelegate;

    static int virtualKey(const QKeyEvent* event);
    bool allowsLabelEdit(const QModelIndex& index);
    // The label the node takes after an edit; nothing when it keeps its own.
    std::optional<QString> finishedLabel(const QModelIndex& index, QString label);
    // Whether the key belongs to a back gesture on the first node rather than to the menus.
    bool claimsBackGesture(const QKeyEvent& key) const;
    QTreeWidgetItem* parentNamed(const QString& key);
    void forgetLastParent();

    QHash<QString, QTreeWidgetItem*> m_byKey;
    // The parent the last node added named: siblings are added one after another.
    QString m_lastParentKey;
    QTreeWidgetItem* m_lastParent = nullptr;
    std::vector<QTreeWidgetItem*> m_inOrder;
    QList<QTreeWidgetItem*> m_pendingTopLevel;
    QList<QTreeWidgetItem*> m_expandAfterFill;
    bool m_filling = false;
    QString m_tag;
    bool m_claimsBackGestures = false;
    bool m_labelsEditable = false;
    // The keys pressed in the tree and not yet released. A key pressed elsewhere, as Enter in a
    // dialog that closed on it, comes up in the tree too, but it is no key of the tree's.
    QSet<int> m_keysDown;
};

} // namespace scentry
