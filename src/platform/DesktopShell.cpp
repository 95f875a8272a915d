#include "platform/DesktopShell.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <utility>

namespace scentry {

namespace {

constexpr int Opened = 42;
constexpr int FileNotFound = 2;

QUrl urlFor(const QString& address)
{
    // A plain local path (the help document) is a file, not a relative address.
    if (QFileInfo(address).isAbsolute())
        return QUrl::fromLocalFile(address);
    return {address, QUrl::TolerantMode};
}

} // namespace

DesktopShell::DesktopShell(QString opener, QObject* parent)
    : Shell(parent)
    , m_opener(std::move(opener))
{}

int DesktopShell::open(const QString& address)
{
    const QUrl url = urlFor(address);
    const QString program = QStandardPaths::findExecutable(m_opener);
    // A URL always begins with its scheme, so the opener never takes it for an option.
    if (!url.isValid() || url.scheme().isEmpty() || program.isEmpty()) {
        announceFailure(address);
        return FileNotFound;
    }
    auto* opener = new QProcess(this);
    opener->setProgram(program);
    opener->setArguments({QString::fromLatin1(url.toEncoded())});
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    connect(opener, &QProcess::finished, this,
            [this, opener, address](int exitCode, QProcess::ExitStatus status) {
                if (status != QProcess::NormalExit || exitCode != 0)
                    Q_EMIT openFailed(address);
                opener->deleteLater();
            });
    connect(opener, &QProcess::errorOccurred, this,
            [this, opener, address](QProcess::ProcessError e) {
                if (e != QProcess::FailedToStart)
                    return;
                Q_EMIT openFailed(address);
                opener->deleteLater();
            });
    opener->start();
    return Opened;
}

void DesktopShell::announceFailure(const QString& address)
{
    // Announced once the caller is done, as a failure the opener reports would be.
    QTimer::singleShot(0, this, [this, address] { Q_EMIT openFailed(address); });
}

} // namespace scentry
