#include "online/UpdateServer.h"

#include "core/ErrorLog.h"
#include "core/Failure.h"
#include "core/SettingsStore.h"
#include "online/TransferTexts.h"
#include "platform/Prompts.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

int secondsSetting(const SettingsStore& settings, const SettingKey& key)
{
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
}

FtpEndpoint UpdateServer::endpoint() const
{
    FtpEndpoint endpoint;
    endpoint.host = m_settings.read(SettingKeys::updateHost).trimmed();
    bool validPort = false;
    const uint port = m_settings.read(SettingKeys::updatePort).trimmed().toUInt(&validPort);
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

bool UpdateServer::openFtp(FailureNotice notice)
{
    if (m_client.isBusy())
        throw Failure(u"The transfer is still busy with an earlier request"_s, BusyErrorNumber);
    QCoreApplication::processEvents();
    m_client.setEndpoint(endpoint());
    m_client.setRemoteFolder(u"scv2/"_s + folderName(m_ftpFolder) + u'/');
    if (!m_client.connectToServer()) {
        Q_EMIT connectionFailed();
        if (notice == FailureNotice::Tell)
            tellConnectionFailed();
        return false;
    }
    Q_EMIT connectionEstablished();
    return true;
}

bool UpdateServer::ftpTransfer(const QString& localPath, const QString& remoteName,
                               Direction direction, FailureNotice notice)
{
    if (!openFtp(notice))
        return false;
    const bool upload = direction == Direction::Up;
    m_downloading = !upload;
    m_notified = false;
    const bool moved = upload ? m_client.upload(localPath, remoteName)
                              : m_client.download(remoteName, localPath, downloadCap(remoteName));
    // A short download can end before its first progress; its count shows all the same.
    if (m_downloading)
        Q_EMIT bytesShown(transferredText(m_client.bytesTransferred()));
    m_downloading = false;
    m_client.disconnectFromServer();
    return moved;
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
    if (m_notified || size == 0)
        return;
    m_notified = true;
    Q_EMIT sizeAnnounced(announcedSizeText(size));
}

} // namespace scentry
