/*
 * Builds a page with two framed pairs of radio buttons, one pair for the browser and one for the
 * advertising. The constructor creates the controls and hands all but the browser pair to layouts;
 * resizeEvent() puts that pair just beyond its frame's right edge each time the page changes size.
 * setTabStops() moves the same pair in and out of the Tab order, and hasTabStops() reads that
 * state back from the buttons.
 */
#include "dialogs/ui/OptionsPreferencesPage.h"

#include "dialogs/ui/TwipsPlacer.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

// The design's measures, in twips.
constexpr double FrameWidth = 4695;
constexpr double BrowserFrameHeight = 3255;
constexpr double ChoiceIndent = 480;

QRadioButton* choice(const QString& caption, int index, QWidget* frame)
{
    // The parent also makes the group: radio buttons under one parent exclude each other, so the
    // browser and the advertising are chosen independently.
    auto* button = new QRadioButton(caption, frame);
    button->setObjectName(u"Option1_%1"_s.arg(index));
    return button;
}

QString explanation()
{
    return u"Scentry opens the sites you pick in your web browser.\n\n"
           u"The banner at the bottom of the main window shows our sponsors in turn; you can keep "
           u"it "
           u"still below.\n\n"
           u"To mail bookmarks to yourself or to others, set up your mail server on the Email "
           u"and Server tabs."_s;
}

} // namespace

OptionsPreferencesPage::OptionsPreferencesPage(const TwipsPlacer& placer, QWidget* parent)
    : QWidget(parent)
    , browserFrame(new QGroupBox(this))
    , Label1(new QLabel(explanation(), browserFrame))
    , advertisingFrame(new QGroupBox(u"Advertising"_s, this))
{
    setObjectName(u"picOptions_0"_s);
    Label1->setObjectName(u"Label1"_s);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Elements 2 and 3 stay null, so code that walks the whole array has to test for that.
    Option1[0] = choice(u"User Windows default browser with Scentry."_s, 0, browserFrame);
    Option1[1] = choice(u"User Roamly the Browser as default for Scentry."_s, 1, browserFrame);
    Option1[5] = choice(u"Turn Advertising rotation on"_s, 5, advertisingFrame);
    Option1[4] = choice(u"Turn Advertising rotation off"_s, 4, advertisingFrame);

    // Laid out by what the texts need in the font in use, never smaller than the design.
    auto* browser = new QVBoxLayout(browserFrame);
    browser->addWidget(Label1);
    placer.atLeast(browserFrame, FrameWidth, BrowserFrameHeight);
    // The browser choices sit past the frame's right edge, out of sight; they still carry the
    // stored choice.
    m_hiddenChoiceTops = {placer.twips().toPixelsY(1800), placer.twips().toPixelsY(2640)};
    // No layout manages these two, so they need a size of their own.
    for (const int index : {0, 1})
        Option1[index]->resize(placer.twips().toPixels(3855, 375));

    auto* advertising = new QVBoxLayout(advertisingFrame);
    advertising->setContentsMargins(placer.twips().toPixelsX(ChoiceIndent), -1, -1, -1);
    advertising->addWidget(Option1[5]);
    advertising->addWidget(Option1[4]);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(browserFrame);
    page->addWidget(advertisingFrame);
    page->addStretch();
}

void OptionsPreferencesPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    browserFrame->layout()->activate();
    // A child whose x equals its parent's width is clipped away entirely: in a frame 313 pixels
    // wide it starts at 313, one past the last visible column.
    for (std::size_t n = 0; n < m_hiddenChoiceTops.size(); ++n)
        Option1.at(n)->move(browserFrame->width(), m_hiddenChoiceTops.at(n));
}

void OptionsPreferencesPage::setTabStops(bool on)
{
    const Qt::FocusPolicy policy = on ? Qt::StrongFocus : Qt::ClickFocus;
    Option1[0]->setFocusPolicy(policy);
    Option1[1]->setFocusPolicy(policy);
}

bool OptionsPreferencesPage::hasTabStops() const
{
    // One button answers for both, as setTabStops() gives them the same policy. StrongFocus
    // contains the TabFocus bit and ClickFocus does not.
    return (Option1[0]->focusPolicy() & Qt::TabFocus) != 0;
}

} // namespace scentry
