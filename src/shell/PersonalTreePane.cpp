/*
 * Creates the strip, its tool bar and the tree as children of the host, which owns them, and
 * leaves strip and tree hidden until a view needs them.
 */
#include "shell/PersonalTreePane.h"

#include "platform/ui/KeyedTree.h"

#include <QFrame>
#include <QToolBar>

using namespace Qt::StringLiterals;

namespace scentry {

PersonalTreePane::PersonalTreePane(QWidget* host)
    : m_iconBarStrip(new QFrame(host))
    , m_iconBar(new QToolBar(m_iconBarStrip))
    , m_tree(new KeyedTree(host))
{
    m_iconBarStrip->setObjectName(u"Frame1"_s);
    m_iconBarStrip->hide();
    m_iconBar->setObjectName(u"Toolbar1"_s);
    m_tree->setObjectName(u"TreeView1"_s);
    m_tree->hide();
}

} // namespace scentry
