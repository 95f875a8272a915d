#pragma once

#include "core/Services.h"

#include <QDialog>

#include <array>

class QFrame;
class QPushButton;
class QTabBar;

namespace scentry {

class MailPassword;
class OptionsEmailPage;
class OptionsPreferencesPage;
class OptionsServerPage;
class Twips;
class TwipsPlacer;

// The options dialog: the browser and advertising preferences, the mail set-up and the mail
// server's connection. Made afresh at each opening; closing deletes it.
class frmOptions : public QDialog
{
    Q_OBJECT

public:
    frmOptions(const Services& services, MailPassword& password, QWidget* parent = nullptr);
    ~frmOptions() override;

    // Opens the dialog over the parent window; it deletes itself when closed.
    static frmOptions* showOptions(const Services& services, MailPassword& password,
                                   QWidget* parent);

    // Shows the page of the tab; the other pages move away and leave the Tab order.
    void showPage(int tab);

    void done(int result) override;

    QTabBar* tbsOptions;
    OptionsPreferencesPage* preferencesPage;
    OptionsEmailPage* emailPage;
    OptionsServerPage* serverPage;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

    // picOptions(0) to (2), in the order of the tabs.
    std::array<QWidget*, 3> picOptions() const;

private:
    void createControls(const TwipsPlacer& placer);
    // The design's places, grown where the texts need more room in the font in use.
    void arrange(const Twips& twips);
    QSize pageSize(const Twips& twips) const;
    void load();
    void loadMail();
    void loadPreferences();
    void loadServer();
    void okPressed();
    bool saveServer();
    void saveMailModes();
    void savePreferences();
    void saveMail();
    bool mayClose();

    Services m_services;
    MailPassword& m_password;
    QFrame* m_tabBody;
    QString m_loadedPassword;
};

} // namespace scentry
