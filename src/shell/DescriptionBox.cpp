#include "shell/DescriptionBox.h"

#include "platform/ui/ClickableLabel.h"
#include "platform/ui/Twips.h"
#include "shell/MainPanes.h"

#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

const QColor ButtonFace(0xC0, 0xC0, 0xC0);

void paint(QTextEdit* box, const QColor& colour)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, colour);
    box->setPalette(palette);
}

} // namespace

DescriptionBox::DescriptionBox(MainPanes& panes, QObject* parent)
    : QObject(parent)
    , m_panes(panes)
{
    connect(m_panes.Picture1, &ClickableLabel::clicked, this, &DescriptionBox::toggle);
    connect(m_panes.Picture16, &ClickableLabel::clicked, this, [this] {
        if (m_hotDogsShown)
            Q_EMIT saveRequested();
    });
}

void DescriptionBox::followView(View view)
{
    m_hotDogsShown = view == View::HotDogs;
}

void DescriptionBox::toggle()
{
    m_panes.Text2->setReadOnly(!m_hotDogsShown);
    if (descSlide == DescSlide::Closed)
        open();
    else
        close();
}

void DescriptionBox::open()
{
    m_panes.slideit(DescSlide::Open);
    descSlide = DescSlide::Open;
    if (!m_hotDogsShown)
        return;
    paint(m_panes.Text2, Qt::white);
    m_panes.Text2->setFocus();
    const Twips twips = m_panes.twips();
    const QRect button = m_panes.Picture1->geometry();
    m_panes.Picture16->setGeometry(button.left() + twips.toPixelsX(35),
                                   button.height() - twips.toPixelsY(300),
                                   button.width() - twips.toPixelsX(20), twips.toPixelsY(300));
    m_panes.Picture16->show();
    m_panes.Picture16->raise();
}

void DescriptionBox::close()
{
    paint(m_panes.Text2, ButtonFace);
    m_panes.Picture16->hide();
    m_panes.slideit(DescSlide::Closed);
    descSlide = DescSlide::Closed;
}

void DescriptionBox::closetext2()
{
    if (m_panes.Text2->isReadOnly())
        return;
    m_panes.Text2->setReadOnly(true);
    close();
}

void DescriptionBox::clearToButtonFace()
{
    m_panes.Text2->clear();
    paint(m_panes.Text2, ButtonFace);
}

void DescriptionBox::showHighlighted(const QString& text)
{
    paint(m_panes.Text2, Qt::cyan);
    m_panes.Text2->setPlainText(text);
}

void DescriptionBox::showText(const QString& text)
{
    m_panes.Text2->setPlainText(text);
}

} // namespace scentry
