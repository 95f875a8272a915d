/*
 * Creates both trees as hidden children of the host, which owns them; the pane itself only hands
 * out pointers.
 */
#include "shell/SiteTreesPane.h"

#include "platform/ui/KeyedTree.h"

using namespace Qt::StringLiterals;

namespace scentry {

SiteTreesPane::SiteTreesPane(QWidget* host)
    : m_siteTree(new KeyedTree(host))
    , m_employerTree(new KeyedTree(host))
{
    m_siteTree->setObjectName(u"tvTreeview"_s);
    m_siteTree->hide();
    m_employerTree->setObjectName(u"TreeView3"_s);
    m_employerTree->hide();
}

} // namespace scentry
