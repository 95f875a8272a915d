/*
 * Switches the description box between its closed and opened states, with descSlide holding the
 * current one. A click on the box's button runs toggle(), which calls open() or close(); both let
 * MainPanes::slideit() lay the window out. followView() must have told the box the current view,
 * since only then can it tell whether text may be edited and saved.
 */
#include "shell/DescriptionBox.h"

#include "platform/ui/ClickableLabel.h"
#include "platform/ui/Twips.h"
#include "shell/BottomPanel.h"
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
    connect(m_panes.bottomPanel().descriptionButton(), &ClickableLabel::clicked, this,
            &DescriptionBox::toggle);
    connect(m_panes.bottomPanel().saveButton(), &ClickableLabel::clicked, this, [this] {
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
    // Set on closing too, so after a closing click in the Hot Dogs view the box is still editable.
    // closetext2() goes by this flag and not by descSlide.
    m_panes.bottomPanel().description()->setReadOnly(!m_hotDogsShown);
    if (descSlide == DescSlide::Closed)
        open();
    else
        close();
}

void DescriptionBox::open()
{
    // Comes first because it lays the window out: the button's geometry read below is then that of
    // the opened panel.
    m_panes.slideit(DescSlide::Open);
    descSlide = DescSlide::Open;
    if (!m_hotDogsShown)
        return;
    paint(m_panes.bottomPanel().description(), Qt::white);
    m_panes.bottomPanel().description()->setFocus();
    const Twips twips = m_panes.twips();
    const QRect button = m_panes.bottomPanel().descriptionButton()->geometry();
    // Both buttons have the same parent, so their coordinates compare directly. For a button 1050
    // twips high, the save button starts at 750 and is 300 high, ending level with the height of
    // 1050.
    m_panes.bottomPanel().saveButton()->setGeometry(
        button.left() + twips.toPixelsX(35), button.height() - twips.toPixelsY(300),
        button.width() - twips.toPixelsX(20), twips.toPixelsY(300));
    m_panes.bottomPanel().saveButton()->show();
    m_panes.bottomPanel().saveButton()->raise();
}

void DescriptionBox::close()
{
    paint(m_panes.bottomPanel().description(), ButtonFace);
    m_panes.bottomPanel().saveButton()->hide();
    m_panes.slideit(DescSlide::Closed);
    descSlide = DescSlide::Closed;
}

void DescriptionBox::closetext2()
{
    if (m_panes.bottomPanel().description()->isReadOnly())
        return;
    m_panes.bottomPanel().description()->setReadOnly(true);
    close();
}

void DescriptionBox::clearToButtonFace()
{
    m_panes.bottomPanel().description()->clear();
    paint(m_panes.bottomPanel().description(), ButtonFace);
}

// The cyan stays until close(), clearToButtonFace() or an opening in the Hot Dogs view repaints
// the box; showText() leaves the colour alone.
void DescriptionBox::showHighlighted(const QString& text)
{
    paint(m_panes.bottomPanel().description(), Qt::cyan);
    m_panes.bottomPanel().description()->setPlainText(text);
}

void DescriptionBox::showText(const QString& text)
{
    m_panes.bottomPanel().description()->setPlainText(text);
}

} // namespace scentry
