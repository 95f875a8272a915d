#pragma once

class QFrame;
class QToolBar;
class QWidget;

namespace scentry {

class KeyedTree;

// The user's own trees, the Hot Dogs and the Boneyard, which take turns in one tree, and the
// strip above it that holds the Hot Dogs' icon bar.
class PersonalTreePane
{
public:
    explicit PersonalTreePane(QWidget* host);
    PersonalTreePane(const PersonalTreePane&) = delete;
    PersonalTreePane& operator=(const PersonalTreePane&) = delete;

    KeyedTree* tree() const { return m_tree; }
    QFrame* iconBarStrip() const { return m_iconBarStrip; }
    QToolBar* iconBar() const { return m_iconBar; }

private:
    QFrame* m_iconBarStrip;
    QToolBar* m_iconBar;
    KeyedTree* m_tree;
};

} // namespace scentry
