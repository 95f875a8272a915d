/*
 * Shows a frameless topmost picture window that takes no focus, and notes in the shared state that
 * it is up. The constructor does the whole set-up; there the size is worked out in twips, turned
 * into pixels, and only then used to centre the window. Painting uses the picture or, when that
 * could not be loaded, a gradient with the name and a tagline.
 */
#include "app/frmSplash.h"

#include "core/AppState.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowHelpers.h"

#include <QCloseEvent>
#include <QLinearGradient>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace scentry {

frmSplash::frmSplash(const Services& services, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
    , m_services(services)
    , m_picture(u":/artwork/splash.png"_s)
{
    setObjectName(u"frmSplash"_s);
    // Closing deletes the splash, so a pointer kept to it must clear itself, as
    // ScentryApplication's QPointer does.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);

    desktopSize();
    m_services.state.buttons.startPhase = StartPhase::SplashShown;
    const Twips twips = Twips::forPrimaryScreen();
    const QSizeF size = sizeInTwips(twips.isStandardScreen());
    resize(twips.toPixels(size.width(), size.height()));
    centerInWorkArea(this);
    setTopmost(this);
}

frmSplash::~frmSplash() = default;

QSizeF frmSplash::sizeInTwips(bool standardScreen)
{
    return standardScreen ? QSizeF(4692, 5295) : QSizeF(4815, 5190);
}

void frmSplash::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    if (!m_picture.isNull()) {
        // Stretched over the whole window, whose proportions differ between the two sizes of
        // sizeInTwips(), so the picture's own aspect ratio is not kept.
        painter.drawPixmap(rect(), m_picture);
        return;
    }
    QLinearGradient sky(rect().topLeft(), rect().bottomLeft());
    sky.setColorAt(0, QColor(34, 92, 150));
    sky.setColorAt(1, QColor(14, 40, 72));
    painter.fillRect(rect(), sky);
    painter.setPen(Qt::white);
    QFont title = font();
    title.setPointSize(28);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(rect().adjusted(0, 0, 0, -height() / 3), Qt::AlignCenter, u"Scentry"_s);
    QFont tagline = font();
    tagline.setPointSize(11);
    painter.setFont(tagline);
    painter.drawText(rect().adjusted(0, height() / 3, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
                     u"Sniffing out your next job"_s);
}

void frmSplash::closeEvent(QCloseEvent* event)
{
    // Hidden first, so that leaving the topmost band does not show it again.
    hide();
    clearTopmost(this);
    QWidget::closeEvent(event);
}

} // namespace scentry
