#include "dialogs/ui/OptionsServerPage.h"

#include "dialogs/ui/TwipsPlacer.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

constexpr int HighestPort = 65535;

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
    passwordPlaceLabel = label(QString(), u"passwordPlaceLabel"_s, accountFrame);
    passwordPlaceLabel->setWordWrap(true);
}

void OptionsServerPage::place(const TwipsPlacer& placer)
{
    placer.put(connectionFrame, 240, 0, 4215, 1335);
    placer.put(portLabel, 120, 360, 1080, 375);
    placer.put(portBox, 1200, 360, 1095, 375);
    placer.put(securityLabel, 120, 840, 1080, 375);
    placer.put(securityChoice, 1200, 840, 2895, 375);
    placer.put(accountFrame, 240, 1440, 4215, 1935);
    placer.put(userLabel, 120, 360, 1080, 375);
    placer.put(userBox, 1200, 360, 2895, 375);
    placer.put(passwordLabel, 120, 840, 1080, 375);
    placer.put(passwordBox, 1200, 840, 2895, 375);
    placer.put(passwordPlaceLabel, 120, 1320, 3975, 495);
}

void OptionsServerPage::setTabStops(bool on)
{
    const Qt::FocusPolicy policy = on ? Qt::StrongFocus : Qt::ClickFocus;
    for (QWidget* control : {static_cast<QWidget*>(portBox), static_cast<QWidget*>(securityChoice),
                             static_cast<QWidget*>(userBox), static_cast<QWidget*>(passwordBox)})
        control->setFocusPolicy(policy);
}

ServerSecurity OptionsServerPage::security() const
{
    return static_cast<ServerSecurity>(securityChoice->currentIndex());
}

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
