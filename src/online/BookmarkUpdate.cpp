#include "online/BookmarkUpdate.h"

#include "core/FileHelpers.h"
#include "directory/DirectoryTextFiles.h"
#include "online/UpdateServer.h"
#include "platform/Clock.h"

#include <QDir>
#include <QFile>

#include <utility>

using namespace Qt::StringLiterals;

namespace scentry {

BookmarkUpdate::BookmarkUpdate(AppPaths paths, UpdateServer& server, const Clock& clock)
    : m_paths(std::move(paths))
    , m_server(server)
    , m_clock(clock)
{}

UpdateDates BookmarkUpdate::getinetopen()
{
    m_server.ftpFolder = u"bookmarks"_s;
    UpdateDates dates;
    dates.serverReached = m_server.openFtp();
    if (dates.serverReached)
        m_server.ftpTransfer(m_paths.serverStampFile(), u"update1.txt"_s, u"down");
    dates.localDate = readLocalDate();
    dates.serverAnswered = QFile::exists(m_paths.serverStampFile());
    if (dates.serverAnswered)
        dates.serverDate = takeServerDate();
    return dates;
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
    return local.date().daysTo(server.date()) > 0;
}

bool BookmarkUpdate::connectftp()
{
    m_server.ftpFolder = u"bookmarks"_s;
    const bool connected = m_server.openFtp();
    const QString unpackFolder = m_paths.unpackFolder();
    // What an interrupted update left behind goes before the new archive comes.
    if (pathExists(unpackFolder)) {
        KillTempDir(unpackFolder + u'/');
        QDir().rmdir(unpackFolder);
    }
    QDir().mkpath(unpackFolder);
    if (connected)
        m_server.ftpTransfer(m_paths.updateArchive(), u"update.zip"_s, u"down");
    return QFile::exists(m_paths.updateArchive());
}

} // namespace scentry
