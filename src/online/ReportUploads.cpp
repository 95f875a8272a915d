#include "online/ReportUploads.h"

#include "core/Failure.h"
#include "core/FileHelpers.h"
#include "online/ErrorReportText.h"
#include "online/RemoteNames.h"
#include "online/UpdateServer.h"
#include "platform/Clock.h"
#include "platform/Cp1252.h"

#include <QFile>
#include <QScopeGuard>

#include <utility>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

// The log is small; one far larger was filled by something gone wrong and goes in parts.
constexpr qint64 MaxLogBytes = qint64{4} * 1024 * 1024;

} // namespace

ReportUploads::ReportUploads(AppPaths paths, UpdateServer& server, const Clock& clock,
                             QString homeFolder)
    : m_paths(std::move(paths))
    , m_server(server)
    , m_clock(clock)
    , m_homeFolder(std::move(homeFolder))
{}

bool ReportUploads::uploadTwiceOpened(UpdateServer::FtpFolder folder, const QString& localPath,
                                      const QString& remoteName, UpdateServer::FailureNotice notice)
{
    m_server.setFtpFolder(folder);
    m_server.openFtp(notice);
    if (!m_server.openFtp(notice))
        return false;
    return m_server.ftpTransfer(localPath, remoteName, UpdateServer::Direction::Up, notice);
}

ReportUploads::ErrorLogUpload ReportUploads::puterror()
{
    const QString logFile = m_paths.errorLogFile();
    QFile log(logFile);
    if (!log.exists())
        return ErrorLogUpload::NothingToSend;
    if (m_server.isBusy())
        return ErrorLogUpload::ServerBusy;
    if (!log.open(QIODevice::ReadOnly))
        return ErrorLogUpload::Failed;
    const QByteArray sent = log.read(MaxLogBytes);
    log.close();
    if (sent.isEmpty())
        return ErrorLogUpload::NothingToSend;
    const QString copy = m_paths.errorReportCopyFile();
    const auto removeCopy = qScopeGuard([&copy] { QFile::remove(copy); });
    if (!writeFileAtomically(copy, ErrorReportText(m_paths, m_homeFolder).forUpload(sent)))
        return ErrorLogUpload::Failed;
    try {
        if (!uploadTwiceOpened(UpdateServer::FtpFolder::Scerrors, copy,
                               errorReportName(m_clock.now()), UpdateServer::FailureNotice::Quiet))
            return ErrorLogUpload::Failed;
    } catch (const Failure&) {
        return ErrorLogUpload::Failed;
    }
    removeSentLines(sent);
    return ErrorLogUpload::Sent;
}

void ReportUploads::removeSentLines(const QByteArray& sent) const
{
    const QString logFile = m_paths.errorLogFile();
    QFile log(logFile);
    if (!log.open(QIODevice::ReadOnly))
        return;
    const QByteArray now = log.readAll();
    log.close();
    // A log that no longer begins with what was sent was replaced meanwhile: it stays.
    if (!now.startsWith(sent))
        return;
    if (now.size() == sent.size())
        QFile::remove(logFile);
    else
        writeFileAtomically(logFile, now.sliced(sent.size()));
}

void ReportUploads::reportlink(const BrokenLink& link, const QString& localBookmarkDate)
{
    const QString reportFile = m_paths.linkReportFile();
    const auto removeReport = qScopeGuard([&reportFile] { QFile::remove(reportFile); });
    QFile file(reportFile);
    const QByteArray line = toCp1252(link.position + u" :"_s + localBookmarkDate) + "\r\n";
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(line) != line.size())
        throw Failure::pathAccess(reportFile);
    file.close();
    uploadTwiceOpened(UpdateServer::FtpFolder::Linkreport, reportFile,
                      linkReportName(link.name, link.key), UpdateServer::FailureNotice::Tell);
}

} // namespace scentry
