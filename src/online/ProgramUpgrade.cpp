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
    m_server.openFtp();
    return m_server.openFtp();
}

QString ProgramUpgrade::fetchServerVersion(const QString& runningVersion)
{
    const QString versionFile = m_paths.upgradeVersionFile();
    if (openTwice())
        m_server.ftpTransfer(versionFile, u"upgrade.txt"_s, u"down");
    QString serverVersion = QFile::exists(versionFile) ? firstItemOf(versionFile) : runningVersion;
    QFile::remove(versionFile);
    return serverVersion;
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
