#include "online/ProgramUpgrade.h"

#include "archive/UnzipFiles.h"
#include "core/SettingsStore.h"
#include "online/UpdateServer.h"
#include "online/UpgradeVersion.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <utility>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

// The server's version file is one short line; a longer one is no version anyway.
constexpr qint64 MaxVersionLine = 4096;

QString firstItemOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readLine(MaxVersionLine)).section(u',', 0, 0).trimmed();
}

} // namespace

ProgramUpgrade::ProgramUpgrade(AppPaths paths, UpdateServer& server, const SettingsStore& settings)
    : m_paths(std::move(paths))
    , m_server(server)
    , m_settings(settings)
{}

bool ProgramUpgrade::openTwice()
{
    m_server.setFtpFolder(UpdateServer::FtpFolder::Upgrade);
    // Only the second opening's failure is told: the user hears once that the server is out of
    // reach.
    m_server.openFtp(UpdateServer::FailureNotice::Quiet);
    return m_server.openFtp();
}

ProgramUpgrade::ServerVersion ProgramUpgrade::fetchServerVersion()
{
    const QString versionFile = m_paths.upgradeVersionFile();
    ServerVersion answer;
    answer.reached = openTwice();
    if (answer.reached)
        m_server.ftpTransfer(versionFile, u"upgrade.txt"_s, UpdateServer::Direction::Down);
    if (QFile::exists(versionFile))
        answer.version = firstItemOf(versionFile);
    QFile::remove(versionFile);
    return answer;
}

std::optional<ReleaseStatement> ProgramUpgrade::fetchStatement()
{
    const QString statementFile = m_paths.upgradeStatement();
    QFile::remove(statementFile);
    if (openTwice())
        m_server.ftpTransfer(statementFile, StatementName.toString(),
                             UpdateServer::Direction::Down);
    return takeSignedStatement(statementFile, m_settings.read(SettingKeys::upgradeKey),
                               ReleaseStatement::UpgradeKind);
}

QString ProgramUpgrade::statementRefusal(const std::optional<ReleaseStatement>& statement,
                                         const QString& announcedVersion,
                                         const ProgramVersion& running)
{
    if (!statement)
        return u"no upgrade statement signed by the trusted key"_s;
    const std::optional<ProgramVersion> signedVersion = readProgramVersion(statement->release);
    if (!signedVersion || readProgramVersion(announcedVersion) != signedVersion)
        return u"the statement is signed for version %1, the server announced %2"_s.arg(
            statement->release, announcedVersion);
    if (!isNewerVersion(statement->release, running))
        return u"version %1 is not newer than %2"_s.arg(statement->release, running.text());
    return {};
}

void ProgramUpgrade::downloadRelease()
{
    discardRelease();
    if (!openTwice())
        return;
    m_server.ftpTransfer(m_paths.upgradeArchive(), u"upgrade.zip"_s, UpdateServer::Direction::Down);
}

bool ProgramUpgrade::releaseMatches(const ReleaseStatement& statement) const
{
    return archiveMatches(statement, m_paths.upgradeArchive());
}

void ProgramUpgrade::discardRelease()
{
    QFile::remove(m_paths.upgradeArchive());
}

int ProgramUpgrade::unpackRelease(const ReleaseStatement& statement)
{
    UnzipLimits limits;
    limits.onlyMembers = statement.memberNames();
    limits.maxTotalBytes = statement.unpackedSize();
    return unzipFiles(m_paths.upgradeArchive(), m_paths.appFolder(), limits);
}

void ProgramUpgrade::retireRelease()
{
    const QString retired = m_paths.retiredUpgradeArchive();
    QFile::remove(retired);
    QFile::rename(m_paths.upgradeArchive(), retired);
    QFile::remove(retired);
}

bool ProgramUpgrade::startUpgradeProgram()
{
    const QString program = m_paths.upgradeProgram();
    if (!QFileInfo(program).isFile())
        return false;
    // The unpacking writes plain files: the program arrives without its execute bits.
    QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner | QFile::ExeUser |
                                       QFile::ExeGroup | QFile::ExeOther);
    return QProcess::startDetached(program, {}, m_paths.appFolder());
}

} // namespace scentry
