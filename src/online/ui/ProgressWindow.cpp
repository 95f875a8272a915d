/*
 * Builds a fixed-size white window with a picture above two text labels and lets only the program
 * close it. The constructor does all the set-up, and closeEvent tells the user's close requests
 * from the program's.
 */
#include "online/ui/ProgressWindow.h"

#include "platform/ui/Twips.h"
#include "platform/ui/WindowHelpers.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace scentry {

ProgressWindow::ProgressWindow(const QString& picturePath, double widthTwips, double heightTwips,
                               QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , Picture(new QLabel(this))
    , Label1(new QLabel(this))
    , Label2(new QLabel(this))
    , m_layout(new QVBoxLayout(this))
{
    // An accepted close also deletes the window, so a pointer kept elsewhere must notice when it
    // goes.
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    // The labels inherit this palette; setting both colours keeps the text readable when the
    // desktop theme has light text.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    setPalette(white);

    Picture->setObjectName(u"Picture"_s);
    Picture->setAlignment(Qt::AlignCenter);
    Picture->setPixmap(QPixmap(picturePath));
    Label1->setObjectName(u"Label1"_s);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2->setObjectName(u"Label2"_s);
    Label2->setAlignment(Qt::AlignHCenter);

    m_layout->addWidget(Picture);
    // The stretch of 1 gives Label1 the spare height, which leaves Label2 at the bottom.
    m_layout->addWidget(Label1, 1);
    m_layout->addWidget(Label2);

    // The size is fixed before centring, which depends on it.
    setFixedSize(Twips::forPrimaryScreen().toPixels(widthTwips, heightTwips));
    centerInWorkArea(this);
}

void ProgressWindow::closeEvent(QCloseEvent* event)
{
    // The user's close box and keys are spontaneous; the program's own close() is not.
    if (event->spontaneous()) {
        // An ignored event makes the close fail, so the window stays open and is not deleted.
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

} // namespace scentry
