#pragma once

#include <QHash>
#include <QTreeWidget>

#include <vector>

namespace scentry {

// A tree whose nodes carry keys, as the program's trees do: every node is found by its key
// through a map (never a search), by its place in the order of creation, and reports the key
// events the program's gestures need as the platform's virtual-key codes. Labels are never
// editable. Filling between beginFill() and endFill() builds the nodes off-screen, so tens of
// thousands of nodes go in without the view doing any work per node.
class KeyedTree : public QTreeWidget
{
    Q_OBJECT

public:
    // Virtual-key codes the program's handlers test.
    static constexpr int EnterKey = 13;
    static constexpr int AltKey = 18;
    static constexpr int LeftKey = 37;
    static constexpr int TKey = 84;

    explicit KeyedTree(QWidget* parent = nullptr);

    void beginFill(qsizetype expectedNodes = 0);
    void endFill();
    void clearNodes();

    // Adds a node under the node of the parent key (a top-level node for an empty parent key).
    // A duplicate key or a parent that is not in the tree leaves the node out: nullptr.
    QTreeWidgetItem* addNode(const QString& key, const QString& parentKey, const QString& text,
                             int picture, const QIcon& icon);

    QTreeWidgetItem* node(const QString& key) const { return m_byKey.value(key); }
    // 1-based, in the order the nodes were made; nullptr outside the range.
    QTreeWidgetItem* nodeAt(int index) const;
    int nodeCount() const { return static_cast<int>(m_inOrder.size()); }
    QTreeWidgetItem* firstNode() const;
    bool isFirstNodeSelected() const;
    QTreeWidgetItem* selectedNode() const;
    QString selectedKey() const;
    void selectNode(QTreeWidgetItem* item);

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

    // What the view holds (the category tree remembers the category the site tree shows).
    QString tag() const { return m_tag; }
    void setTag(const QString& tag) { m_tag = tag; }

Q_SIGNALS:
    void keyDown(int virtualKey);
    void keyUp(int virtualKey);
    // Enter was pressed; the key goes no further.
    void enterPressed();
    void characterTyped(QChar character);
    void mouseMoved();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    static int virtualKey(const QKeyEvent* event);
    // Whether the key belongs to a back gesture on the first node rather than to the menus.
    bool claimsBackGesture(const QKeyEvent& key) const;

    QHash<QString, QTreeWidgetItem*> m_byKey;
    std::vector<QTreeWidgetItem*> m_inOrder;
    QList<QTreeWidgetItem*> m_pendingTopLevel;
    QList<QTreeWidgetItem*> m_expandAfterFill;
    bool m_filling = false;
    QString m_tag;
    bool m_claimsBackGestures = false;
};

} // namespace scentry
