/*
 * Builds the page for the mail server's port, encryption and account, and translates between the
 * encryption list and ServerSecurity. The constructor creates both frames before place() puts
 * their controls into layouts, so each pointer is set by the time it is used. Afterwards the owner
 * fills and reads the boxes directly, and goes through security() and setSecurity() for the list.
 * A choice made by the user in that list can also change the port.
 */
#include "dialogs/ui/OptionsServerPage.h"

#include "dialogs/ui/TwipsPlacer.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

constexpr int HighestPort = 65535;
// The design's measures, in twips.
constexpr double FrameLeft = 240;
constexpr double PortWidth = 1095;
constexpr double FieldWidth = 2895;

QLabel* label(const QString& caption, const QString& name, QWidget* frame)
{
    auto* text = new QLabel(caption, frame);
    text->setObjectName(name);
    return text;
}

} // namespace

OptionsServerPage::OptionsServerPage(const TwipsPlacer& placer, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"picOptions_2"_s);
    createConnectionFrame();
    createAccountFrame();
    place(placer);
    // QComboBox::activated comes from the user's choice and not from setCurrentIndex(). Filling
    // the page with stored values therefore leaves a stored port alone; with currentIndexChanged,
    // setSecurity() could replace it.
    connect(securityChoice, &QComboBox::activated, this, [this] {
        portBox->setValue(ServerSecurityRules::portAfterChoosing(security(), portBox->value()));
    });
}

void OptionsServerPage::createConnectionFrame()
{
    connectionFrame = new QGroupBox(u"Connection"_s, this);
    portLabel = label(u"Port"_s, u"portLabel"_s, connectionFrame);
    portBox = new QSpinBox(connectionFrame);
    portBox->setObjectName(u"portBox"_s);
    // The box clamps what it is given: setValue(70000) shows 65535 and setValue(0) shows 1.
    portBox->setRange(1, HighestPort);
    portBox->setToolTip(u"25, 587 with STARTTLS or 465 with SSL/TLS"_s);
    securityLabel = label(u"Security"_s, u"securityLabel"_s, connectionFrame);
    securityChoice = new QComboBox(connectionFrame);
    securityChoice->setObjectName(u"securityChoice"_s);
    // In the order of ServerSecurity, so an entry's row is its value.
    securityChoice->addItems({u"None"_s, u"STARTTLS"_s, u"SSL/TLS"_s});
    securityChoice->setToolTip(u"How the connection to the mail server is encrypted"_s);
}

void OptionsServerPage::createAccountFrame()
{
    accountFrame = new QGroupBox(u"Sign-in"_s, this);
    userLabel = label(u"User name"_s, u"userLabel"_s, accountFrame);
    userBox = new QLineEdit(accountFrame);
    userBox->setObjectName(u"userBox"_s);
    userBox->setToolTip(u"Leave empty when the server needs no sign-in"_s);
    passwordLabel = label(u"Password"_s, u"passwordLabel"_s, accountFrame);
    passwordBox = new QLineEdit(accountFrame);
    passwordBox->setObjectName(u"passwordBox"_s);
    passwordBox->setEchoMode(QLineEdit::Password);
    // Empty until showPasswordPlace() is called, since the page itself does not know where the
    // password is kept.
    passwordPlaceLabel = label(QString(), u"passwordPlaceLabel"_s, accountFrame);
    passwordPlaceLabel->setWordWrap(true);
}

void OptionsServerPage::place(const TwipsPlacer& placer)
{
    // Laid out by what the captions need in the font in use, never narrower than the design.
    labelledRows(connectionFrame, {{portLabel, portBox}, {securityLabel, securityChoice}});
    // A port is a short number: its box keeps the design's width.
    portBox->setSizePolicy(QSizePolicy::Fixed, portBox->sizePolicy().verticalPolicy());
    placer.atLeast(portBox, PortWidth);
    placer.atLeast(securityChoice, FieldWidth);

    QGridLayout* account =
        labelledRows(accountFrame, {{userLabel, userBox}, {passwordLabel, passwordBox}});
    // labelledRows() filled rows 0 and 1, so the note takes row 2 across both columns. Another row
    // in the list above means raising this number, or the two would share a cell.
    account->addWidget(passwordPlaceLabel, 2, 0, 1, 2);
    placer.atLeast(userBox, FieldWidth);
    placer.atLeast(passwordBox, FieldWidth);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(placer.twips().toPixelsX(FrameLeft), 0, 0, 0);
    page->addWidget(connectionFrame);
    page->addWidget(accountFrame);
    // The stretch takes the spare height, which keeps both frames at the top of a taller page.
    page->addStretch();
}

void OptionsServerPage::setTabStops(bool on)
{
    const Qt::FocusPolicy policy = on ? Qt::StrongFocus : Qt::ClickFocus;
    for (QWidget* control : {static_cast<QWidget*>(portBox), static_cast<QWidget*>(securityChoice),
                             static_cast<QWidget*>(userBox), static_cast<QWidget*>(passwordBox)})
        control->setFocusPolicy(policy);
}

// The cast relies on the list's order matching the enum. Adding the entries to the empty list
// selected row 0, so the index is valid before anything is loaded.
ServerSecurity OptionsServerPage::security() const
{
    return static_cast<ServerSecurity>(securityChoice->currentIndex());
}

// Does not run the port rule, so the caller may set port and security in either order.
void OptionsServerPage::setSecurity(ServerSecurity security)
{
    securityChoice->setCurrentIndex(static_cast<int>(security));
}

void OptionsServerPage::showPasswordPlace(bool inSecretStore)
{
    passwordPlaceLabel->setText(inSecretStore
                                    ? u"The password is kept in the desktop's secret store."_s
                                    : u"No secret store runs: the password is kept in your "
                                      u"settings file, readable by you only."_s);
}

} // namespace scentry
