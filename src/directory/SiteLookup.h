#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace scentry {

struct AppState;
class ErrorLog;
class Shell;

// Where the number in a node's key points: the site trees carry entry ids, read through the
// detail index; the result list carries detail positions.
enum class RecordSource
{
    SiteTrees,
    ResultList,
};

// A directory entry as a view shows it, its address restored (empty for categories and folders).
struct SiteRecord
{
    QString name;
    QString description;
    QString address;
};

// Turns the number a view carries in its node key into the entry's details. The queries hand the
// entry back and change nothing; openSite opens it in the user's browser and records the visit.
// Every lookup opens, reads and closes the files it needs.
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

    // Opens the entry behind recordKey (a detail position in the result list, an entry id in the
    // site trees) and records the visit; failures are logged under "geturldata".
    void openSite(const QString& recordKey, RecordSource source);

    // The entry behind the number of a node's key, from the source of the view that holds the
    // node; nothing when it cannot be read.
    std::optional<SiteRecord> siteRecord(const QString& recordKey, RecordSource source) const;
    // A site, with its address: a failure, an entry without an address among them, is logged
    // under "geturldata" and gives nothing.
    std::optional<SiteRecord> siteEntry(const QString& recordKey, RecordSource source) const;
    // The address of a site to mail, as siteEntry finds it; empty when there is none.
    QString mailAddress(const QString& recordKey, RecordSource source) const;

    // The address schemes a directory entry may open; anything else (a local file, an unknown
    // program, an address holding control characters) fails the lookup, as the directory comes
    // from a download.
    static bool isOpenableAddress(const QString& address);
    // The host part of an address, under which the companion browser path records a visit.
    static QString hostPart(const QString& address);

private:
    // Throws a Failure when the record cannot be read.
    SiteRecord readRecord(const QString& recordKey, RecordSource source) const;
    // Like readRecord, and throws for an entry without an address too.
    SiteRecord readSite(const QString& recordKey, RecordSource source) const;
    void openAddress(const QString& name, const QString& description, const QString& address);
    void openInCompanionBrowser(const QString& address);

    AppState& m_state;
    const ErrorLog& m_log;
    Shell& m_shell;
    VisitRecorder m_recordVisit;
    PageTitle m_pageTitle;
};

} // namespace scentry
