/*
 * Fetches an upgrade from the update server, checks it against a signed statement, unpacks it and
 * starts it. A fetch, once started, opens the connection twice, transfers one file and ends in a
 * signal even when nothing arrived, so what is on disk decides. The steps build on each other:
 * version, statement, statementRefusal, downloadRelease, releaseMatches, unpackRelease. No step
 * repeats an earlier check, so the caller must keep that order and stop at the first refusal.
 */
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
    // Keeps what stands before the first comma of the first line: "4.5.6,note" gives "4.5.6", and
    // a line without a comma is taken whole. An empty file gives an empty string, so the caller
    // still sees a version as present.
    return QString::fromLatin1(file.readLine(MaxVersionLine)).section(u',', 0, 0).trimmed();
}

} // namespace

ProgramUpgrade::ProgramUpgrade(AppPaths paths, UpdateServer& server, const SettingsStore& settings,
                               QObject* parent)
    : QObject(parent)
    , m_paths(std::move(paths))
    , m_server(server)
    , m_settings(settings)
{}

template <typename Next> void ProgramUpgrade::then(FtpJob* job, Next next)
{
    connect(job, &FtpJob::finished, this, next);
}

// The first opening's result is dropped, as its handler takes no argument: the second opening
// starts whether or not the first one connected.
template <typename Next> void ProgramUpgrade::openTwice(Next next)
{
    m_server.setFtpFolder(UpdateServer::FtpFolder::Upgrade);
    // Only the second opening's failure is told: the user hears once that the server is out of
    // reach.
    then(m_server.openFtp(UpdateServer::FailureNotice::Quiet),
         [this, next] { then(m_server.openFtp(), next); });
}

// next also runs after a failed opening or transfer and is not told of the failure, so callers
// must judge by the file itself.
void ProgramUpgrade::download(const QString& localPath, const QString& remoteName,
                              const std::function<void()>& next)
{
    openTwice([this, localPath, remoteName, next](bool reached) {
        if (!reached) {
            next();
            return;
        }
        then(m_server.ftpTransfer(localPath, remoteName, UpdateServer::Direction::Down), next);
    });
}

void ProgramUpgrade::fetchServerVersion()
{
    const QString versionFile = m_paths.upgradeVersionFile();
    openTwice([this, versionFile](bool reached) {
        const auto answer = [this, versionFile, reached] {
            ServerVersion version;
            version.reached = reached;
            if (QFile::exists(versionFile))
                version.version = firstItemOf(versionFile);
            // Removed before the signal goes out, so a slot that starts another fetch cannot have
            // this answer taken for the next one.
            QFile::remove(versionFile);
            Q_EMIT serverVersionRead(version);
        };
        if (!reached) {
            answer();
            return;
        }
        then(m_server.ftpTransfer(versionFile, u"upgrade.txt"_s, UpdateServer::Direction::Down),
             answer);
    });
}

void ProgramUpgrade::fetchStatement()
{
    const QString statementFile = m_paths.upgradeStatement();
    // download calls its handler even when nothing arrived; a leftover copy would then be read as
    // the fresh statement.
    QFile::remove(statementFile);
    download(statementFile, StatementName.toString(), [this, statementFile] {
        Q_EMIT statementFetched(takeSignedStatement(statementFile,
                                                    m_settings.read(SettingKeys::upgradeKey),
                                                    ReleaseStatement::UpgradeKind));
    });
}

QString ProgramUpgrade::statementRefusal(const std::optional<ReleaseStatement>& statement,
                                         const QString& announcedVersion,
                                         const ProgramVersion& running)
{
    if (!statement)
        return u"no upgrade statement signed by the trusted key"_s;
    const std::optional<ProgramVersion> signedVersion = readProgramVersion(statement->release);
    // Two unreadable versions would compare equal as empty optionals, so the signed one is tested
    // first. An unreadable announced version never equals a signed one that reads, and is refused
    // here.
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
    download(m_paths.upgradeArchive(), u"upgrade.zip"_s, [this] { Q_EMIT releaseDownloaded(); });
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
    // Both limits come from the statement alone. Nothing here compares the archive with it, so
    // releaseMatches must have returned true before.
    UnzipLimits limits;
    limits.onlyMembers = statement.memberNames();
    limits.maxTotalBytes = statement.unpackedSize();
    return unzipFiles(m_paths.upgradeArchive(), m_paths.appFolder(), limits);
}

void ProgramUpgrade::retireRelease()
{
    const QString retired = m_paths.retiredUpgradeArchive();
    // QFile::rename does not overwrite, so an earlier retired archive has to go first. Once
    // renamed, the archive is away from its download name even if the last deletion fails.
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
