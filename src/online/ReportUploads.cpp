/*
 * Uploads the error log and broken link reports, each from a temporary file that is deleted when
 * its upload ends. Both go through uploadTwiceOpened, which chains two openings and a transfer as
 * jobs and hands the result to a callback. For the error log, that callback also cuts the sent
 * bytes off the log before the signal is emitted. The jobs outlive the calls that start them, so
 * the callbacks carry their own copies of paths and data.
 */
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
                             QString homeFolder, QObject* parent)
    : QObject(parent)
    , m_paths(std::move(paths))
    , m_server(server)
    , m_clock(clock)
    , m_homeFolder(std::move(homeFolder))
{}

// next hears false when the second opening fails, otherwise the transfer's own result; the first
// opening's result is ignored. The lambdas capture by value because the reference parameters may
// be gone by the time a job finishes.
void ReportUploads::uploadTwiceOpened(UpdateServer::FtpFolder folder, const QString& localPath,
                                      const QString& remoteName, UpdateServer::FailureNotice notice,
                                      const std::function<void(bool)>& next)
{
    m_server.setFtpFolder(folder);
    connect(m_server.openFtp(notice), &FtpJob::finished, this, [=, this] {
        connect(m_server.openFtp(notice), &FtpJob::finished, this, [=, this](bool opened) {
            if (!opened) {
                next(false);
                return;
            }
            connect(
                m_server.ftpTransfer(localPath, remoteName, UpdateServer::Direction::Up, notice),
                &FtpJob::finished, this, next);
        });
    });
}

void ReportUploads::puterror()
{
    const QString logFile = m_paths.errorLogFile();
    QFile log(logFile);
    if (!log.exists()) {
        Q_EMIT errorLogSent(ErrorLogUpload::NothingToSend);
        return;
    }
    // Asked before the copy is written, so a busy server leaves no file behind and the outcome is
    // told by signal instead of a Failure thrown from the opening.
    if (m_server.isBusy()) {
        Q_EMIT errorLogSent(ErrorLogUpload::ServerBusy);
        return;
    }
    if (!log.open(QIODevice::ReadOnly)) {
        Q_EMIT errorLogSent(ErrorLogUpload::Failed);
        return;
    }
    // Of a 5 MiB log the first 4 MiB go now, and the last 1 MiB stays for a later call.
    const QByteArray sent = log.read(MaxLogBytes);
    log.close();
    if (sent.isEmpty()) {
        Q_EMIT errorLogSent(ErrorLogUpload::NothingToSend);
        return;
    }
    const QString copy = m_paths.errorReportCopyFile();
    if (!writeFileAtomically(copy, ErrorReportText(m_paths, m_homeFolder).forUpload(sent))) {
        QFile::remove(copy);
        Q_EMIT errorLogSent(ErrorLogUpload::Failed);
        return;
    }
    // The callback keeps the raw bytes read from the log, not the text of the copy: forUpload has
    // rewritten that text, so removeSentLines could not find it at the start of the log.
    uploadTwiceOpened(UpdateServer::FtpFolder::Scerrors, copy, errorReportName(m_clock.now()),
                      UpdateServer::FailureNotice::Quiet, [this, copy, sent](bool uploaded) {
                          QFile::remove(copy);
                          if (uploaded)
                              removeSentLines(sent);
                          Q_EMIT errorLogSent(uploaded ? ErrorLogUpload::Sent
                                                       : ErrorLogUpload::Failed);
                      });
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
    // The log can only be as long as what was sent or longer here. With 300 bytes sent and 340 now
    // in the log, the last 40 are written back; with equal sizes the file goes.
    if (now.size() == sent.size())
        QFile::remove(logFile);
    else
        writeFileAtomically(logFile, now.sliced(sent.size()));
}

void ReportUploads::reportlink(const BrokenLink& link, const QString& localBookmarkDate)
{
    const QString reportFile = m_paths.linkReportFile();
    // Covers each throw below, from the failed write as well as from the opening. It is declared
    // before the QFile, so on a throw the file is closed first and deleted after.
    auto removeReport = qScopeGuard([&reportFile] { QFile::remove(reportFile); });
    QFile file(reportFile);
    const QByteArray line = toCp1252(link.position + u" :"_s + localBookmarkDate) + "\r\n";
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(line) != line.size())
        throw Failure::pathAccess(reportFile);
    // Closing flushes the buffered line to disk; the transfer reads the file by its path and could
    // otherwise find it empty.
    file.close();
    uploadTwiceOpened(UpdateServer::FtpFolder::Linkreport, reportFile,
                      linkReportName(link.name, link.key), UpdateServer::FailureNotice::Tell,
                      [this, reportFile](bool sent) {
                          QFile::remove(reportFile);
                          Q_EMIT linkReported(sent);
                      });
    // The upload has started: the file goes once it has been sent.
    removeReport.dismiss();
}

} // namespace scentry
