/*
 * Builds the mail form, takes its server and mail name from the settings, and hands one message at
 * a time to the SMTP session, whose signals write back to the status line and the cursor. The
 * constructor creates the widgets before it places and connects them, because the later steps use
 * their pointers. The To box doubles as the editor of the address book: the event filter watches
 * its keys, focus and list, and addressEdited tells typed text, which may be saved, from picked
 * text. Closing cancels the session and stores the window's position.
 */
#include "mail/ui/SendEmailWindow.h"

#include "core/AppState.h"
#include "core/ErrorLog.h"
#include "core/MailPassword.h"
#include "core/SettingsStore.h"
#include "core/TextHelpers.h"
#include "mail/AddressBook.h"
#include "mail/SmtpAccount.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowHelpers.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <utility>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

// A twip is 1/1440 inch, so at 96 dots an inch 6015 by 4125 twips come to 401 by 275 pixels.
constexpr double WidthTwips = 6015;
constexpr double HeightTwips = 4125;

// An editable combo box returns the text of its edit field here, so an address counts as soon as
// it is typed, whether or not the list holds it.
QString toBoxText(const QComboBox* box)
{
    return box->currentText();
}

} // namespace

SendEmailWindow::SendEmailWindow(const Services& services, const MailPassword& password,
                                 QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_services(services)
    , m_password(password)
    , m_session(SmtpWindow::SendEmail, services.clock)
{
    setObjectName(u"sendmail"_s);
    setWindowTitle(u"Send Email"_s);
    // The window deletes itself once closed, so it has to be created with new, and a pointer to it
    // must not be used after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    makeControls();
    placeControls();
    connectControls();
    tMailServer = m_services.settings.read(SettingKeys::outmailserver);
    tFrom = m_services.settings.read(SettingKeys::mailusername);
    loadAddressBook();
    // Only the exact text "1" turns this on; with anything else the mailing is sent with
    // closeWhenSent false.
    m_closeWhenSent = m_services.settings.read(SettingKeys::closemail) == u"1";
    placeWindow();
}

SendEmailWindow::~SendEmailWindow() = default;

void SendEmailWindow::makeControls()
{
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(0xC0, 0xFF, 0xC0));
    setPalette(background);
    setAutoFillBackground(true);
    QFont bold(u"MS Sans Serif"_s, 8);
    // The constructor of QFont takes whole points only, so the fractional size is set afterwards.
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    setFont(bold);

    const auto button = [this](const QString& name, const QString& caption) {
        auto* made = new QPushButton(caption, this);
        made->setObjectName(name);
        // Push buttons in a dialog are auto-default, which would let Enter in the subject line
        // press one of them.
        made->setAutoDefault(false);
        return made;
    };
    bSendMessage = button(u"bSendMessage"_s, u"Send"_s);
    bSendMessage->setStyleSheet(u"background-color: red;"_s);
    Command3 = button(u"Command3"_s, u"Cancel"_s);
    // The user can always reach Cancel, whatever the window's cursor says.
    Command3->setCursor(Qt::ArrowCursor);
    Command2 = button(u"Command2"_s, u"Remove Address"_s);
    Command1 = button(u"Command1"_s, u"Close"_s);

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(u"Combo1"_s);
    Combo1->setEditable(true);
    // Otherwise the combo box would add typed text to its list on Enter by itself, past the checks
    // in updateaddress.
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    tSubject = new QLineEdit(this);
    tSubject->setObjectName(u"tSubject"_s);
    tMessage = new QPlainTextEdit(this);
    tMessage->setObjectName(u"tMessage"_s);
    tMessage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txStatus = new QLineEdit(this);
    txStatus->setObjectName(u"txStatus"_s);
    txStatus->setReadOnly(true);
    txStatus->setFocusPolicy(Qt::NoFocus);
    txStatus->setStyleSheet(u"color: #00ff00; background-color: black;"_s);
    txStatus->setFont(QFont(u"Arial"_s, 8));
    QFont regular = bold;
    regular.setBold(false);
    // The window's bold font is for its labels; the controls write in the regular one.
    for (QWidget* control : std::initializer_list<QWidget*>{bSendMessage, Command3, Command2,
                                                            Command1, Combo1, tSubject, tMessage})
        control->setFont(regular);
}

void SendEmailWindow::placeControls()
{
    const Twips twips = Twips::forScreen(screen());
    setFixedSize(twips.toPixels(WidthTwips, HeightTwips));
    QPushButton* const buttons[] = {bSendMessage, Command3, Command2, Command1};
    // The buttons stack down the left edge with tops at 0, 300, 600 and 900 twips, so the last one
    // ends at 1200, where the status line begins.
    for (int i = 0; i < 4; ++i)
        buttons[i]->setGeometry(twips.toPixels(0, 300.0 * i, 1455, 300));
    auto* toLabel = new QLabel(u"To:"_s, this);
    toLabel->setGeometry(twips.toPixels(1560, 0, 4335, 240));
    Combo1->setGeometry(twips.toPixels(1560, 240, 4335, 315));
    auto* subjectLabel = new QLabel(u"Subject:"_s, this);
    subjectLabel->setGeometry(twips.toPixels(1560, 600, 4335, 240));
    tSubject->setGeometry(twips.toPixels(1560, 840, 4335, 285));
    txStatus->setGeometry(twips.toPixels(0, 1200, 6015, 285));
    tMessage->setGeometry(twips.toPixels(0, 1480, 6015, 2655));
}

void SendEmailWindow::connectControls()
{
    connect(bSendMessage, &QPushButton::clicked, this, &SendEmailWindow::send);
    connect(Command3, &QPushButton::clicked, this, &SendEmailWindow::cancel);
    connect(Command2, &QPushButton::clicked, this, &SendEmailWindow::removeAddress);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    // textEdited fires for the user's edits only, not for setEditText, so text set by the program
    // is not marked as typed.
    connect(Combo1->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!text.isEmpty())
            addressEdited = AddressEdit::Typed;
    });
    // The box also reports an activation when it is left holding the text of an entry; only a
    // pick from its list counts as picking.
    connect(Combo1, &QComboBox::activated, this, [this] {
        // The flag raised in eventFilter or listKey is used up here, so one pick cannot mark a
        // later activation as well.
        if (std::exchange(m_pickingFromList, false))
            addressEdited = AddressEdit::Picked;
    });
    // The box is its line edit's focus proxy: keys and focus come to the box, not to the edit.
    Combo1->installEventFilter(this);
    // The open list receives its keys in the view but its mouse events in the viewport, so both
    // are watched.
    Combo1->view()->installEventFilter(this);
    Combo1->view()->viewport()->installEventFilter(this);

    connect(&m_session, &SmtpSession::textShown, this, &SendEmailWindow::showStatus);
    connect(&m_session, &SmtpSession::normalCursorDue, this, &SendEmailWindow::showNormalCursor);
    connect(&m_session, &SmtpSession::failed, this, &SendEmailWindow::showNormalCursor);
    connect(&m_session, &SmtpSession::windowCloseDue, this, &QWidget::close);
    connect(&m_session, &SmtpSession::problemOccurred, this,
            [this](const QString& description, int number) {
                m_services.log.logError(u"sendmail", description, number);
            });
}

void SendEmailWindow::loadAddressBook()
{
    const AddressBook book(m_services.state.paths().addressBookFile());
    // This comes before the entries are read, so that a first run finds a book to fill the list
    // from.
    book.createIfMissing(
        makerMailbox(m_services.settings.read(SettingKeys::makerHost), u"friends"));
    Combo1->addItems(book.items());
    // Filling an empty combo box makes its first entry current. The selection and the text are
    // cleared so that no stored address becomes the recipient unasked.
    Combo1->setCurrentIndex(-1);
    Combo1->clearEditText();
}

// The position is kept in twips, as closeEvent writes it, and converted for the screen the window
// is on now.
void SendEmailWindow::placeWindow()
{
    const Twips twips = Twips::forScreen(screen());
    move(twips.toPixelsX(leadingNumber(m_services.settings.read(SettingKeys::sendLeft))),
         twips.toPixelsY(leadingNumber(m_services.settings.read(SettingKeys::sendTop))));
}

// This leaves addressEdited alone: a recipient handed in is not added to the address book unless
// the user then edits it.
void SendEmailWindow::setRecipient(const QString& recipient)
{
    Combo1->setEditText(recipient);
}

void SendEmailWindow::setMessageText(const QString& text)
{
    tMessage->setPlainText(text);
}

// Checks the server, then the address, then whether the session is free, and stops at the first
// that fails with a text in the status line. Only after that is the mailing put together from the
// fields.
void SendEmailWindow::send()
{
    bSendMessage->setStyleSheet(u"background-color: white;"_s);
    if (tMailServer.isEmpty()) {
        showStatus(u"Please supply a valid Mail Server under options."_s);
        showNormalCursor();
        return;
    }
    // The wait cursor outlasts this method while the session works, and the session's signals take
    // it back. Each early return below therefore has to restore the cursor itself.
    setCursor(Qt::WaitCursor);
    if (!toBoxText(Combo1).contains(u'@')) {
        showStatus(u"Invalid address '@'"_s);
        showNormalCursor();
        Combo1->setFocus();
        return;
    }
    tTo = toBoxText(Combo1);
    // The window has a single session, so a second message has to wait until the first connection
    // is closed.
    if (!m_session.isClosed()) {
        showStatus(u"Already Sending Mail"_s);
        showNormalCursor();
        return;
    }
    SmtpMailing mailing;
    mailing.server = tMailServer;
    mailing.mailName = tFrom;
    mailing.recipient = tTo;
    mailing.subject = tSubject->text();
    mailing.text = tMessage->toPlainText();
    mailing.webAddress = productWebAddress(m_services.settings.read(SettingKeys::webHost));
    mailing.closeWhenSent = m_closeWhenSent;
    // The account and password are read at each send, whereas the server and mail name are those
    // read when the window opened.
    const SmtpAccount account = smtpAccountFromSettings(m_services.settings, m_password.read());
    if (!m_session.send(mailing, account))
        showNormalCursor();
}

void SendEmailWindow::cancel()
{
    // The session is cancelled first so that "Cancelled" stays as the last text, even if the
    // session shows one of its own while stopping.
    m_session.cancel();
    showStatus(u"Cancelled"_s);
    showNormalCursor();
}

void SendEmailWindow::removeAddress()
{
    const QString chosen = toBoxText(Combo1);
    // The text must equal a whole entry; a typed fragment of an address finds nothing and is
    // refused below.
    const int selected = Combo1->findText(chosen, Qt::MatchExactly);
    if (chosen.isEmpty() || selected < 0) {
        showStatus(u"You must select someone"_s);
        return;
    }
    // The book is changed as it is now, which may hold addresses added since the window opened.
    switch (AddressBook(m_services.state.paths().addressBookFile()).remove(chosen)) {
    case AddressBook::Removal::Removed:
    // An address already gone from the file leaves the list too, which brings the list back in
    // line with the book.
    case AddressBook::Removal::NotFound:
        Combo1->removeItem(selected);
        Combo1->clearEditText();
        break;
    case AddressBook::Removal::TooLarge:
        showStatus(u"The address book is too large to change; it is left as it is."_s);
        break;
    case AddressBook::Removal::NotWritten:
        showStatus(u"The address book could not be written; it is left as it was."_s);
        break;
    }
}

// Saves the To box's text to the address book and the list when the user typed it, it contains an
// "@", it fits the book and is not there yet. It runs on Enter and whenever the box is left.
void SendEmailWindow::updateaddress()
{
    const QString text = toBoxText(Combo1);
    // This comes before the test for typed text, so a recipient that was picked or handed in gets
    // the message as well.
    if (!text.isEmpty() && !text.contains(u'@')) {
        showStatus(u"Invaild address  '@' "_s);
        return;
    }
    if (addressEdited != AddressEdit::Typed || text.isEmpty())
        return;
    if (!fitsAddressBook(text)) {
        showStatus(AddressLettersRefusal.toString());
        return;
    }
    const AddressBook book(m_services.state.paths().addressBookFile());
    if (book.contains(text))
        return;
    book.append(text);
    // Enter calls this method and then moves the focus, which calls it again through toBoxLeft;
    // with the mark at Saved the second call ends early.
    addressEdited = AddressEdit::Saved;
    Combo1->addItem(text);
}

void SendEmailWindow::showStatus(const QString& text)
{
    txStatus->setText(text);
    // A text longer than the line shows its beginning, the whole of it in the tip.
    txStatus->setCursorPosition(0);
    txStatus->setToolTip(text);
}

void SendEmailWindow::showNormalCursor()
{
    unsetCursor();
}

bool SendEmailWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Combo1 && event->type() == QEvent::FocusOut)
        toBoxLeft(static_cast<QFocusEvent*>(event)->reason());
    // The filter sees the release before the list acts on it, so the flag is already up when the
    // activation arrives.
    if (watched == Combo1->view()->viewport() && event->type() == QEvent::MouseButtonRelease)
        m_pickingFromList = true;
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (watched == Combo1)
        return toBoxKey(*key) || QDialog::eventFilter(watched, event);
    if (watched == Combo1->view())
        return listKey(*key) || QDialog::eventFilter(watched, event);
    return QDialog::eventFilter(watched, event);
}

bool SendEmailWindow::listKey(const QKeyEvent& key)
{
    // The picking flag stays down here, so leaving the list by Tab does not count as a pick.
    if (key.key() == Qt::Key_Tab) {
        // Tab leaves the open list for the box, as Escape does.
        Combo1->hidePopup();
        return true;
    }
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Space)
        m_pickingFromList = true;
    // The key goes on to the list, which makes the selection itself; this method only notes that
    // one is coming.
    return false;
}

bool SendEmailWindow::toBoxKey(const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        updateaddress();
        tSubject->setFocus(Qt::TabFocusReason);
        return true;
    }
    // Tab with a modifier keeps its usual meaning.
    if (key.key() != Qt::Key_Tab || key.modifiers() != Qt::NoModifier)
        return false;
    // Tab from an empty box opens its list once; the next Tab moves on.
    if (toBoxText(Combo1).isEmpty() && !m_listShownByTab && Combo1->count() > 0) {
        m_listShownByTab = true;
        Combo1->showPopup();
        return true;
    }
    m_listShownByTab = false;
    return false;
}

void SendEmailWindow::toBoxLeft(Qt::FocusReason reason)
{
    // The focus went into the box's own list.
    if (reason == Qt::PopupFocusReason || Combo1->view()->isVisible())
        return;
    m_listShownByTab = false;
    updateaddress();
}

void SendEmailWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    setTopmost(this);
    Combo1->setFocus();
}

void SendEmailWindow::closeEvent(QCloseEvent* event)
{
    clearTopmost(this);
    // A message still under way is abandoned when the window closes.
    m_session.cancel();
    const Twips twips = Twips::forScreen(screen());
    // x() and y() include the window frame, just as move() does, so the window does not creep by
    // the height of its title bar from one opening to the next.
    m_services.settings.save(SettingKeys::sendLeft,
                             QString::number(qRound(twips.fromPixelsX(x()))));
    m_services.settings.save(SettingKeys::sendTop, QString::number(qRound(twips.fromPixelsY(y()))));
    QDialog::closeEvent(event);
}

} // namespace scentry
