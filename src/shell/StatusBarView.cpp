/*
 * Stacks two pages, the panels and a single message, and shows one at a time. The current page is
 * the only record of the mode: isSimple reads it, setStatus flips it and setStatushot goes to the
 * message each time. A timer refreshes the time panel every second, even while the message page is
 * in front.
 */
#include "shell/StatusBarView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedLayout>
#include <QTime>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

QLabel* sunkenLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setContentsMargins(4, 0, 4, 0);
    return label;
}

} // namespace

StatusBarView::StatusBarView(QWidget* parent)
    : QWidget(parent)
    , m_pages(new QStackedLayout(this))
    , m_clock(new QTimer(this))
{
    setObjectName(u"sbStatusBar"_s);
    auto* panels = new QWidget(this);
    auto* row = new QHBoxLayout(panels);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    m_statusPanel = sunkenLabel(u"Status"_s, panels);
    m_timePanel = sunkenLabel(QString(), panels);
    row->addWidget(m_statusPanel, 1);
    row->addWidget(m_timePanel);
    m_simple = sunkenLabel(QString(), this);
    // The panels go in first: showPanels selects page 0, and a stacked layout starts out on the
    // first page added.
    m_pages->addWidget(panels);
    m_pages->addWidget(m_simple);

    // Fills the time panel at once, since the first timeout comes a second later.
    showTime();
    connect(m_clock, &QTimer::timeout, this, &StatusBarView::showTime);
    m_clock->start(1000);
}

bool StatusBarView::isSimple() const
{
    return m_pages->currentWidget() == m_simple;
}

QString StatusBarView::simpleText() const
{
    return m_simple->text();
}

QString StatusBarView::panelText(int panel) const
{
    // 0 is the status panel; every other number gives the time.
    return panel == 0 ? m_statusPanel->text() : m_timePanel->text();
}

void StatusBarView::showPanels()
{
    m_pages->setCurrentIndex(0);
}

void StatusBarView::showSimpleText(const QString& message)
{
    m_simple->setText(message);
    m_pages->setCurrentWidget(m_simple);
}

void StatusBarView::setStatus(const QString& Message, qint16 /*PanelNum*/)
{
    if (isSimple())
        showPanels();
    else
        showSimpleText(Message);
}

void StatusBarView::setStatushot(const QString& Message, qint16 /*PanelNum*/)
{
    showSimpleText(Message);
}

void StatusBarView::showTime()
{
    m_timePanel->setText(QTime::currentTime().toString(u"h:mm AP"_s));
}

} // namespace scentry
