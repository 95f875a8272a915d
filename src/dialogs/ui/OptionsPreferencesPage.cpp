#include "dialogs/ui/OptionsPreferencesPage.h"

#include "dialogs/ui/TwipsPlacer.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

QRadioButton* choice(const QString& caption, int index, QWidget* frame)
{
    auto* button = new QRadioButton(caption, frame);
    button->setObjectName(u"Option1_%1"_s.arg(index));
    return button;
}

QString explanation()
{
    return u"Scentry opens the sites you pick in your web browser.\n\n"
           u"The banner at the top of the main window shows our sponsors in turn; you can keep it "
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
    Option1[0] = choice(u"User Windows default browser with Scentry."_s, 0, browserFrame);
    Option1[1] = choice(u"User Roamly the Browser as default for Scentry."_s, 1, browserFrame);
    Option1[5] = choice(u"Turn Advertising rotation on"_s, 5, advertisingFrame);
    Option1[4] = choice(u"Turn Advertising rotation off"_s, 4, advertisingFrame);

    placer.put(browserFrame, 0, 0, 4695, 3255);
    placer.put(Label1, 120, 360, 4455, 2775);
    // The browser choices sit past the frame's right edge, out of sight; they still carry the
    // stored choice.
    placer.put(Option1[0], 4680, 1800, 3855, 375);
    placer.put(Option1[1], 4680, 2640, 3855, 375);
    placer.put(advertisingFrame, 0, 3360, 4695, 1455);
    placer.put(Option1[5], 480, 360, 3855, 375);
    placer.put(Option1[4], 480, 840, 3855, 375);
}

void OptionsPreferencesPage::setTabStops(bool on)
{
    const Qt::FocusPolicy policy = on ? Qt::StrongFocus : Qt::ClickFocus;
    Option1[0]->setFocusPolicy(policy);
    Option1[1]->setFocusPolicy(policy);
}

bool OptionsPreferencesPage::hasTabStops() const
{
    return (Option1[0]->focusPolicy() & Qt::TabFocus) != 0;
}

} // namespace scentry
