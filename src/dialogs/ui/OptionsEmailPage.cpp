/*
 * Builds the options page for outgoing mail and keeps its subject, message and prompt boxes
 * consistent. The constructor creates the controls frame by frame, lays them out, then connects
 * the rules between the boxes and installs the Enter filter; each of these later steps uses
 * pointers that the create methods set. Ticking a box by hand or from code runs through the same
 * toggled signals, while the filter moves the focus on Enter without changing any value.
 */
#include "dialogs/ui/OptionsEmailPage.h"

#include "dialogs/ui/TwipsPlacer.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

// The design's measures, in twips.
constexpr double FrameLeft = 240;
constexpr double Indent = 240;
constexpr double FieldWidth = 2895;
constexpr double TextWidth = 3255;
// Sets the fixed height of Text5 in place: with lines of 15 pixels, a frame of 1 and a document
// margin of 4, the box becomes 45 + 2 + 8 = 55 pixels high.
constexpr int MessageLines = 3;

// Hands back the same pointer with its own type, so a control is created, named and assigned in
// one statement. The object name is what findChild and style sheets look for.
template <typename Control>
Control* named(Control* control, const QString& name, const QString& toolTip = {})
{
    control->setObjectName(name);
    if (!toolTip.isEmpty())
        control->setToolTip(toolTip);
    return control;
}

bool isEnter(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    // The cast is valid because the test above lets only key presses through.
    const int key = static_cast<const QKeyEvent*>(event)->key();
    // The main key arrives as Key_Return, the one on the number pad as Key_Enter.
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

OptionsEmailPage::OptionsEmailPage(const TwipsPlacer& placer, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"picOptions_1"_s);
    // The three create methods must run before place and connectModeRules, which use the controls
    // without checking for null.
    createServerFrame();
    createSendingFrame();
    createAfterFrame();
    place(placer);
    connectModeRules();
    // Text5 is left out on purpose of the rule: there Enter has to start a new line. The casts
    // give the list a single element type.
    for (QWidget* control : {static_cast<QWidget*>(Check3), static_cast<QWidget*>(Check4),
                             static_cast<QWidget*>(Text4)})
        control->installEventFilter(this);
}

void OptionsEmailPage::createServerFrame()
{
    serverFrame = new QGroupBox(u"Outgoing Mail Setup"_s, this);
    serverLabel = named(new QLabel(u"SMTP Mail Server"_s, serverFrame), u"serverLabel"_s,
                        u"SMTP.example.com"_s);
    Text8 = named(new QLineEdit(serverFrame), u"Text8"_s);
    addressLabel = named(new QLabel(u"Email Address"_s, serverFrame), u"addressLabel"_s,
                         u"Your email address "_s);
    Text2 = named(new QLineEdit(serverFrame), u"Text2"_s, u"@ is not required"_s);
}

void OptionsEmailPage::createSendingFrame()
{
    sendingFrame = new QGroupBox(u"When I send a bookmark to someone:"_s, this);
    // Qt passes a tool-tip event up to the parent when a control has no tip of its own, so the
    // check boxes in this frame show this text.
    sendingFrame->setToolTip(u"Will ask you to input subject or message"_s);
    Check3 =
        named(new QCheckBox(u"Automatically enter this subject "_s, sendingFrame), u"Check3"_s);
    Text4 = named(new QLineEdit(sendingFrame), u"Text4"_s, u"Subject to send"_s);
    Check4 = named(new QCheckBox(u"Automatically enter this message"_s, sendingFrame), u"Check4"_s);
    Text5 = named(new QTextEdit(sendingFrame), u"Text5"_s, u"Message to send"_s);
    // Pasted text loses its formatting, so the message stays plain.
    Text5->setAcceptRichText(false);
    Text5->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab passes the message by; a click reaches it, and so does Enter in Text4, since setFocus
    // does not depend on this policy.
    Text5->setFocusPolicy(Qt::ClickFocus);
    Check1 = named(new QCheckBox(u"Prompt me for subject and message each time."_s, sendingFrame),
                   u"Check1"_s);
}

void OptionsEmailPage::createAfterFrame()
{
    afterFrame = new QGroupBox(u"After sending email"_s, this);
    Check2 =
        named(new QCheckBox(u"Automatically close Send Email window "_s, afterFrame), u"Check2"_s);
    Check5 = named(new QCheckBox(u"Confirm message was sent"_s, afterFrame), u"Check5"_s);
}

void OptionsEmailPage::place(const TwipsPlacer& placer)
{
    // Laid out by what the captions need in the font in use, never narrower than the design.
    labelledRows(serverFrame, {{serverLabel, Text8}, {addressLabel, Text2}});
    placer.atLeast(Text8, FieldWidth);
    placer.atLeast(Text2, FieldWidth);

    auto* sending = new QGridLayout(sendingFrame);
    // Extra width goes to the texts, while the indent column keeps its minimum.
    sending->setColumnStretch(1, 1);
    // The two texts stand indented under their boxes.
    sending->setColumnMinimumWidth(0, placer.twips().toPixelsX(Indent));
    // The boxes span both columns, so their captions start at the left edge; the texts use column
    // 1 alone and begin after the indent.
    sending->addWidget(Check3, 0, 0, 1, 2);
    sending->addWidget(Text4, 1, 1);
    sending->addWidget(Check4, 2, 0, 1, 2);
    sending->addWidget(Text5, 3, 1);
    sending->addWidget(Check1, 4, 0, 1, 2);
    placer.atLeast(Text4, TextWidth);
    // A message of a few lines shows whole.
    Text5->setFixedHeight(Text5->fontMetrics().lineSpacing() * MessageLines +
                          2 * Text5->frameWidth() +
                          2 * qRound(Text5->document()->documentMargin()));
    placer.atLeast(Text5, TextWidth);

    auto* after = new QVBoxLayout(afterFrame);
    after->addWidget(Check2);
    after->addWidget(Check5);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(placer.twips().toPixelsX(FrameLeft), 0, 0, 0);
    page->addWidget(serverFrame);
    page->addWidget(sendingFrame);
    page->addWidget(afterFrame);
    // Takes up the spare height, which would otherwise be spread over the three frames.
    page->addStretch();
}

void OptionsEmailPage::connectModeRules()
{
    // toggled also fires when the program ticks a box, so loading obeys the same rules.
    const auto clearPrompt = [this](bool ticked) {
        // Acts on ticking only. When Check1 clears the other two, their signals arrive here with
        // false and leave Check1 ticked.
        if (ticked)
            Check1->setChecked(false);
    };
    // Subject and message do not exclude each other, so Check3 and Check4 may both be ticked.
    connect(Check3, &QCheckBox::toggled, this, clearPrompt);
    connect(Check4, &QCheckBox::toggled, this, clearPrompt);
    connect(Check1, &QCheckBox::toggled, this, [this](bool ticked) {
        // Needed because clearPrompt unticks Check1: ticking Check3 sends false here, and without
        // this return Check3 would be cleared again at once.
        if (!ticked)
            return;
        Check3->setChecked(false);
        Check4->setChecked(false);
    });
}

// Switches whether Tab stops at the page's controls. Text5 is not in the list and keeps the
// click-only focus it was created with.
void OptionsEmailPage::setTabStops(bool on)
{
    // ClickFocus takes a control out of the Tab order but still lets the mouse reach it.
    const Qt::FocusPolicy policy = on ? Qt::StrongFocus : Qt::ClickFocus;
    for (QWidget* control : {static_cast<QWidget*>(Text8), static_cast<QWidget*>(Text2),
                             static_cast<QWidget*>(Check3), static_cast<QWidget*>(Text4),
                             static_cast<QWidget*>(Check4), static_cast<QWidget*>(Check1),
                             static_cast<QWidget*>(Check2), static_cast<QWidget*>(Check5)})
        control->setFocusPolicy(policy);
}

bool OptionsEmailPage::hasMailMode() const
{
    // The rules only untick boxes and never force one on, so all three can be off; this tells the
    // caller whether that is so.
    return Check3->isChecked() || Check1->isChecked() || Check4->isChecked();
}

bool OptionsEmailPage::eventFilter(QObject* watched, QEvent* event)
{
    // Everything but an Enter press goes on to the base class, so typing, clicks and Tab work as
    // usual.
    if (!isEnter(event))
        return QWidget::eventFilter(watched, event);
    // Enter walks from the subject choice through the message choice to the two texts.
    if (watched == Check3)
        Check4->setFocus(Qt::OtherFocusReason);
    else if (watched == Check4)
        Text4->setFocus(Qt::OtherFocusReason);
    else if (watched == Text4)
        Text5->setFocus(Qt::OtherFocusReason);
    // Reports the key as handled. Otherwise it would go on to the control and could reach a
    // surrounding dialog, where Enter presses the default button.
    return true;
}

} // namespace scentry
