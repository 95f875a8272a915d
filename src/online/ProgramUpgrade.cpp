#include "online/ProgramUpgrade.h"

#include "core/SettingsStore.h"
#include "online/UnzipFiles.h"
#include "online/UpdateServer.h"
#include "online/UpgradeSignature.h"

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
    m_server.ftpFolder = u"upgrade"_s;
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
        m_server.ftpTransfer(versionFile, u"upgrade.txt"_s, u"down");
    if (QFile::exists(versionFile))
        answer.version = firstItemOf(versionFile);
    QFile::remove(versionFile);
    return answer;
}

void ProgramUpgrade::downloadRelease()
{
    discardRelease();
    if (!openTwice())
        return;
    // The signature first: the download window then ends on the archive's count.
    m_server.ftpTransfer(m_paths.upgradeSignature(), u"upgrade.zip.sig"_s, u"down");
    m_server.ftpTransfer(m_paths.upgradeArchive(), u"upgrade.zip"_s, u"down");
}

bool ProgramUpgrade::releaseVerifies() const
{
    return UpgradeSignature::verifies(m_paths.upgradeArchive(), m_paths.upgradeSignature(),
                                      m_settings.read(SettingKeys::upgradeKey));
}

void ProgramUpgrade::discardRelease()
{
    QFile::remove(m_paths.upgradeArchive());
    QFile::remove(m_paths.upgradeSignature());
}

int ProgramUpgrade::unpackRelease()
{
    return unzipFiles(m_paths.upgradeArchive(), m_paths.appFolder());
}

void ProgramUpgrade::retireRelease()
{
    const QString retired = m_paths.retiredUpgradeArchive();
    QFile::remove(retired);
    QFile::rename(m_paths.upgradeArchive(), retired);
    QFile::remove(retired);
    QFile::remove(m_paths.upgradeSignature());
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
