/*
 * Runs the two conversations of a bookmark update as chains of FTP jobs, each step started when
 * the one before has finished. getinetopen fetches the server's date file and reports both dates;
 * connectftp fetches the signed statement, judges it, and only then fetches the archive and
 * compares it with the statement. Whether a file arrived is told by its presence on disk, so stamp
 * files and the unpacking folder are cleared between runs. The paths through connectftp's jobs end
 * in endFetch, which cleans up and emits the result.
 */
#include "online/BookmarkUpdate.h"

#include "core/FileHelpers.h"
#include "core/SettingsStore.h"
#include "directory/DirectoryTextFiles.h"
#include "online/UpdateServer.h"
#include "platform/Clock.h"

#include <QDir>
#include <QFile>

#include <utility>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

using Outcome = DirectoryRelease::Outcome;

DirectoryRelease refused(Outcome outcome, const QString& why)
{
    return {outcome, std::nullopt, why};
}

} // namespace

BookmarkUpdate::BookmarkUpdate(AppPaths paths, UpdateServer& server, const Clock& clock,
                               const SettingsStore& settings, QObject* parent)
    : QObject(parent)
    , m_paths(std::move(paths))
    , m_server(server)
    , m_clock(clock)
    , m_settings(settings)
{}

template <typename Next> void BookmarkUpdate::then(FtpJob* job, Next next)
{
    // Qt lets a slot take fewer arguments than its signal: the steps after a transfer ignore the
    // job's outcome and look at the file instead.
    connect(job, &FtpJob::finished, this, next);
}

void BookmarkUpdate::getinetopen()
{
    m_server.setFtpFolder(UpdateServer::FtpFolder::Bookmarks);
    then(m_server.openFtp(), [this](bool reached) {
        if (!reached) {
            // The check still ends with a signal when the server is out of reach, carrying the
            // local date alone.
            readDates(false);
            return;
        }
        then(m_server.ftpTransfer(m_paths.serverStampFile(), u"update1.txt"_s,
                                  UpdateServer::Direction::Down),
             [this] { readDates(true); });
    });
}

void BookmarkUpdate::readDates(bool serverReached)
{
    UpdateDates dates;
    dates.serverReached = serverReached;
    dates.localDate = readLocalDate();
    // This is asked before takeServerDate, which deletes the file so that it cannot pass for an
    // answer in the next check.
    dates.serverAnswered = QFile::exists(m_paths.serverStampFile());
    if (dates.serverAnswered)
        dates.serverDate = takeServerDate();
    Q_EMIT datesRead(dates);
}

QString BookmarkUpdate::readLocalDate()
{
    const QString stampFile = m_paths.updateStampFile();
    if (!QFile::exists(stampFile))
        writeUpdateStamp(stampFile, m_clock.now());
    return readUpdateStamp(stampFile);
}

QString BookmarkUpdate::takeServerDate()
{
    const QString stampFile = m_paths.serverStampFile();
    // Only the text before the first comma is the date: "A, B" gives "A".
    const QString serverDate = readUpdateStamp(stampFile).section(u',', 0, 0).trimmed();
    QFile::remove(stampFile);
    // A date that cannot be read ends the check as if none had come.
    return parseUpdateStamp(serverDate).isValid() ? serverDate : QString();
}

bool BookmarkUpdate::isNewer(const QString& serverDate, const QString& localDate) const
{
    const QDateTime server = parseUpdateStamp(serverDate);
    if (!server.isValid())
        return false;
    QDateTime local = parseUpdateStamp(localDate);
    if (!local.isValid())
        local = m_clock.now();
    // Whole calendar days count, not hours: from 23:50 to 00:10 the next day is one day and
    // therefore newer, while a later hour of the same day is not.
    return local.date().daysTo(server.date()) > 0;
}

void BookmarkUpdate::connectftp(const QString& announcedDate)
{
    m_server.setFtpFolder(UpdateServer::FtpFolder::Bookmarks);
    // Opening comes before the clean-up below: if it throws because the server is busy, the
    // unpacking folder of the running update is left alone.
    FtpJob* opening = m_server.openFtp();
    m_cancelled = false;
    // What an interrupted update left behind goes before the new archive comes.
    removeFolderTree(m_paths.unpackFolder());
    then(opening, [this, announcedDate](bool connected) {
        if (!connected) {
            endFetch({});
            return;
        }
        then(m_server.ftpTransfer(m_paths.updateStatement(), StatementName.toString(),
                                  UpdateServer::Direction::Down),
             [this, announcedDate] { onStatementArrived(announcedDate); });
    });
}

void BookmarkUpdate::onStatementArrived(const QString& announcedDate)
{
    // Without this test, a statement missing because of a cancel would be reported as NotVerified
    // instead of NotArrived.
    if (m_cancelled) {
        endFetch({});
        return;
    }
    const DirectoryRelease release = judgeStatement(
        takeSignedStatement(m_paths.updateStatement(), m_settings.read(SettingKeys::updateKey),
                            ReleaseStatement::DirectoryKind),
        announcedDate, installedDate());
    if (release.outcome != Outcome::Arrived) {
        endFetch(release);
        return;
    }
    // The folder was removed when the fetch began, so the archive lands in an empty one.
    QDir().mkpath(m_paths.unpackFolder());
    then(m_server.ftpTransfer(m_paths.updateArchive(), u"update.zip"_s,
                              UpdateServer::Direction::Down),
         [this, release] { onArchiveArrived(release); });
}

void BookmarkUpdate::onArchiveArrived(const DirectoryRelease& release)
{
    // A missing archive ends as NotArrived, the default outcome, and is not mistaken for a wrong
    // archive.
    if (!QFile::exists(m_paths.updateArchive())) {
        endFetch({});
        return;
    }
    // The statement can be dereferenced because judgeStatement returns Arrived only together with
    // one.
    if (!archiveMatches(*release.statement, m_paths.updateArchive())) {
        endFetch(refused(Outcome::NotVerified,
                         u"the archive is not the one the statement for %1 names"_s.arg(
                             release.statement->release)));
        return;
    }
    endFetch(release);
}

void BookmarkUpdate::endFetch(const DirectoryRelease& release)
{
    if (release.outcome != Outcome::Arrived)
        removeFolderTree(m_paths.unpackFolder());
    Q_EMIT releaseFetched(release);
}

void BookmarkUpdate::cancel()
{
    // The flag goes up first, so that a step run while the server cancels its job already sees it.
    m_cancelled = true;
    m_server.cancel();
}

DirectoryRelease BookmarkUpdate::judgeStatement(const std::optional<ReleaseStatement>& statement,
                                                const QString& announcedDate,
                                                const QString& installedDate) const
{
    if (!statement)
        return refused(Outcome::NotVerified, u"no update statement signed by the trusted key"_s);
    const QDateTime signedDate = parseUpdateStamp(statement->release);
    if (!signedDate.isValid())
        return refused(Outcome::NotVerified,
                       u"the statement names no date: %1"_s.arg(statement->release));
    // The dates are compared as parsed values, so two spellings of the same moment agree. An empty
    // announced date skips the comparison.
    if (!announcedDate.isEmpty() && parseUpdateStamp(announcedDate) != signedDate)
        return refused(Outcome::NotVerified,
                       u"the statement is signed for %1, the server announced %2"_s.arg(
                           statement->release, announcedDate));
    if (!isNewer(statement->release, installedDate))
        return refused(Outcome::UpToDate,
                       u"the release of %1 is not newer than the directory of %2"_s.arg(
                           statement->release, installedDate));
    return {Outcome::Arrived, statement, {}};
}

// Prefers the date the installed release was signed for, and falls back on the local build stamp
// when that one is missing or unreadable.
QString BookmarkUpdate::installedDate()
{
    QString signedDate = readUpdateStamp(m_paths.signedUpdateStampFile());
    if (parseUpdateStamp(signedDate).isValid())
        return signedDate;
    return readLocalDate();
}

} // namespace scentry
