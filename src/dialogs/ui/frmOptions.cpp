/*
 * Runs the options dialog: it fills three pages from the settings store, shows one at a time and
 * writes them back on OK. Construction goes in a fixed order, with controls first, then their
 * places, then the stored values. OK checks the sign-in, saves each group to the store and to the
 * running program's copies in m_services.state.settings, and saves the server last because that
 * step can fail. OK and Cancel both end in done(), which may still keep the dialog open.
 */
#include "dialogs/ui/frmOptions.h"

#include "core/AppState.h"
#include "core/MailPassword.h"
#include "core/SettingKeys.h"
#include "core/SettingsStore.h"
#include "core/TextHelpers.h"
#include "dialogs/ServerSecurity.h"
#include "dialogs/ui/OptionsEmailPage.h"
#include "dialogs/ui/OptionsPreferencesPage.h"
#include "dialogs/ui/OptionsServerPage.h"
#include "dialogs/ui/TwipsPlacer.h"
#include "platform/Prompts.h"
#include "platform/ui/WindowHelpers.h"

#include <QCheckBox>
#include <QFrame>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTextEdit>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

// These must match the order of the addTab() calls and of picOptions(), as showPage() uses one
// number for both tab and page.
constexpr int PreferencesTab = 0;
constexpr int EmailTab = 1;
constexpr int ServerTab = 2;
// The measures from here on are twips, 1440 to the inch: at 96 dpi 15 of them make a pixel, so a
// PageLeft of 480 is 32 pixels.
constexpr double PageLeft = 480;
constexpr double PageTop = 600;
// Pages not shown wait far outside the window.
constexpr double AwayLeft = -20000;
constexpr double PageWidth = 4695;
constexpr double PageHeight = 5160;
constexpr double DialogWidth = 5685;
constexpr double DialogHeight = 6615;
constexpr double StripLeft = 120;
constexpr double StripTop = 120;
constexpr double StripWidth = 5415;
constexpr double StripHeight = 6375;
constexpr double StripMargin = 360;
constexpr double OkLeft = 1080;
constexpr double CancelLeft = 3360;
constexpr double ButtonTop = 5760;
constexpr double ButtonWidth = 1095;
constexpr double ButtonHeight = 375;
constexpr double Gap = 120;

const QString& defaultSubject()
{
    static const QString subject = u"I pawmark'd this page for your job hunt. "_s;
    return subject;
}

// A check box's stored value read by its number; anything that is not one counts as 0.
bool ticked(const QString& stored)
{
    return leadingNumber(stored) != 0;
}

QString tickText(const QCheckBox* box)
{
    return flagText(box->isChecked());
}

// The numeric form is for the copies in memory, while tickText() gives the form for the store.
qint16 tickValue(const QCheckBox* box)
{
    return box->isChecked() ? qint16{1} : qint16{0};
}

} // namespace

// The password object is held by reference and must outlive the dialog. Centring comes last
// because it needs the fixed size that arrange() sets within createControls().
frmOptions::frmOptions(const Services& services, MailPassword& password, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_services(services)
    , m_password(password)
{
    setObjectName(u"frmOptions"_s);
    setWindowTitle(u"Options"_s);
    // The design's font: its captions fit the places the layout gives them.
    const TwipsPlacer placer(Twips::forPrimaryScreen());
    createControls(placer);
    setTopmost(this);
    load();
    centerInWorkArea(this);
}

frmOptions::~frmOptions() = default;

// The returned pointer dangles once the dialog has closed, as WA_DeleteOnClose deletes it. A
// dialog constructed directly does not get that attribute.
frmOptions* frmOptions::showOptions(const Services& services, MailPassword& password,
                                    QWidget* parent)
{
    auto* dialog = new frmOptions(services, password, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    showActivated(dialog);
    return dialog;
}

std::array<QWidget*, 3> frmOptions::picOptions() const
{
    return {preferencesPage, emailPage, serverPage};
}

void frmOptions::createControls(const TwipsPlacer& placer)
{
    tbsOptions = new QTabBar(this);
    tbsOptions->setObjectName(u"tbsOptions"_s);
    tbsOptions->setExpanding(false);
    tbsOptions->addTab(u"Preferences"_s);
    tbsOptions->addTab(u" Email "_s);
    tbsOptions->setTabData(EmailTab, u"quicksend1"_s);
    tbsOptions->setTabToolTip(EmailTab, u"Quick Send Email"_s);
    tbsOptions->addTab(u"Server"_s);
    tbsOptions->setTabToolTip(ServerTab, u"Port, security and sign-in of the mail server"_s);
    // Created before the pages and buttons, so as an earlier sibling it lies beneath them; created
    // later, it would cover them.
    m_tabBody = new QFrame(this);
    m_tabBody->setFrameShape(QFrame::StyledPanel);

    preferencesPage = new OptionsPreferencesPage(placer, this);
    emailPage = new OptionsEmailPage(placer, this);
    serverPage = new OptionsServerPage(placer, this);

    cmdOK = new QPushButton(u"OK"_s, this);
    cmdOK->setObjectName(u"cmdOK"_s);
    cmdCancel = new QPushButton(u"Cancel"_s, this);
    cmdCancel->setObjectName(u"cmdCancel"_s);
    // Enter belongs to the boxes (it walks the mail choices), not to a default button.
    for (QPushButton* button : {cmdOK, cmdCancel})
        button->setAutoDefault(false);
    // Needs every control to exist, since it asks the pages and buttons for their size hints.
    arrange(placer.twips());

    // Connected after the pages exist: the first addTab() on an empty bar already emits
    // currentChanged, and showPage() would then use page pointers not yet set.
    connect(tbsOptions, &QTabBar::currentChanged, this, &frmOptions::showPage);
    connect(cmdOK, &QPushButton::clicked, this, &frmOptions::okPressed);
    connect(cmdCancel, &QPushButton::clicked, this, &frmOptions::reject);
}

// Settles the width before the height, as wrapped text grows taller or shorter with the width. At
// 96 dpi the design gives 313 by 344 pixels; a page needing at least 340 by 300 makes that 340 by
// 344, and one whose text takes 360 at that width makes it 340 by 360.
QSize frmOptions::pageSize(const Twips& twips) const
{
    QSize size = twips.toPixels(PageWidth, PageHeight);
    // As wide as the widest page needs at the least; wrapped texts fill the width there is.
    for (QWidget* page : picOptions())
        size = size.expandedTo(page->minimumSizeHint());
    // Wrapped texts take the height they need at the width the pages now have.
    for (QWidget* page : picOptions()) {
        // A page may have no layout; its minimum size hint above is then its whole say.
        if (page->layout() != nullptr && page->layout()->hasHeightForWidth())
            size.setHeight(
                std::max(size.height(), page->layout()->totalHeightForWidth(size.width())));
    }
    return size;
}

void frmOptions::arrange(const Twips& twips)
{
    const QSize page = pageSize(twips);
    const QPoint pageAt(twips.toPixelsX(PageLeft), twips.toPixelsY(PageTop));
    // All pages start out of view, and load() brings in the first through showPage().
    for (QWidget* each : picOptions())
        each->setGeometry(QRect(QPoint(twips.toPixelsX(AwayLeft), pageAt.y()), page));

    // Both buttons share one size, large enough for the longer caption.
    const QSize button = twips.toPixels(ButtonWidth, ButtonHeight)
                             .expandedTo(cmdOK->sizeHint())
                             .expandedTo(cmdCancel->sizeHint());
    // Whichever is lower wins, the design's place or the gap under the page. At 96 dpi a page 380
    // pixels high starting at 40 pushes the buttons from 384 to 40 + 380 + 8 = 428.
    const int buttonTop =
        std::max(twips.toPixelsY(ButtonTop), pageAt.y() + page.height() + twips.toPixelsY(Gap));
    cmdOK->setGeometry(QRect(QPoint(twips.toPixelsX(OkLeft), buttonTop), button));
    // Cancel moves right only if OK has grown into its place. With 96 dpi and buttons 160 wide, OK
    // ends at 231, so Cancel goes to 239 instead of 224.
    const int cancelLeft =
        std::max(twips.toPixelsX(CancelLeft), cmdOK->geometry().right() + twips.toPixelsX(Gap));
    cmdCancel->setGeometry(QRect(QPoint(cancelLeft, buttonTop), button));

    // The tab strip holds the pages and the buttons, with the design's margins around them.
    const QPoint stripAt(twips.toPixelsX(StripLeft), twips.toPixelsY(StripTop));
    // The strip has to clear the design's width, the page and the Cancel button. At 96 dpi a page
    // 340 pixels wide gives 32 + 340 + 24 = 396, against 369 from the design.
    const int stripRight = std::max({stripAt.x() + twips.toPixelsX(StripWidth),
                                     pageAt.x() + page.width() + twips.toPixelsX(StripMargin),
                                     cmdCancel->geometry().right() + twips.toPixelsX(StripMargin)});
    const int stripBottom = std::max(stripAt.y() + twips.toPixelsY(StripHeight),
                                     buttonTop + button.height() + twips.toPixelsY(StripMargin));
    const int tabHeight = tbsOptions->sizeHint().height();
    tbsOptions->setGeometry(stripAt.x(), stripAt.y(), stripRight - stripAt.x(), tabHeight);
    m_tabBody->setGeometry(
        QRect(QPoint(stripAt.x(), stripAt.y() + tabHeight), QPoint(stripRight, stripBottom)));
    // Adding stripAt once more repeats the left and top margins on the right and bottom: a strip
    // ending at 396 needs a dialog 404 wide, more than the design's 379.
    setFixedSize(twips.toPixels(DialogWidth, DialogHeight)
                     .expandedTo(QSize(stripRight + stripAt.x(), stripBottom + stripAt.y())));
}

void frmOptions::showPage(int tab)
{
    const auto pages = picOptions();
    for (int index = 0; index < static_cast<int>(pages.size()); ++index) {
        QWidget* page = pages.at(static_cast<std::size_t>(index));
        const bool shown = index == tab;
        const Twips twips = Twips::forPrimaryScreen();
        page->move(twips.toPixelsX(shown ? PageLeft : AwayLeft), twips.toPixelsY(PageTop));
        // Disabling a page as well as hiding it keeps its controls from taking input while another
        // page is shown.
        page->setEnabled(shown);
        page->setVisible(shown);
    }
    preferencesPage->setTabStops(tab == PreferencesTab);
    emailPage->setTabStops(tab == EmailTab);
    serverPage->setTabStops(tab == ServerTab);
    // Keeps the bar in step when the program picks the page. setCurrentIndex() emits
    // currentChanged and so enters showPage() once more, but the index then matches and the
    // recursion ends. A click on a tab arrives with the index already changed.
    if (tbsOptions->currentIndex() != tab)
        tbsOptions->setCurrentIndex(tab);
}

void frmOptions::load()
{
    showPage(PreferencesTab);
    loadMail();
    loadPreferences();
    loadServer();
    // The subject and message are in force at once, even when the dialog is cancelled.
    SettingsCopies& copies = m_services.state.settings;
    // Taken from the boxes rather than the store, so that a default subject filled in by
    // loadMail() is included.
    copies.qicksub = emailPage->Text4->text();
    copies.qickmess = emailPage->Text5->toPlainText();
}

void frmOptions::loadMail()
{
    const SettingsStore& settings = m_services.settings;
    emailPage->Text8->setText(settings.read(SettingKeys::outmailserver));
    emailPage->Text2->setText(settings.read(SettingKeys::mailusername));
    emailPage->Check3->setChecked(ticked(settings.read(SettingKeys::qsub)));
    emailPage->Check4->setChecked(ticked(settings.read(SettingKeys::qmess)));
    emailPage->Text4->setText(settings.read(SettingKeys::qicksub));
    emailPage->Text4->setCursorPosition(0);
    emailPage->Text5->setPlainText(settings.read(SettingKeys::qickmess));
    // Runs before the stored prompt is applied. With all three modes stored as 0, Check3 stays
    // ticked as the fallback; with just the prompt stored, Check3 is ticked here and cleared again
    // when Check1 is ticked below.
    if (!emailPage->hasMailMode())
        emailPage->Check3->setChecked(true);
    if (emailPage->Text4->text().isEmpty()) {
        emailPage->Text4->setText(defaultSubject());
        // The subject's beginning shows, as it reads.
        emailPage->Text4->setCursorPosition(0);
    }
    // Ticked last, a stored prompt clears the two automatic texts.
    emailPage->Check1->setChecked(ticked(settings.read(SettingKeys::promptsub)));
    emailPage->Check2->setChecked(ticked(settings.read(SettingKeys::closemail)));
    emailPage->Check5->setChecked(ticked(settings.read(SettingKeys::confirm)));
}

void frmOptions::loadPreferences()
{
    const SettingsStore& settings = m_services.settings;
    // Just the first character counts: "1" and "12" select Option1[1], while "-1" is cut to "-"
    // and selects Option1[0], as does an empty value.
    const qint32 browser = leadingNumber(settings.read(SettingKeys::roamlyuse).left(1));
    preferencesPage->Option1.at(browser == 1 ? 1 : 0)->setChecked(true);
    // The stored sense is inverted: "0" means the rotation is on. Any other text, an empty value
    // included, selects off.
    const bool rotating = settings.read(SettingKeys::adson) == u"0"_s;
    preferencesPage->Option1.at(rotating ? 5 : 4)->setChecked(true);
}

void frmOptions::loadServer()
{
    const SettingsStore& settings = m_services.settings;
    const qint32 port = leadingNumber(settings.read(SettingKeys::smtpport));
    // A missing or unreadable port counts as 0 and becomes 25. One above the box's range is
    // clamped to 65535.
    serverPage->portBox->setValue(port > 0 ? port : 25);
    serverPage->setSecurity(
        ServerSecurityRules::fromSetting(settings.read(SettingKeys::smtpsecurity)));
    serverPage->userBox->setText(settings.read(SettingKeys::smtpuser));
    // Kept so that saveServer() can tell whether the user changed the password.
    m_loadedPassword = m_password.read();
    serverPage->passwordBox->setText(m_loadedPassword);
    serverPage->showPasswordPlace(m_password.place() == MailPassword::Place::SecretStore);
}

void frmOptions::okPressed()
{
    // Checked before anything is saved, so a refused sign-in leaves the store and the copies as
    // they were.
    if (const auto refusal =
            ServerSecurityRules::refusal(serverPage->userBox->text(), serverPage->security())) {
        showPage(ServerTab);
        m_services.prompts.message(*refusal, {}, Prompts::Icon::Warning);
        return;
    }
    // With no mode ticked, the stored modes keep their last values; the question about it comes
    // from done(), reached through accept().
    if (emailPage->hasMailMode())
        saveMailModes();
    savePreferences();
    saveMail();
    // By this point the other groups are stored, and a failure here does not undo them. The dialog
    // stays open, and pressing OK again repeats the whole save.
    if (!saveServer()) {
        showPage(ServerTab);
        m_services.prompts.message(u"The mail password could not be kept."_s, {},
                                   Prompts::Icon::Warning);
        return;
    }
    accept();
}

void frmOptions::saveMailModes()
{
    SettingsStore& settings = m_services.settings;
    SettingsCopies& copies = m_services.state.settings;
    settings.save(SettingKeys::qsub, tickText(emailPage->Check3));
    settings.save(SettingKeys::qmess, tickText(emailPage->Check4));
    settings.save(SettingKeys::promptsub, tickText(emailPage->Check1));
    copies.qsub = tickValue(emailPage->Check3);
    copies.qmess = tickValue(emailPage->Check4);
    // Read back from the store, so the copy holds the number that a later load would see.
    copies.promptsub = static_cast<qint16>(leadingNumber(settings.read(SettingKeys::promptsub)));
}

void frmOptions::savePreferences()
{
    SettingsCopies& copies = m_services.state.settings;
    copies.roamlyuse = !preferencesPage->Option1.at(0)->isChecked();
    // Inverted to match loadPreferences(): rotation on gives false, rotation off gives true.
    copies.adson = !preferencesPage->Option1.at(5)->isChecked();
    m_services.settings.save(SettingKeys::roamlyuse, flagText(copies.roamlyuse));
    m_services.settings.save(SettingKeys::adson, flagText(copies.adson));
}

void frmOptions::saveMail()
{
    SettingsStore& settings = m_services.settings;
    SettingsCopies& copies = m_services.state.settings;
    copies.qicksub = emailPage->Text4->text();
    copies.qickmess = emailPage->Text5->toPlainText();
    settings.save(SettingKeys::mailusername, emailPage->Text2->text());
    settings.save(SettingKeys::qicksub, emailPage->Text4->text());
    settings.save(SettingKeys::qickmess, emailPage->Text5->toPlainText());
    copies.outmailserver = emailPage->Text8->text();
    settings.save(SettingKeys::outmailserver, copies.outmailserver);
    settings.save(SettingKeys::closemail, tickText(emailPage->Check2));
    settings.save(SettingKeys::confirm, tickText(emailPage->Check5));
    // The copies end up with what the store returns for these keys, not with the boxes' contents.
    copies.mailusername = settings.read(SettingKeys::mailusername);
    copies.qicksub = settings.read(SettingKeys::qicksub);
    copies.qickmess = settings.read(SettingKeys::qickmess);
    copies.confirm = static_cast<qint16>(leadingNumber(settings.read(SettingKeys::confirm)));
}

bool frmOptions::saveServer()
{
    SettingsStore& settings = m_services.settings;
    settings.save(SettingKeys::smtpport, QString::number(serverPage->portBox->value()));
    settings.save(SettingKeys::smtpsecurity,
                  ServerSecurityRules::toSetting(serverPage->security()));
    settings.save(SettingKeys::smtpuser, serverPage->userBox->text().trimmed());
    const QString password = serverPage->passwordBox->text();
    // An untouched password is not written again. Clearing the box counts as a change, so an empty
    // password does reach write().
    if (password == m_loadedPassword)
        return true;
    // m_loadedPassword keeps its old value on failure, so the next OK sees a difference and tries
    // again.
    if (!m_password.write(password))
        return false;
    m_loadedPassword = password;
    return true;
}

// Asks only when no mail mode is ticked; a yes lets the dialog close despite that.
bool frmOptions::mayClose()
{
    if (emailPage->hasMailMode())
        return true;
    return m_services.prompts.question(u"You must have one message option selected\r\n"
                                       u"for email to work properly!\r\n"
                                       u"Do you want to exit?"_s,
                                       u"Warning"_s);
}

// accept() and reject() both come here, and the title bar's close button arrives through reject(),
// so this one check covers them all. Returning early leaves the dialog open with its contents
// intact.
void frmOptions::done(int result)
{
    if (!mayClose())
        return;
    // Deletion on close is deferred to the event loop, so the object still exists for the call
    // after this one.
    QDialog::done(result);
    // Hidden by now, so leaving the topmost band does not show it again.
    clearTopmost(this);
}

} // namespace scentry
