/*
 * Builds the frame under the panes with its text box, two clickable pictures and banner, all
 * children of that one frame. Nothing is placed or connected here: callers reach the widgets
 * through the accessors and give them their geometry. The panel starts in its closed look, with
 * read-only text on grey and the save button hidden.
 */
#include "shell/BottomPanel.h"

#include "platform/ui/BannerView.h"
#include "platform/ui/ClickableLabel.h"
#include "shell/PaneArtwork.h"

#include <QFrame>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

const QColor ButtonFace(0xC0, 0xC0, 0xC0);

} // namespace

// The frame is the first member declared, so it exists when the other widgets take it as their
// parent; keep that order.
BottomPanel::BottomPanel(QNetworkAccessManager& network, QWidget* host)
    : m_frame(new QFrame(host))
    , m_descriptionButton(new ClickableLabel(m_frame))
    , m_description(new QTextEdit(m_frame))
    , m_saveButton(new ClickableLabel(m_frame))
    , m_banner(new BannerView(network, m_frame))
    , Picture20(paneArtwork(u"picture20"_s))
    , Picture21(paneArtwork(u"picture21"_s))
{
    m_frame->setObjectName(u"Frame3"_s);
    m_frame->setFrameShape(QFrame::NoFrame);

    m_descriptionButton->setObjectName(u"Picture1"_s);
    m_descriptionButton->setAccessibleDescription(
        u"Opens or closes the box that describes the selected item"_s);
    m_descriptionButton->setAlignment(Qt::AlignCenter);
    showDescriptionOpened(false);

    m_description->setObjectName(u"Text2"_s);
    m_description->setReadOnly(true);
    m_description->setAcceptRichText(false);
    // Only the Base role, a text edit's background, changes in this copy, so the other colours
    // stay as they were.
    QPalette grey = m_description->palette();
    grey.setColor(QPalette::Base, ButtonFace);
    m_description->setPalette(grey);

    m_saveButton->setObjectName(u"Picture16"_s);
    m_saveButton->setPixmap(paneArtwork(u"picture16"_s));
    m_saveButton->setToolTip(u"Save description"_s);
    m_saveButton->setAccessibleDescription(u"Saves the comment typed for this Hot Dog"_s);
    m_saveButton->setAlignment(Qt::AlignCenter);
    m_saveButton->hide();

    m_banner->setObjectName(u"WebsterPro1"_s);
}

void BottomPanel::showDescriptionOpened(bool opened)
{
    m_descriptionButton->setPixmap(opened ? Picture21 : Picture20);
    m_descriptionButton->setToolTip(opened ? u"Close description"_s : u"Open description"_s);
}

} // namespace scentry
