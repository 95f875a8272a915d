#include "personal/ui/IconBar.h"

#include "shell/TreePictures.h"

#include <QAction>
#include <QToolBar>

using namespace Qt::StringLiterals;

namespace scentry {

IconBar::IconBar(QToolBar* toolbar, QObject* parent)
    : QObject(parent)
{
    toolbar->setToolTip(u"Change URL icons"_s);
    toolbar->setIconSize(QSize(16, 16));
    toolbar->setMovable(false);
    for (int number = 1; number <= ButtonCount; ++number) {
        QAction* button = toolbar->addAction(TreePictures::numbered(number), QString());
        button->setObjectName(u"Toolbar1_%1"_s.arg(number));
        // The buttons show no text; only the first explains the bar.
        button->setToolTip(number == 1 ? u"Icons for bookmarks"_s : QString());
        // Screen readers name the pictures all the same.
        if (QWidget* shown = toolbar->widgetForAction(button))
            shown->setAccessibleName(u"Bookmark icon %1"_s.arg(number));
        connect(button, &QAction::triggered, this, [this, number] { Q_EMIT iconChosen(number); });
    }
}

} // namespace scentry
