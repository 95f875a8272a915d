/*
 * Creates the category tree, the frame with its two picture shortcuts, and the cover, as children
 * of the host window. It sets only their look and names; geometry, clicks and the moments when
 * they are shown are handled by whoever uses the accessors.
 */
#include "shell/CategoryTreePane.h"

#include "platform/ui/ClickableLabel.h"
#include "platform/ui/KeyedTree.h"
#include "shell/PaneArtwork.h"

#include <QFrame>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

// The name serves twice: as the object name and, in lower case, as the picture's name, so
// "Picture23" loads ":/artwork/picture23.png".
ClickableLabel* makeShortcut(QFrame* frame, const QString& name, const QString& caption,
                             const QString& description)
{
    auto* shortcut = new ClickableLabel(frame);
    shortcut->setObjectName(name);
    shortcut->setPixmap(paneArtwork(name.toLower()));
    shortcut->setCursor(Qt::PointingHandCursor);
    shortcut->setToolTip(caption);
    shortcut->setAccessibleDescription(description);
    return shortcut;
}

} // namespace

CategoryTreePane::CategoryTreePane(QWidget* host)
    : m_tree(new KeyedTree(host))
    , m_shortcuts(new QFrame(host))
    , m_hotDogsShortcut(makeShortcut(m_shortcuts, u"Picture23"_s, u"Hot Dogs"_s,
                                     u"Shows your Hot Dogs bookmark folders"_s))
    , m_boneyardShortcut(makeShortcut(m_shortcuts, u"Picture24"_s, u"Boneyard"_s,
                                      u"Shows the Boneyard, your history of visits"_s))
    , m_cover(new QWidget(host))
{
    m_tree->setObjectName(u"TreeView2"_s);
    QFont categoryFont = m_tree->font();
    categoryFont.setBold(true);
    categoryFont.setPointSize(10);
    m_tree->setFont(categoryFont);

    m_shortcuts->setObjectName(u"Frame5"_s);
    m_shortcuts->setFrameShape(QFrame::NoFrame);

    m_cover->setObjectName(u"Picture17"_s);
    // A plain child widget paints no background, so without this the tree would show through the
    // cover.
    m_cover->setAutoFillBackground(true);
    m_cover->hide();
}

} // namespace scentry
