#pragma once

#include <QString>

#include <functional>

namespace scentry {

struct AppState;
class ErrorLog;
class Shell;

// Turns the number a view carries in its node key into the entry's details: opens the site in
// the user's browser and records the visit, or, on request, only hands back its address or its
// description. Every lookup opens, reads and closes the files it needs.
class SiteLookup
{
public:
    // Records a visit: the name it is kept under, the address and the text kept with it.
    using VisitRecorder =
        std::function<void(const QString& name, const QString& address, const QString& text)>;
    // The title a page has for the companion browser path; the banner knows it.
    using PageTitle = std::function<QString(const QString& address)>;

    SiteLookup(AppState& state, const ErrorLog& log, Shell& shell, VisitRecorder recordVisit,
               PageTitle pageTitle = {});

    // Looks up recordKey (a detail position in the result list, an entry id elsewhere) and acts
    // on the request flags mailLookup and fetchOnly; failures are logged under "geturldata".
    void openSite();

    // The description of recordKey (a search number in the result list, an entry id elsewhere),
    // trimmed; the address goes to the argument. Failures give empty texts.
    QString readSiteDetail(QString& address) const;

    // The address schemes a directory entry may open; anything else (a local file, an unknown
    // program, an address holding control characters) fails the lookup, as the directory comes
    // from a download.
    static bool isOpenableAddress(const QString& address);
    // The host part of an address, under which the companion browser path records a visit.
    static QString hostPart(const QString& address);

private:
    void openAddress(const QString& name, const QString& description, const QString& address);
    void openInCompanionBrowser(const QString& address);

    AppState& m_state;
    const ErrorLog& m_log;
    Shell& m_shell;
    VisitRecorder m_recordVisit;
    PageTitle m_pageTitle;
};

} // namespace scentry
