/*
 * Drives the options dialog as a user would, through clicks, keys and typed text, and checks what
 * reaches the controls, the settings file, the copies in memory and the password's storage. Values
 * stored before open() are loaded into the three pages; OK checks them and writes them back, while
 * Cancel writes nothing. Tests read the results through a second SettingsStore on the same file,
 * so they see what is on disk. The dialog is held in a QPointer, since closing may delete it.
 */
#include "core/MailPassword.h"
#include "dialogs/ui/OptionsEmailPage.h"
#include "dialogs/ui/OptionsPreferencesPage.h"
#include "dialogs/ui/OptionsServerPage.h"
#include "dialogs/ui/frmOptions.h"
#include "platform/ui/Twips.h"
#include "support/Eventually.h"
#include "support/MemorySecretStore.h"
#include "support/ServicesFixture.h"
#include "support/UserKeys.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>

#include <algorithm>
#include <array>
#include <sys/stat.h>

using namespace Qt::StringLiterals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace scentry {
namespace {

using Asked = test::ScriptedPrompts::Asked;

// The trailing space is part of the default; tests compare the whole string.
const QString DefaultSubject = u"I pawmark'd this page for your job hunt. "_s;
const QString WarningText = u"You must have one message option selected\r\n"
                            u"for email to work properly!\r\nDo you want to exit?"_s;

class OptionsDialogTest : public test::ServicesFixture
{
protected:
    frmOptions* open()
    {
        // Created without a parent. The pointer is overwritten, so a test that opens several
        // dialogs has to delete the earlier one itself.
        dialog = new frmOptions(services, password);
        dialog->show();
        return dialog;
    }
    void store(const SettingKey& key, const QString& value) { settings.save(key, value); }
    QString iniText() const { return QString::fromUtf8(folder.read(u"Scentry.ini"_s)); }
    // Sends press and release events, so the button emits clicked as it does for a user;
    // setChecked would not emit it.
    static void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    static void choose(QComboBox* box, int row)
    {
        box->setCurrentIndex(row);
        // Qt emits activated only when a user picks an item, not on setCurrentIndex, so the signal
        // is sent by hand to reach the code that reacts to a choice.
        Q_EMIT box->activated(row);
    }
    OptionsEmailPage& email() const { return *dialog->emailPage; }
    OptionsServerPage& server() const { return *dialog->serverPage; }

    // Declared before password, which is constructed from it; members are initialised in the order
    // of declaration.
    test::MemorySecretStore secrets;
    MailPassword password{settings, secrets};
    QPointer<frmOptions> dialog;
};

TEST_F(OptionsDialogTest, firstOpening_onCleanStore_ticksSubjectAndShowsDefaultSubject)
{
    open();

    EXPECT_TRUE(email().Text8->text().isEmpty());
    EXPECT_TRUE(email().Text2->text().isEmpty());
    EXPECT_TRUE(email().Check3->isChecked());
    EXPECT_FALSE(email().Check4->isChecked());
    EXPECT_FALSE(email().Check1->isChecked());
    EXPECT_EQ(email().Text4->text(), DefaultSubject);
    // Opening already puts the default subject into the shared copy in memory, although the
    // settings file is not made yet.
    EXPECT_EQ(state.settings.qicksub, DefaultSubject);
    EXPECT_TRUE(dialog->preferencesPage->Option1[0]->isChecked());
    EXPECT_TRUE(dialog->preferencesPage->Option1[5]->isChecked());
    EXPECT_EQ(server().portBox->value(), 25);
    EXPECT_EQ(server().security(), ServerSecurity::None);
    EXPECT_TRUE(server().userBox->text().isEmpty());
    EXPECT_THAT(server().passwordPlaceLabel->text().toStdString(), HasSubstr("settings file"));
    // Opening saves nothing: no key is made before the user says OK.
    EXPECT_FALSE(QFile::exists(settings.filePath()));

    // The design's size at the least; a larger font makes it larger.
    const QSize design = Twips::forPrimaryScreen().toPixels(5685, 6615);
    EXPECT_GE(dialog->width(), design.width());
    EXPECT_GE(dialog->height(), design.height());
    // The subject's beginning shows.
    EXPECT_EQ(email().Text4->cursorPosition(), 0);
    EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QTabBar* tabs = dialog->tbsOptions;
    // An assertion that stops the test here, because the lines below index the tabs.
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(0), u"Preferences"_s);
    EXPECT_EQ(tabs->tabText(1), u" Email "_s);
    EXPECT_EQ(tabs->tabData(1).toString(), u"quicksend1"_s);
    EXPECT_EQ(tabs->tabToolTip(1), u"Quick Send Email"_s);
    EXPECT_EQ(tabs->tabText(2), u"Server"_s);
}

// Picks the controls whose width the layout test measures. Push buttons, check boxes and radio
// buttons all derive from QAbstractButton, so one cast covers them.
bool isCaptionOrField(const QWidget* control)
{
    return qobject_cast<const QAbstractButton*>(control) != nullptr ||
           qobject_cast<const QLabel*>(control) != nullptr ||
           qobject_cast<const QGroupBox*>(control) != nullptr ||
           qobject_cast<const QLineEdit*>(control) != nullptr;
}

// Repeats the layout check at several font sizes. The font is set in SetUp, which runs before the
// test body opens the dialog, so the controls are built and measured with it.
class OptionsLayoutTest : public OptionsDialogTest, public testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        // The application font is shared by the whole process; without restoring it in TearDown,
        // later tests would run with the last size set here.
        m_font = QApplication::font();
        QFont font(u"DejaVu Sans"_s);
        font.setPointSize(GetParam());
        QApplication::setFont(font);
    }
    void TearDown() override { QApplication::setFont(m_font); }

private:
    QFont m_font;
};

// Whatever the font, every caption shows whole, every control lies inside its frame and the
// dialog, and no frame runs under the buttons.
TEST_P(OptionsLayoutTest, everyCaptionShowsWhole_andNothingRunsUnderTheButtons)
{
    open();
    // These two radio buttons are left out of every measurement below.
    const std::array<QWidget*, 2> hidden{dialog->preferencesPage->Option1[0],
                                         dialog->preferencesPage->Option1[1]};
    for (int tab = 0; tab < dialog->tbsOptions->count(); ++tab) {
        dialog->showPage(tab);
        QWidget* page = dialog->picOptions().at(static_cast<std::size_t>(tab));
        // Applies a pending layout at once, so that the sizes read below are final without running
        // the event loop.
        if (page->layout() != nullptr)
            page->layout()->activate();
        SCOPED_TRACE(page->objectName().toStdString());
        for (QWidget* control : page->findChildren<QWidget*>()) {
            // isVisibleTo(page) looks only at hiding between the control and its page, so controls
            // hidden on purpose are passed over.
            const bool shown = control->isVisibleTo(page) &&
                               std::find(hidden.begin(), hidden.end(), control) == hidden.end();
            if (!shown || !isCaptionOrField(control))
                continue;
            SCOPED_TRACE(control->objectName().toStdString());
            const auto* label = qobject_cast<QLabel*>(control);
            // A label that wraps may be narrower than its text on one line, so only the others
            // have to reach their minimum hint.
            if (label == nullptr || !label->wordWrap()) {
                EXPECT_GE(control->width(), control->minimumSizeHint().width());
            }
            // Controls may sit inside frames, so their corner is mapped to dialog coordinates
            // before it is compared with the dialog's rectangle and the OK button.
            const QRect inDialog(control->mapTo(dialog, QPoint(0, 0)), control->size());
            EXPECT_TRUE(QRect(QPoint(0, 0), dialog->size()).contains(inDialog));
            if (qobject_cast<QGroupBox*>(control) != nullptr) {
                // QRect::bottom() is top + height - 1, so a frame that ends exactly where the
                // button begins still passes.
                EXPECT_LT(inDialog.bottom(), dialog->cmdOK->y());
            }
        }
    }
    EXPECT_GE(dialog->cmdOK->width(), dialog->cmdOK->sizeHint().width());
    EXPECT_LE(dialog->cmdCancel->geometry().right(), dialog->width());
}

INSTANTIATE_TEST_SUITE_P(FontSizes, OptionsLayoutTest, testing::Values(8, 12, 16),
                         [](const testing::TestParamInfo<int>& info) {
                             // Names the runs points8, points12 and points16; GoogleTest accepts
                             // only letters, digits and underscores in such a name.
                             return u"points%1"_s.arg(info.param).toStdString();
                         });

// A page that is not current must be hidden, disabled, moved far to the left and out of the tab
// order, all at once. Each switch is therefore checked for every page, and for sample controls on
// the page left as well as the page entered.
TEST_F(OptionsDialogTest, tabSwitching_showsOnePageAndGivesItTheTabOrder)
{
    open();
    const Twips twips = Twips::forPrimaryScreen();
    const auto pages = dialog->picOptions();
    const auto expectShown = [&](std::size_t shown) {
        for (std::size_t index = 0; index < pages.size(); ++index) {
            SCOPED_TRACE(index);
            EXPECT_EQ(pages.at(index)->isVisible(), index == shown);
            EXPECT_EQ(pages.at(index)->isEnabled(), index == shown);
            // The current page stands at 480 twips, which is 32 pixels at 96 dots per inch; the
            // others are parked at -20000.
            EXPECT_EQ(pages.at(index)->x(), twips.toPixelsX(index == shown ? 480 : -20000));
        }
    };
    // Reads the focus policy itself, so the dialog has to change the policy of the controls when
    // it switches pages; hiding the page alone would not satisfy this.
    const auto inTabOrder = [](const QWidget* control) {
        return (control->focusPolicy() & Qt::TabFocus) != 0;
    };

    expectShown(0);
    EXPECT_TRUE(inTabOrder(dialog->preferencesPage->Option1[0]));
    EXPECT_FALSE(inTabOrder(email().Check3));
    EXPECT_FALSE(inTabOrder(email().Text8));

    // The first switch is a mouse click on the tab, the later ones set the index in code; both
    // have to lead to the same page change.
    QTest::mouseClick(dialog->tbsOptions, Qt::LeftButton, {},
                      dialog->tbsOptions->tabRect(1).center());
    expectShown(1);
    EXPECT_FALSE(inTabOrder(dialog->preferencesPage->Option1[0]));
    EXPECT_FALSE(inTabOrder(dialog->preferencesPage->Option1[1]));
    EXPECT_TRUE(inTabOrder(email().Check3));
    EXPECT_TRUE(inTabOrder(email().Text8));
    EXPECT_TRUE(inTabOrder(email().Check5));
    // Text5 stays out of the tab order even while its own page is shown.
    EXPECT_FALSE(inTabOrder(email().Text5));

    dialog->tbsOptions->setCurrentIndex(2);
    expectShown(2);
    EXPECT_TRUE(inTabOrder(server().portBox));
    EXPECT_FALSE(inTabOrder(email().Check3));

    dialog->tbsOptions->setCurrentIndex(0);
    expectShown(0);
    EXPECT_TRUE(inTabOrder(dialog->preferencesPage->Option1[0]));
    EXPECT_FALSE(inTabOrder(server().portBox));
}

// The stored flags act one after the other: qsub ticks the subject box, qmess the message box, and
// promptsub then clears both and ticks its own. With 1/1/1 the two first ticks are therefore
// undone and Check1 alone remains. If nothing is ticked at the end, the subject is.
TEST_F(OptionsDialogTest, storedModes_loadInOrder_soTheLastTickedRuleWins)
{
    const struct
    {
        const char* qsub;
        const char* qmess;
        const char* promptsub;
        bool check3;
        bool check4;
        bool check1;
    } cases[] = {
        {"1", "0", "1", false, false, true}, // a stored prompt clears the automatic subject
        {"1", "1", "1", false, false, true},
        {"0", "1", "0", false, true, false},
        {"1", "1", "0", true, true, false},
        {"0", "0", "0", true, false, false}, // none stored: the subject is ticked
        {"x", "", "0", true, false, false},  // not numbers count as 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.qsub) + "/" + c.qmess + "/" + c.promptsub);
        // All three keys are written for each row, so no value is carried over from the row
        // before.
        store(SettingKeys::qsub, QString::fromLatin1(c.qsub));
        store(SettingKeys::qmess, QString::fromLatin1(c.qmess));
        store(SettingKeys::promptsub, QString::fromLatin1(c.promptsub));
        open();
        EXPECT_EQ(email().Check3->isChecked(), c.check3);
        EXPECT_EQ(email().Check4->isChecked(), c.check4);
        EXPECT_EQ(email().Check1->isChecked(), c.check1);
        // The next row needs a dialog that loads the new values; deleting this one also sets the
        // QPointer to null.
        delete dialog.data();
    }
}

// Check1 excludes both Check3 and Check4, while those two may be ticked together. The steps run
// through one sequence on the same dialog, so each expectation depends on the clicks before it,
// starting from the default with Check3 ticked.
TEST_F(OptionsDialogTest, tickingAMode_clearsTheModesItExcludes)
{
    open();
    // The email page is disabled while another page is current, and a disabled widget ignores
    // mouse clicks.
    dialog->showPage(1);

    click(email().Check1);
    EXPECT_TRUE(email().Check1->isChecked());
    EXPECT_FALSE(email().Check3->isChecked());
    click(email().Check4);
    EXPECT_TRUE(email().Check4->isChecked());
    EXPECT_FALSE(email().Check1->isChecked());
    click(email().Check3);
    EXPECT_TRUE(email().Check3->isChecked());
    EXPECT_TRUE(email().Check4->isChecked());
    click(email().Check1);
    EXPECT_FALSE(email().Check3->isChecked());
    EXPECT_FALSE(email().Check4->isChecked());
}

// Return in a dialog would normally press its default button. Here it has to move the focus along
// Check3, Check4, Text4 and Text5 instead, leaving the dialog open and the tick unchanged. Both
// the main Return key and the keypad's Enter are tried.
TEST_F(OptionsDialogTest, enter_walksFromSubjectChoiceToMessageBox)
{
    open();
    dialog->showPage(1);
    dialog->activateWindow();
    // hasFocus() is true only in the active window, so the test cannot go on before the window
    // system has activated the dialog.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));

    email().Check3->setFocus();
    ASSERT_TRUE(test::UserKeys::press(email().Check3, Qt::Key_Return));
    EXPECT_TRUE(email().Check4->hasFocus());
    ASSERT_TRUE(test::UserKeys::press(email().Check4, Qt::Key_Enter));
    EXPECT_TRUE(email().Text4->hasFocus());
    ASSERT_TRUE(test::UserKeys::press(email().Text4, Qt::Key_Return));
    EXPECT_TRUE(email().Text5->hasFocus());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(email().Check3->isChecked());
}

TEST_F(OptionsDialogTest, ok_savesEveryValue_andRefreshesTheCopiesInMemory)
{
    open();
    dialog->showPage(1);
    email().Text8->setText(u"smtp.example.com"_s);
    email().Text2->setText(u"jobseeker"_s);
    // Check3 is ticked by default, so after this click both modes are on and both qsub and qmess
    // are expected to be 1.
    click(email().Check4);
    email().Text4->setText(u"A job for you"_s);
    email().Text5->setPlainText(u"Look at this."_s);
    click(email().Check2);
    click(email().Check5);
    dialog->showPage(0);
    click(dialog->preferencesPage->Option1[1]);
    click(dialog->preferencesPage->Option1[4]);

    click(dialog->cmdOK);

    // Closing hides the dialog at once but may delete it later, so either state is accepted.
    EXPECT_TRUE(dialog.isNull() || !dialog->isVisible());
    EXPECT_THAT(prompts.asked, IsEmpty());
    const struct
    {
        SettingKey key;
        QString value;
    } saved[] = {
        {SettingKeys::outmailserver, u"smtp.example.com"_s},
        {SettingKeys::mailusername, u"jobseeker"_s},
        {SettingKeys::qsub, u"1"_s},
        {SettingKeys::qmess, u"1"_s},
        {SettingKeys::promptsub, u"0"_s},
        {SettingKeys::qicksub, u"A job for you"_s},
        {SettingKeys::qickmess, u"Look at this."_s},
        {SettingKeys::closemail, u"1"_s},
        {SettingKeys::confirm, u"1"_s},
        {SettingKeys::roamlyuse, u"1"_s},
        {SettingKeys::adson, u"1"_s},
        {SettingKeys::smtpport, u"25"_s},
        {SettingKeys::smtpsecurity, u"none"_s},
        {SettingKeys::smtpuser, QString()},
    };
    const SettingsStore reread(settings.filePath());
    for (const auto& s : saved) {
        // The presence of the key is checked apart from its value, because smtpuser has to be
        // written even though it is empty. The server page was not touched, and its defaults of 25
        // and none are saved too.
        EXPECT_TRUE(reread.contains(s.key)) << s.key.name.toString().toStdString();
        EXPECT_EQ(reread.read(s.key), s.value) << s.key.name.toString().toStdString();
    }
    // The rest of the program reads these copies, so OK has to update them together with the file.
    const SettingsCopies& copies = state.settings;
    EXPECT_EQ(copies.outmailserver, u"smtp.example.com"_s);
    EXPECT_EQ(copies.mailusername, u"jobseeker"_s);
    EXPECT_EQ(copies.qsub, 1);
    EXPECT_EQ(copies.qmess, 1);
    EXPECT_EQ(copies.promptsub, 0);
    EXPECT_EQ(copies.qicksub, u"A job for you"_s);
    EXPECT_EQ(copies.qickmess, u"Look at this."_s);
    EXPECT_EQ(copies.confirm, 1);
    EXPECT_TRUE(copies.roamlyuse);
    EXPECT_TRUE(copies.adson);
}

// With no mode ticked, OK saves the other values first and only then asks whether to exit. The
// three mode keys are left as they were: qsub and qmess keep their stored 1, and promptsub, which
// was never stored, is not created.
TEST_F(OptionsDialogTest, okWithNoModeTicked_savesTheRest_keepsTheModes_andNoKeepsItOpen)
{
    store(SettingKeys::qsub, u"1"_s);
    store(SettingKeys::qmess, u"1"_s);
    open();
    dialog->showPage(1);
    click(email().Check3);
    click(email().Check4);
    email().Text8->setText(u"smtp.example.com"_s);
    email().Text4->setText(u"Changed subject"_s);
    // False is the answer No, which keeps the dialog open although part of the values has been
    // written.
    prompts.questionAnswers = {false};

    click(dialog->cmdOK);

    ASSERT_EQ(prompts.asked.size(), 1);
    EXPECT_EQ(prompts.asked[0].kind, Asked::Kind::Question);
    EXPECT_EQ(prompts.asked[0].title, u"Warning"_s);
    EXPECT_EQ(prompts.asked[0].text, WarningText);
    // Stops the test if the dialog is gone, since the next lines use it.
    ASSERT_FALSE(dialog.isNull());
    EXPECT_TRUE(dialog->isVisible());
    const SettingsStore reread(settings.filePath());
    EXPECT_EQ(reread.read(SettingKeys::outmailserver), u"smtp.example.com"_s);
    EXPECT_EQ(reread.read(SettingKeys::qicksub), u"Changed subject"_s);
    EXPECT_EQ(reread.read(SettingKeys::qsub), u"1"_s);
    EXPECT_EQ(reread.read(SettingKeys::qmess), u"1"_s);
    EXPECT_FALSE(reread.contains(SettingKeys::promptsub));
    EXPECT_EQ(state.settings.outmailserver, u"smtp.example.com"_s);

    // Escape closes by Cancel; the same question, and Yes lets it go.
    prompts.questionAnswers = {true};
    ASSERT_TRUE(test::UserKeys::press(dialog, Qt::Key_Escape));
    ASSERT_EQ(prompts.asked.size(), 2);
    EXPECT_EQ(prompts.asked[1].text, WarningText);
    EXPECT_TRUE(dialog.isNull() || !dialog->isVisible());
}

TEST_F(OptionsDialogTest, openedForTheMainWindow_isModalAndForgottenWhenClosed)
{
    QWidget mainWindow;
    mainWindow.show();
    dialog = frmOptions::showOptions(services, password, &mainWindow);
    ASSERT_FALSE(dialog.isNull());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->isModal());
    // The keyboard works the dialog from the start.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    // It is not enough that the window is active: a control inside it must hold the focus, or keys
    // would go nowhere.
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->window(), dialog.data());

    click(dialog->cmdCancel);

    // The deletion comes through the event loop after the click, so the test waits for it.
    EXPECT_EVENTUALLY(dialog.isNull());
}

TEST_F(OptionsDialogTest, cancel_savesNothing_butKeepsTheDefaultSubjectInMemory)
{
    open();
    email().Text8->setText(u"smtp.example.com"_s);
    server().userBox->setText(u"me"_s);

    click(dialog->cmdCancel);

    EXPECT_TRUE(dialog.isNull() || !dialog->isVisible());
    EXPECT_THAT(prompts.asked, IsEmpty());
    // The default subject was put in memory when the dialog opened, and Cancel does not take it
    // back; typed values stay out of both memory and file.
    EXPECT_EQ(state.settings.qicksub, DefaultSubject);
    EXPECT_TRUE(state.settings.outmailserver.isEmpty());
    EXPECT_FALSE(QFile::exists(settings.filePath()));
}

// Choosing Tls turns 25 and 587 into 465 but leaves 2525 alone. Choosing StartTls gives 587 from
// each port in the table, 2525 included, and None leaves the port unchanged.
TEST_F(OptionsDialogTest, choosingSecurity_setsItsUsualPort_butKeepsATypedOne)
{
    const struct
    {
        int port;
        ServerSecurity chosen;
        int expected;
    } cases[] = {
        {25, ServerSecurity::Tls, 465},       {25, ServerSecurity::StartTls, 587},
        {465, ServerSecurity::StartTls, 587}, {587, ServerSecurity::Tls, 465},
        {2525, ServerSecurity::Tls, 2525},    {2525, ServerSecurity::StartTls, 587},
        {465, ServerSecurity::None, 465},
    };
    open();
    dialog->showPage(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.port);
        server().portBox->setValue(c.port);
        // The enum value serves as the row number, so the order None, StartTls, Tls must match the
        // order of the items; the texts checked at the end pin that order.
        choose(server().securityChoice, static_cast<int>(c.chosen));
        EXPECT_EQ(server().portBox->value(), c.expected);
    }
    EXPECT_EQ(server().securityChoice->itemText(0), u"None"_s);
    EXPECT_EQ(server().securityChoice->itemText(1), u"STARTTLS"_s);
    EXPECT_EQ(server().securityChoice->itemText(2), u"SSL/TLS"_s);
}

// The check of user and security comes before any write, so a refused OK leaves no settings file.
// The dialog also turns to the server page, where the choice can be corrected, and keeps what was
// typed, so the second OK needs only the new choice.
TEST_F(OptionsDialogTest, userWithoutSecurity_isRefused_andNothingIsSaved)
{
    open();
    email().Text8->setText(u"smtp.example.com"_s);
    server().userBox->setText(u"me@example.com"_s);
    server().passwordBox->setText(u"s3cret pass"_s);

    click(dialog->cmdOK);

    ASSERT_EQ(prompts.asked.size(), 1);
    EXPECT_EQ(prompts.asked[0].kind, Asked::Kind::Message);
    EXPECT_THAT(prompts.asked[0].text.toStdString(), HasSubstr("STARTTLS or SSL/TLS"));
    ASSERT_FALSE(dialog.isNull());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(server().isVisible());
    EXPECT_FALSE(QFile::exists(settings.filePath()));

    choose(server().securityChoice, static_cast<int>(ServerSecurity::StartTls));
    click(dialog->cmdOK);

    // Still one message: the second OK asked nothing. The choice of StartTls also moved the port
    // from 25 to 587.
    EXPECT_EQ(prompts.asked.size(), 1);
    const SettingsStore reread(settings.filePath());
    EXPECT_EQ(reread.read(SettingKeys::smtpport), u"587"_s);
    EXPECT_EQ(reread.read(SettingKeys::smtpsecurity), u"starttls"_s);
    EXPECT_EQ(reread.read(SettingKeys::smtpuser), u"me@example.com"_s);
    EXPECT_EQ(reread.read(SettingKeys::outmailserver), u"smtp.example.com"_s);
}

TEST_F(OptionsDialogTest, storedServerSettings_fillTheServerTab)
{
    store(SettingKeys::smtpport, u"2525"_s);
    store(SettingKeys::smtpsecurity, u"tls"_s);
    store(SettingKeys::smtpuser, u"me@example.com"_s);
    // Written through the same MailPassword object that the dialog is given.
    ASSERT_TRUE(password.write(u"s3cret pass"_s));

    open();

    EXPECT_EQ(server().portBox->value(), 2525);
    EXPECT_EQ(server().security(), ServerSecurity::Tls);
    EXPECT_EQ(server().userBox->text(), u"me@example.com"_s);
    EXPECT_EQ(server().passwordBox->text(), u"s3cret pass"_s);
    EXPECT_EQ(server().passwordBox->echoMode(), QLineEdit::Password);
}

TEST_F(OptionsDialogTest, passwordWithoutSecretStore_goesToOwnerOnlyFile_andIntoNoLog)
{
    open();
    choose(server().securityChoice, static_cast<int>(ServerSecurity::Tls));
    server().userBox->setText(u"me@example.com"_s);
    server().passwordBox->setText(u"s3cret pass"_s);

    click(dialog->cmdOK);

    EXPECT_EQ(password.read(), u"s3cret pass"_s);
    // The struct keyword is required, because the function stat has the same name as the type.
    struct stat status = {};
    ASSERT_EQ(::stat(QFile::encodeName(settings.filePath()).constData(), &status), 0);
    // The mask drops the file type and keeps the permission bits; 0600 lets the owner read and
    // write and gives others nothing.
    EXPECT_EQ(status.st_mode & 07777U, 0600U);
    EXPECT_THAT(prompts.texts().join(u'\n').toStdString(), Not(HasSubstr("s3cret")));
    const QString logPath = folder.file(u"scerror.txt"_s);
    // The log need not exist; if it does, it must not contain the password.
    if (QFile::exists(logPath)) {
        EXPECT_THAT(folder.read(u"scerror.txt"_s).toStdString(), Not(HasSubstr("s3cret")));
    }
}

TEST_F(OptionsDialogTest, passwordWithSecretStore_goesThereAndTheLabelSaysSo)
{
    // Set before opening, because the label on the server page tells where the password will be
    // kept.
    secrets.running = true;
    open();
    EXPECT_THAT(server().passwordPlaceLabel->text().toStdString(), HasSubstr("secret store"));
    choose(server().securityChoice, static_cast<int>(ServerSecurity::StartTls));
    server().userBox->setText(u"me@example.com"_s);
    server().passwordBox->setText(u"s3cret pass"_s);

    click(dialog->cmdOK);

    EXPECT_EQ(secrets.secrets.value(u"smtppassword"_s), u"s3cret pass"_s);
    // With the secret store running, the settings file must not receive a second copy.
    EXPECT_THAT(iniText().toStdString(), Not(HasSubstr("s3cret")));
}

// A secret store that runs but refuses the write is reported in one message that leaves the
// password out, and the dialog stays open so that the entry is not lost.
TEST_F(OptionsDialogTest, passwordTheStoreRefuses_keepsTheDialogOpenWithAMessage)
{
    secrets.running = true;
    secrets.refuseWrites = true;
    open();
    choose(server().securityChoice, static_cast<int>(ServerSecurity::Tls));
    server().userBox->setText(u"me@example.com"_s);
    server().passwordBox->setText(u"s3cret pass"_s);

    click(dialog->cmdOK);

    ASSERT_EQ(prompts.asked.size(), 1);
    EXPECT_EQ(prompts.asked[0].kind, Asked::Kind::Message);
    EXPECT_THAT(prompts.asked[0].text.toStdString(), Not(HasSubstr("s3cret")));
    ASSERT_FALSE(dialog.isNull());
    EXPECT_TRUE(dialog->isVisible());
}

} // namespace
} // namespace scentry
