/*
 * Creates the find panel and a flat two-column list under the host, both hidden until a fetch
 * shows them.
 */
#include "shell/ResultListPane.h"

#include <QFrame>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace scentry {

ResultListPane::ResultListPane(QWidget* host)
    : m_findPanel(new QFrame(host))
    , m_list(new QTreeWidget(host))
{
    m_findPanel->setObjectName(u"Frame2"_s);
    m_findPanel->setFrameShape(QFrame::NoFrame);
    // The find panel covers the buttons it lies over.
    m_findPanel->setAutoFillBackground(true);
    m_findPanel->hide();

    m_list->setObjectName(u"lvListView"_s);
    m_list->setRootIsDecorated(false);
    m_list->setColumnCount(2);
    m_list->setHeaderLabels({u"Site Name"_s, u"Description"_s});
    // Rows can't be edited in place, whatever key or click the user tries.
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->hide();
}

} // namespace scentry
