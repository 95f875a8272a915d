/*
 * Runs one exchange at a time over a single FTP client and reports each through an FtpJob. begin()
 * records the job, its notice and an optional move, then starts the connection. The client's
 * finished signal returns to onClientFinished, where m_step picks onOpened or onMoved, and both
 * close the exchange through end(). m_job doubles as the busy flag, so it has to be set before the
 * client starts and cleared before the job's own signal goes out.
 */
#include "online/UpdateServer.h"

#include "core/ErrorLog.h"
#include "core/Failure.h"
#include "core/SettingsStore.h"
#include "online/TransferTexts.h"
#include "platform/Prompts.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

int secondsSetting(const SettingsStore& settings, const SettingKey& key)
{
    // Text that is no whole number above zero gives the key's default: "abc", "0" and "-5" all do,
    // while " 30 " gives 30.
    bool valid = false;
    const int seconds = settings.read(key).trimmed().toInt(&valid);
    return valid && seconds > 0 ? seconds : key.defaultValue.toInt();
}

} // namespace

UpdateServer::UpdateServer(const SettingsStore& settings, Prompts& prompts, const ErrorLog& log,
                           QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_prompts(prompts)
    , m_log(log)
{
    connect(&m_client, &FtpClient::progressed, this, &UpdateServer::onProgressed);
    connect(&m_client, &FtpClient::transferAnnounced, this, &UpdateServer::onTransferAnnounced);
    connect(&m_client, &FtpClient::finished, this, &UpdateServer::onClientFinished);
}

FtpEndpoint UpdateServer::endpoint() const
{
    FtpEndpoint endpoint;
    endpoint.host = m_settings.read(SettingKeys::updateHost).trimmed();
    bool validPort = false;
    const uint port = m_settings.read(SettingKeys::updatePort).trimmed().toUInt(&validPort);
    // The range is checked before the cast, which would otherwise wrap: 65557 would turn into 21
    // by accident, where now it falls back to 21 by rule, as "0" and "ftp" do.
    endpoint.port = validPort && port > 0 && port <= 65535 ? static_cast<quint16>(port) : 21;
    endpoint.user = AccountName.toString();
    endpoint.password = m_settings.read(SettingKeys::updatePassword);
    endpoint.caFile = m_settings.read(SettingKeys::updateCaFile).trimmed();
    endpoint.connectTimeoutSeconds = secondsSetting(m_settings, SettingKeys::updateTimeout);
    endpoint.stallSeconds = secondsSetting(m_settings, SettingKeys::updateStall);
    return endpoint;
}

qint64 UpdateServer::downloadCap(const QString& remoteName) const
{
    // The ending alone decides, in either case: "Data.ZIP" gets the setting's cap, "data.txt" gets
    // 65536 bytes.
    if (!remoteName.endsWith(u".zip"_s, Qt::CaseInsensitive))
        return NoteMaxBytes;
    bool valid = false;
    const qint64 cap = m_settings.read(SettingKeys::archiveMaxBytes).trimmed().toLongLong(&valid);
    return valid && cap > 0 ? cap : SettingKeys::archiveMaxBytes.defaultValue.toLongLong();
}

QString UpdateServer::folderName(FtpFolder ftpFolder)
{
    switch (ftpFolder) {
    case FtpFolder::Bookmarks:
        return u"bookmarks"_s;
    case FtpFolder::Upgrade:
        return u"upgrade"_s;
    case FtpFolder::Scerrors:
        return u"scerrors"_s;
    case FtpFolder::Linkreport:
        return u"linkreport"_s;
    }
    return {};
}

FtpJob* UpdateServer::openFtp(FailureNotice notice)
{
    if (isBusy())
        throw Failure(u"The transfer is still busy with an earlier request"_s, BusyErrorNumber);
    return begin(notice, std::nullopt);
}

FtpJob* UpdateServer::ftpTransfer(const QString& localPath, const QString& remoteName,
                                  Direction direction, FailureNotice notice)
{
    if (isBusy()) {
        // The refused job is never stored in m_job, so the running one is not disturbed. Its
        // signal is queued to give the caller time to connect to the job it gets back.
        auto* refused = new FtpJob(this);
        QMetaObject::invokeMethod(
            refused,
            [refused] {
                Q_EMIT refused->finished(false);
                refused->deleteLater();
            },
            Qt::QueuedConnection);
        return refused;
    }
    return begin(notice, Move{localPath, remoteName, direction});
}

FtpJob* UpdateServer::begin(FailureNotice notice, std::optional<Move> move)
{
    // All of this is in place before connectToServer, because the client's handlers read m_job,
    // m_step, m_notice and m_move.
    m_job = new FtpJob(this);
    m_notice = notice;
    m_move = std::move(move);
    m_step = Step::Opening;
    m_client.setEndpoint(endpoint());
    m_client.setRemoteFolder(u"scv2/"_s + folderName(m_ftpFolder) + u'/');
    m_client.connectToServer();
    return m_job;
}

void UpdateServer::cancel()
{
    // m_job stays set here; the server counts as busy until the client reports its finish and
    // end() runs.
    if (isBusy())
        m_client.cancel();
}

void UpdateServer::onClientFinished(bool succeeded)
{
    // A finish without a job has nobody to tell, and end() would use a null job.
    if (m_job == nullptr)
        return;
    if (m_step == Step::Opening)
        onOpened(succeeded);
    else
        onMoved(succeeded);
}

void UpdateServer::onOpened(bool connected)
{
    if (!connected) {
        Q_EMIT connectionFailed();
        // A cancelled opening brings no message even under Tell, though connectionFailed has gone
        // out by then.
        const bool cancelled = m_client.lastFailure() == FtpFailure::Cancelled;
        if (m_notice == FailureNotice::Tell && !cancelled)
            tellConnectionFailed();
        end(false);
        return;
    }
    Q_EMIT connectionEstablished();
    if (!m_move) {
        end(true);
        return;
    }
    m_step = Step::Moving;
    // Both flags are set before the transfer starts, since the progress handlers test them:
    // uploads show no count, and each transfer may announce its size anew.
    m_downloading = m_move->direction == Direction::Down;
    m_notified = false;
    if (m_downloading)
        m_client.download(m_move->remoteName, m_move->localPath, downloadCap(m_move->remoteName));
    else
        m_client.upload(m_move->localPath, m_move->remoteName);
}

void UpdateServer::onMoved(bool moved)
{
    // A short download can end before its first progress; its count shows all the same.
    if (m_downloading)
        Q_EMIT bytesShown(transferredText(m_client.bytesTransferred()));
    m_downloading = false;
    m_client.disconnectFromServer();
    end(moved);
}

void UpdateServer::end(bool succeeded)
{
    // The job is taken out and the move dropped before the signal, so a slot on finished() can
    // start the next exchange at once without end() wiping its state.
    FtpJob* job = std::exchange(m_job, nullptr);
    m_move.reset();
    Q_EMIT job->finished(succeeded);
    job->deleteLater();
}

void UpdateServer::tellConnectionFailed()
{
    const QString words = ftpFailureWords(m_client.lastFailure());
    m_log.logError(u"openFtp", words + u' ' + m_client.lastError(), m_client.lastErrorCode());
    m_prompts.message(u" Connection failed\r"_s + words);
}

void UpdateServer::onProgressed(qint64 bytes)
{
    if (m_downloading)
        Q_EMIT bytesShown(transferredText(bytes));
}

void UpdateServer::onTransferAnnounced(qint64 size)
{
    // A size of 0 does not use up the one announcement: after 0, then 5000, then 5000 again, only
    // the first 5000 is shown.
    if (m_notified || size == 0)
        return;
    m_notified = true;
    Q_EMIT sizeAnnounced(announcedSizeText(size));
}

} // namespace scentry
