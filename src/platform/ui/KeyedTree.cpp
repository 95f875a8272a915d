/*
 * Extends QTreeWidget with nodes found by a text key or by their order of addition, and reports
 * keys, mouse moves and label edits as signals. A bulk fill calls beginFill, then addNode with
 * parents before their children, then endFill, which puts the waiting roots into the view and
 * carries out the postponed expansions. The key map and the lists hold bare pointers to the items,
 * so nodes are to be taken out through removeNode or clearNodes. A delegate lets the signal
 * handlers veto or change a label edit.
 */
#include "platform/ui/KeyedTree.h"

#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSet>
#include <QStyledItemDelegate>

#include <utility>

namespace scentry {

namespace {

// These roles serve items that are not KeyedNodes, which keep their key and picture number in the
// role lists.
constexpr int KeyRole = Qt::UserRole + 1;
constexpr int PictureRole = Qt::UserRole + 2;
const QColor OpenedText(255, 0, 0);
const QColor OpenedBackground(128, 255, 255);

// A node made by addNode holds its key, picture number, label and picture itself. Kept in the
// item's generic role lists they cost a fill of tens of thousands of nodes a QVariant, a list
// and a role search each, per field and node; the view asks for them only for the rows it paints.
class KeyedNode : public QTreeWidgetItem
{
public:
    // Marks the items that of() may cast statically. For an item of another type, or null, of()
    // returns null and its callers fall back on the roles above.
    static constexpr int NodeType = QTreeWidgetItem::UserType + 1;

    KeyedNode(QString key, int picture, QString label, QIcon icon)
        : QTreeWidgetItem(NodeType)
        , key(std::move(key))
        , picture(picture)
        , m_label(std::move(label))
        , m_icon(std::move(icon))
    {}

    static KeyedNode* of(QTreeWidgetItem* item)
    {
        return item && item->type() == NodeType ? static_cast<KeyedNode*>(item) : nullptr;
    }
    static const KeyedNode* of(const QTreeWidgetItem* item)
    {
        return item && item->type() == NodeType ? static_cast<const KeyedNode*>(item) : nullptr;
    }

    QVariant data(int column, int role) const override
    {
        if (column == 0 && isLabel(role))
            return m_label;
        if (column == 0 && role == Qt::DecorationRole)
            return m_icon;
        return QTreeWidgetItem::data(column, role);
    }

    // A change made later (a rename, another picture) also goes to the item's own lists, which
    // tell the view about it.
    void setData(int column, int role, const QVariant& value) override
    {
        // The member changes before the base call, because that call announces the change and
        // whoever reacts reads the value back through data().
        if (column == 0 && isLabel(role))
            m_label = value.toString();
        else if (column == 0 && role == Qt::DecorationRole)
            m_icon = value.value<QIcon>();
        QTreeWidgetItem::setData(column, role, value);
    }

    QString key;
    int picture;

private:
    static bool isLabel(int role) { return role == Qt::DisplayRole || role == Qt::EditRole; }

    QString m_label;
    QIcon m_icon;
};

} // namespace

// Opens a label's editor only when the tree's handlers allow it, and hands the edited label to
// them before the node takes it.
class KeyedTreeLabelDelegate : public QStyledItemDelegate
{
public:
    explicit KeyedTreeLabelDelegate(KeyedTree* tree)
        : QStyledItemDelegate(tree)
        , m_tree(tree)
    {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        if (!m_tree->allowsLabelEdit(index))
            return nullptr;
        return QStyledItemDelegate::createEditor(parent, option, index);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override
    {
        const auto* line = qobject_cast<const QLineEdit*>(editor);
        if (!line)
            return;
        // Without a label the node keeps its old text. Otherwise the text stored is the one the
        // handlers left, which may differ from what was typed.
        if (const std::optional<QString> label = m_tree->finishedLabel(index, line->text()))
            model->setData(index, *label, Qt::EditRole);
    }

private:
    KeyedTree* m_tree;
};

KeyedTree::KeyedTree(QWidget* parent)
    : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The view measures one row for all, so nodes must not differ in height.
    setUniformRowHeights(true);
    // Without tracking, moves would arrive, and mouseMoved be announced, only while a button is
    // held.
    setMouseTracking(true);
    setExpandsOnDoubleClick(true);
}

// Until endFill, new roots and expansions are only collected. The expected count just reserves
// room and may be too low, but must not be negative: the cast would turn it into a huge size.
void KeyedTree::beginFill(qsizetype expectedNodes)
{
    m_filling = true;
    m_byKey.reserve(expectedNodes);
    m_inOrder.reserve(static_cast<std::size_t>(expectedNodes));
}

void KeyedTree::endFill()
{
    // Cleared first, so a handler that calls expandNode during the expansions below expands at
    // once instead of growing the list being walked.
    m_filling = false;
    if (!m_pendingTopLevel.isEmpty())
        addTopLevelItems(m_pendingTopLevel);
    m_pendingTopLevel.clear();
    // A node can be expanded only once it is in the view.
    for (QTreeWidgetItem* item : std::as_const(m_expandAfterFill))
        item->setExpanded(true);
    m_expandAfterFill.clear();
}

void KeyedTree::clearNodes()
{
    clear();
    m_byKey.clear();
    forgetLastParent();
    m_inOrder.clear();
    m_pendingTopLevel.clear();
    m_expandAfterFill.clear();
}

// An empty parentKey makes a root. Returns null, adding nothing, when the parent is unknown or the
// key is taken: "b" under "a" fails as long as "a" has not been added.
QTreeWidgetItem* KeyedTree::addNode(const QString& key, const QString& parentKey,
                                    const QString& text, int picture, const QIcon& icon)
{
    QTreeWidgetItem* parent = nullptr;
    if (!parentKey.isEmpty()) {
        parent = parentNamed(parentKey);
        if (!parent)
            return nullptr;
    }
    // One lookup both refuses a duplicate and makes the key's place.
    QTreeWidgetItem*& slot = m_byKey[key];
    if (slot)
        return nullptr;
    auto* item = new KeyedNode(key, picture, text, icon);
    // The slot is a reference into the map that another insertion may invalidate, so it is filled
    // before the item is attached and signals can reach other code.
    slot = item;
    if (m_labelsEditable)
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    // During a fill a child joins its parent at once, even though the root above may still wait
    // outside the view; whole branches then enter together in endFill.
    if (parent)
        parent->addChild(item);
    else if (m_filling)
        m_pendingTopLevel.append(item);
    else
        addTopLevelItem(item);
    m_inOrder.push_back(item);
    return item;
}

QTreeWidgetItem* KeyedTree::parentNamed(const QString& key)
{
    // Siblings added in a row need one map lookup for their parent. A failed lookup is not reused,
    // so a parent added after it is still found.
    if (m_lastParent && key == m_lastParentKey)
        return m_lastParent;
    m_lastParent = m_byKey.value(key);
    m_lastParentKey = key;
    return m_lastParent;
}

void KeyedTree::forgetLastParent()
{
    m_lastParent = nullptr;
    m_lastParentKey.clear();
}

// Takes out the node with all its descendants. Each pointer to them is dropped before the delete,
// which also destroys the children, so signals sent during it find no dead node in the lists.
void KeyedTree::removeNode(QTreeWidgetItem* item)
{
    if (!item)
        return;
    forgetLastParent();
    QSet<QTreeWidgetItem*> gone{item};
    QList<QTreeWidgetItem*> pending{item};
    while (!pending.isEmpty()) {
        const QTreeWidgetItem* node = pending.takeLast();
        m_byKey.remove(keyOf(node));
        for (int i = 0; i < node->childCount(); ++i) {
            gone.insert(node->child(i));
            pending.append(node->child(i));
        }
    }
    // One pass against the set replaces a search of the list for each node: a node with two
    // children puts three entries in the set.
    std::erase_if(m_inOrder, [&gone](QTreeWidgetItem* node) { return gone.contains(node); });
    // Only roots wait in this list, so the descendants need no search here.
    m_pendingTopLevel.removeOne(item);
    m_expandAfterFill.removeIf([&gone](QTreeWidgetItem* node) { return gone.contains(node); });
    delete item;
}

QTreeWidgetItem* KeyedTree::nodeAt(int index) const
{
    // Counts from 1 in order of addition, not of display: index 3 reads element 2, while 0 or a
    // number above the node count gives null.
    if (index < 1 || index > nodeCount())
        return nullptr;
    return m_inOrder[static_cast<std::size_t>(index - 1)];
}

QTreeWidgetItem* KeyedTree::firstNode() const
{
    // Roots still waiting for endFill do not count, so a tree being filled from empty has no first
    // node yet.
    return topLevelItemCount() > 0 ? topLevelItem(0) : nullptr;
}

bool KeyedTree::isFirstNodeSelected() const
{
    const QTreeWidgetItem* first = firstNode();
    return first && selectedNode() == first;
}

QTreeWidgetItem* KeyedTree::selectedNode() const
{
    return currentItem();
}

QString KeyedTree::selectedKey() const
{
    return keyOf(selectedNode());
}

void KeyedTree::selectNode(QTreeWidgetItem* item)
{
    if (item)
        setCurrentItem(item);
}

void KeyedTree::expandNode(QTreeWidgetItem* item)
{
    if (!item)
        return;
    if (m_filling)
        m_expandAfterFill.append(item);
    else
        item->setExpanded(true);
}

void KeyedTree::setLabelsEditable(bool editable)
{
    // Kept for addNode too, which gives later nodes the same flag as the loop below gives the
    // present ones.
    m_labelsEditable = editable;
    setEditTriggers(editable
                        ? QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed
                        : QAbstractItemView::NoEditTriggers);
    // Installed at most once, and left in place when editing is turned off; allowsLabelEdit then
    // refuses by the flag.
    if (editable && !dynamic_cast<KeyedTreeLabelDelegate*>(itemDelegate()))
        setItemDelegate(new KeyedTreeLabelDelegate(this));
    for (QTreeWidgetItem* item : m_inOrder)
        item->setFlags(editable ? item->flags() | Qt::ItemIsEditable
                                : item->flags() & ~Qt::ItemIsEditable);
}

bool KeyedTree::allowsLabelEdit(const QModelIndex& index)
{
    bool allowed = m_labelsEditable;
    // Handlers answer through a pointer to a local variable, so they must run directly, never
    // through a queued connection. With several handlers, the last one to write decides.
    if (allowed)
        Q_EMIT beforeLabelEdit(itemFromIndex(index), &allowed);
    return allowed;
}

std::optional<QString> KeyedTree::finishedLabel(const QModelIndex& index, QString label)
{
    bool accepted = true;
    Q_EMIT afterLabelEdit(itemFromIndex(index), &label, &accepted);
    if (!accepted)
        return std::nullopt;
    return label;
}

QString KeyedTree::keyOf(const QTreeWidgetItem* item)
{
    if (const KeyedNode* node = KeyedNode::of(item))
        return node->key;
    return item ? item->data(0, KeyRole).toString() : QString();
}

void KeyedTree::setKey(QTreeWidgetItem* item, const QString& key)
{
    if (KeyedNode* node = KeyedNode::of(item))
        node->key = key;
    else
        item->setData(0, KeyRole, key);
}

int KeyedTree::pictureOf(const QTreeWidgetItem* item)
{
    if (const KeyedNode* node = KeyedNode::of(item))
        return node->picture;
    // Null gives 0, and so does an item without a stored number, as an empty QVariant converts to
    // 0.
    return item ? item->data(0, PictureRole).toInt() : 0;
}

void KeyedTree::setPicture(QTreeWidgetItem* item, int picture, const QIcon& icon)
{
    if (KeyedNode* node = KeyedNode::of(item))
        node->picture = picture;
    else
        item->setData(0, PictureRole, picture);
    // setIcon goes through setData, which also updates the icon a KeyedNode holds itself.
    item->setIcon(0, icon);
}

void KeyedTree::styleAsRoot(QTreeWidgetItem* item)
{
    if (!item)
        return;
    QFont bold = item->font(0);
    bold.setBold(true);
    item->setFont(0, bold);
    markOpened(item);
    if (m_filling)
        m_expandAfterFill.append(item);
    else
        item->setExpanded(true);
}

void KeyedTree::markOpened(QTreeWidgetItem* item)
{
    if (!item)
        return;
    item->setForeground(0, OpenedText);
    item->setBackground(0, OpenedBackground);
}

int KeyedTree::virtualKey(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return EnterKey;
    case Qt::Key_Alt:
        return AltKey;
    case Qt::Key_Left:
        return LeftKey;
    case Qt::Key_Delete:
        return DeleteKey;
    case Qt::Key_Period:
        return PeriodKey;
    default:
        break;
    }
    // Letters report their capital, as virtual-key codes do.
    if (event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z)
        return event->key();
    // Qt numbers its special keys above 0xFFFF, and the mask keeps their low 16 bits: Qt::Key_F1,
    // 0x01000030, becomes 0x30.
    return event->key() & 0xFFFF;
}

bool KeyedTree::event(QEvent* event)
{
    // Qt sends ShortcutOverride before it looks for a matching shortcut. Accepting it makes the
    // key arrive in keyPressEvent as an ordinary press instead of triggering a menu or shortcut.
    if (event->type() == QEvent::ShortcutOverride && m_claimsBackGestures &&
        claimsBackGesture(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QTreeWidget::event(event);
}

bool KeyedTree::claimsBackGesture(const QKeyEvent& key) const
{
    // The comparison is exact, so Alt with Shift is not claimed.
    if (key.modifiers() != Qt::AltModifier)
        return false;
    // Alt alone would put the menu bar into its keyboard mode on release, and the Left that
    // completes "Alt released, then Left" would go to the menus.
    if (key.key() == Qt::Key_Alt)
        return isFirstNodeSelected() || !selectedNode();
    // Unlike Alt alone, these keys are not claimed when no node is selected.
    const bool backKey = key.key() == Qt::Key_Left || key.key() == Qt::Key_T;
    return backKey && isFirstNodeSelected();
}

void KeyedTree::keyPressEvent(QKeyEvent* event)
{
    // Keys the label editor passed on are the editor's, not the tree's gestures.
    if (state() == EditingState) {
        QTreeWidget::keyPressEvent(event);
        return;
    }
    const int key = virtualKey(event);
    m_keysDown.insert(key);
    // Announced before the base class handles the key, so handlers still see the selection as it
    // was before an arrow key moves it.
    Q_EMIT keyDown(key, event->modifiers());
    // Enter ends here: the base class never gets it, and no characterTyped follows.
    if (key == EnterKey) {
        event->accept();
        Q_EMIT enterPressed();
        return;
    }
    if (!event->text().isEmpty())
        Q_EMIT characterTyped(event->text().front());
    QTreeWidget::keyPressEvent(event);
}

void KeyedTree::keyReleaseEvent(QKeyEvent* event)
{
    // The press is forgotten even while a label is edited, since the removal comes before the
    // state check. A release whose press went to another widget, such as a closing dialog,
    // announces no keyUp.
    const bool pressedHere = m_keysDown.remove(virtualKey(event));
    if (pressedHere && state() != EditingState)
        Q_EMIT keyUp(virtualKey(event));
    QTreeWidget::keyReleaseEvent(event);
}

void KeyedTree::focusOutEvent(QFocusEvent* event)
{
    // Keys released while the focus is away are not seen; their presses are forgotten.
    m_keysDown.clear();
    QTreeWidget::focusOutEvent(event);
}

void KeyedTree::mouseMoveEvent(QMouseEvent* event)
{
    Q_EMIT mouseMoved();
    QTreeWidget::mouseMoveEvent(event);
}

} // namespace scentry
