#pragma once

#include "dialogs/ServerSecurity.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace scentry {

class TwipsPlacer;

// The "Server" page: how today's mail servers are reached, by port, security and account.
class OptionsServerPage : public QWidget
{
    Q_OBJECT

public:
    OptionsServerPage(const TwipsPlacer& placer, QWidget* parent);

    void setTabStops(bool on);

    ServerSecurity security() const;
    void setSecurity(ServerSecurity security);
    // Says where the password is kept, in the label under it.
    void showPasswordPlace(bool inSecretStore);

    QGroupBox* connectionFrame;
    QLabel* portLabel;
    QSpinBox* portBox;
    QLabel* securityLabel;
    QComboBox* securityChoice;
    QGroupBox* accountFrame;
    QLabel* userLabel;
    QLineEdit* userBox;
    QLabel* passwordLabel;
    QLineEdit* passwordBox;
    QLabel* passwordPlaceLabel;

private:
    void createConnectionFrame();
    void createAccountFrame();
    void place(const TwipsPlacer& placer);
};

} // namespace scentry
