#include "online/ReportUploads.h"

#include "core/ErrorLog.h"
#include "core/Failure.h"
#include "online/RemoteNames.h"
#include "online/UpdateServer.h"
#include "platform/Clock.h"
#include "platform/Cp1252.h"

#include <QFile>
#include <QScopeGuard>

#include <utility>

using namespace Qt::StringLiterals;

namespace scentry {

ReportUploads::ReportUploads(AppPaths paths, UpdateServer& server, const Clock& clock,
                             const ErrorLog& log)
    : m_paths(std::move(paths))
    , m_server(server)
    , m_clock(clock)
    , m_log(log)
{}

bool ReportUploads::uploadTwiceOpened(const QString& folder, const QString& localPath,
                                      const QString& remoteName)
{
    m_server.ftpFolder = folder;
    m_server.openFtp();
    if (!m_server.openFtp())
        return false;
    m_server.ftpTransfer(localPath, remoteName, u"up");
    return true;
}

bool ReportUploads::puterror()
{
    const QString logFile = m_paths.errorLogFile();
    if (!QFile::exists(logFile) || m_server.isBusy())
        return false;
    const QString remoteName = errorReportName(m_clock.now());
    const bool ranThrough = runGuarded(
        m_log, u"puterror", [&] { uploadTwiceOpened(u"scerrors"_s, logFile, remoteName); });
    QFile::remove(logFile);
    return ranThrough;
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
    uploadTwiceOpened(u"linkreport"_s, reportFile, linkReportName(link.name, link.key));
}

} // namespace scentry
