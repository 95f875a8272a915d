/*
 * Resolves a record key to a site's name, description and address, and opens that address. Lookups
 * go through readRecord, where a result-list key is already a byte position and other keys pass
 * through the detail index first. readSite adds the demand for an address. The public lookups
 * differ in what becomes of a Failure: siteRecord turns it into an empty result, the others leave
 * it to runGuarded. openSite goes on to check the scheme, open the address and record the visit.
 */
#include "directory/SiteLookup.h"

#include "core/AppState.h"
#include "core/ErrorLog.h"
#include "core/Failure.h"
#include "directory/DetailFile.h"
#include "directory/RecordFile.h"
#include "directory/StoredAddress.h"
#include "platform/Shell.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

// Kept in lower case, as isOpenableAddress lowers the scheme before it searches this list.
const QStringList OpenableSchemes = {u"http"_s, u"https"_s,  u"ftp"_s,   u"mailto"_s,
                                     u"news"_s, u"telnet"_s, u"gopher"_s};

// The number after the key's letter, as the views hand it over.
qint64 numberOf(const QString& recordKey)
{
    // Text that is no number gives 0. Index record 0 reads as zeros and so yields position 0, and
    // readRecord refuses positions below 1.
    bool ok = false;
    const qint64 number = recordKey.trimmed().toLongLong(&ok);
    return ok ? number : 0;
}

DetailRecord readDetail(const AppPaths& paths, qint64 position)
{
    DetailFileReader details(paths.dataFile(DataFileName::Details));
    if (!details.isOpen())
        throw Failure::fileNotFound(paths.dataFile(DataFileName::Details));
    const auto record = details.readAt(position);
    if (!record)
        throw Failure(u"Bad record number"_s, 63);
    return *record;
}

qint64 positionFromIndex(const AppPaths& paths, QStringView indexFile, qint64 number)
{
    FixedRecordReader<IndexRecord> index(paths.dataFile(indexFile));
    if (!index.isOpen())
        throw Failure::fileNotFound(paths.dataFile(indexFile));
    // A number beyond the end of the index gives position 0 here instead of a failure, so the
    // caller has to test the result.
    return index.read(number).position;
}

QString restoredAddress(const DetailRecord& record)
{
    return StoredAddress::decode(record.storedAddress).trimmed();
}

} // namespace

// recordVisit is called without a test and must hold a function; pageTitle may be empty, which
// leaves the title blank.
SiteLookup::SiteLookup(AppState& state, const ErrorLog& log, Shell& shell,
                       VisitRecorder recordVisit, PageTitle pageTitle)
    : m_state(state)
    , m_log(log)
    , m_shell(shell)
    , m_recordVisit(std::move(recordVisit))
    , m_pageTitle(std::move(pageTitle))
{}

bool SiteLookup::isOpenableAddress(const QString& address)
{
    // Control characters (NUL bytes of a damaged record among them) never belong in an address.
    const bool controlCharacters =
        std::any_of(address.cbegin(), address.cend(), [](QChar c) { return c.unicode() < 0x20; });
    const qsizetype colon = address.indexOf(u':');
    return !controlCharacters && colon > 0 &&
           OpenableSchemes.contains(address.left(colon).toLower());
}

QString SiteLookup::hostPart(const QString& address)
{
    const qsizetype slashes = address.indexOf(u"//");
    QString host = (slashes >= 0 ? address.mid(slashes + 2) : address.mid(1)).trimmed();
    if (slashes >= 0) {
        const qsizetype slash = address.indexOf(u'/', slashes + 2);
        if (slash >= 0)
            host = address.mid(slashes + 2, slash - slashes - 1).trimmed();
    }
    const qsizetype blank = host.indexOf(u' ');
    if (blank >= 0 && blank < host.size() - 1)
        host.truncate(blank + 1);
    return host;
}

SiteRecord SiteLookup::readRecord(const QString& recordKey, RecordSource source) const
{
    const AppPaths paths = m_state.paths();
    const qint64 number = numberOf(recordKey);
    const qint64 position = source == RecordSource::ResultList
                                ? number
                                : positionFromIndex(paths, DataFileName::DetailIndex, number);
    if (position < 1)
        throw Failure(u"Bad record number"_s, 63);
    const DetailRecord record = readDetail(paths, position);
    return {record.name, record.description, restoredAddress(record)};
}

SiteRecord SiteLookup::readSite(const QString& recordKey, RecordSource source) const
{
    SiteRecord record = readRecord(recordKey, source);
    // Categories and folders have no address.
    if (record.address.isEmpty())
        throw Failure(u"Invalid procedure call or argument"_s, 5);
    return record;
}

// For callers that can do without the record: a Failure is dropped here without a log entry.
// Categories and folders come back as well, with a blank address, since readRecord does not demand
// one.
std::optional<SiteRecord> SiteLookup::siteRecord(const QString& recordKey,
                                                 RecordSource source) const
{
    try {
        return readRecord(recordKey, source);
    } catch (const Failure&) {
        return std::nullopt;
    }
}

std::optional<SiteRecord> SiteLookup::siteEntry(const QString& recordKey, RecordSource source) const
{
    std::optional<SiteRecord> entry;
    // entry is assigned only once readSite has returned, so a Failure on the way leaves it empty.
    runGuarded(m_log, u"geturldata", [&] { entry = readSite(recordKey, source); });
    return entry;
}

QString SiteLookup::mailAddress(const QString& recordKey, RecordSource source) const
{
    const std::optional<SiteRecord> entry = siteEntry(recordKey, source);
    return entry ? entry->address : QString();
}

void SiteLookup::openSite(const QString& recordKey, RecordSource source)
{
    // Reading, checking and opening share one guard, so a Failure at an early step skips the rest
    // and no visit is recorded. The scheme is checked before openAddress divides into its two
    // ways, so the check covers both.
    runGuarded(m_log, u"geturldata", [&] {
        const SiteRecord record = readSite(recordKey, source);
        if (!isOpenableAddress(record.address))
            throw Failure(u"Refused to open the address "_s + record.address, 5);
        openAddress(record.name, record.description, record.address);
    });
}

void SiteLookup::openAddress(const QString& name, const QString& description,
                             const QString& address)
{
    if (m_state.settings.roamlyuse) {
        openInCompanionBrowser(address);
        return;
    }
    // A failed open is announced by the shell; the visit did not happen.
    if (Shell::succeeded(m_shell.open(address)))
        m_recordVisit(name, address, description);
}

void SiteLookup::openInCompanionBrowser(const QString& address)
{
    const QString lower = address.toLower();
    if (!lower.contains(u"http:") && !lower.contains(u"ftp"))
        m_shell.open(address);
    // A visit on this path carries the page title where openAddress passes the site's description.
    const QString title = m_pageTitle ? m_pageTitle(address) : QString();
    m_recordVisit(hostPart(address), address, title);
}

} // namespace scentry
