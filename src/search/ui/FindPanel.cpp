#include "search/ui/FindPanel.h"

#include "platform/ui/Twips.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

constexpr double FindBoxMargin = 500;

} // namespace

FindPanel::FindPanel(QFrame* frame)
    : QObject(frame)
    , Label2(new QLabel(u"Find"_s, frame))
    , Text3(new QLineEdit(frame))
    , Check2(new QCheckBox(u"Retain found items"_s, frame))
{
    Label2->setObjectName(u"Label2"_s);
    Text3->setObjectName(u"Text3"_s);
    Text3->setToolTip(u"Item to search for"_s);
    Option1[0] = new QRadioButton(u"Any"_s, frame);
    Option1[1] = new QRadioButton(u"All"_s, frame);
    Option1[0]->setObjectName(u"Option1_0"_s);
    Option1[1]->setObjectName(u"Option1_1"_s);
    Option1[0]->setChecked(true);
    Check2->setObjectName(u"Check2"_s);
    Check2->setToolTip(u"If checked then each search adds to list"_s);
    Text3->installEventFilter(this);
    Check2->installEventFilter(this);
    // A screen reader names the box by its caption, and Tab walks the panel as it reads: the box,
    // Any or All, then Retain (the controls were made in another order).
    Label2->setBuddy(Text3);
    QWidget::setTabOrder(Text3, Option1[0]);
    QWidget::setTabOrder(Option1[0], Option1[1]);
    QWidget::setTabOrder(Option1[1], Check2);
}

void FindPanel::place(const Twips& twips, double panelWidth)
{
    // The design's places, each control at least as wide as its caption needs in the font of
    // this desktop.
    const auto put = [&twips](QWidget* control, double left, double top, double width,
                              double height) {
        QRect place = twips.toPixels(left, top, width, height);
        place.setWidth(std::max(place.width(), control->sizeHint().width()));
        control->setGeometry(place);
    };
    put(Label2, 0, 120, 375, 255);
    Text3->setGeometry(twips.toPixels(360, 120, panelWidth - FindBoxMargin, 285));
    put(Option1[0], 360, 480, 735, 252);
    put(Option1[1], 1200, 480, 492, 252);
    put(Check2, 1920, 480, 1935, 255);
}

bool FindPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text3 && event->type() == QEvent::MouseButtonPress) {
        Q_EMIT findBoxClicked();
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<const QKeyEvent*>(event)->key();
        if (watched == Text3 && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            Q_EMIT enterPressed();
            return true;
        }
        if (watched == Check2 && key == Qt::Key_Tab) {
            Q_EMIT tabFromRetain();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace scentry
