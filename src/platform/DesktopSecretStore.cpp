/*
 * Reads, writes and removes secrets through QtKeychain jobs, turning each asynchronous job into a
 * blocking call. Every operation builds a job, passes it to runToEnd() and looks at its error only
 * if it finished; one that timed out goes to abandon().
 */
#include "platform/DesktopSecretStore.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QEventLoop>
#include <QStringList>
#include <QTimer>
#include <qt6keychain/keychain.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

// The bus names under which QtKeychain finds a store on a Unix desktop.
const QStringList& storeServiceNames()
{
    static const QStringList names = {u"org.freedesktop.secrets"_s, u"org.kde.kwalletd6"_s,
                                      u"org.kde.kwalletd5"_s, u"org.kde.kwalletd"_s};
    return names;
}

bool storeOnSessionBus()
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    const QDBusConnectionInterface* const busInterface =
        bus.isConnected() ? bus.interface() : nullptr;
    if (!busInterface)
        return false;
    // Includes services that are not running yet but that the bus can start on demand. A failed
    // call yields an empty list, leaving only the registered names to find.
    const QStringList activatable = busInterface->activatableServiceNames().value();
    for (const QString& name : storeServiceNames()) {
        if (busInterface->isServiceRegistered(name).value() || activatable.contains(name))
            return true;
    }
    return false;
}

// Hands a job that outlived its time-out to itself: it deletes itself once it ends.
void abandon(std::unique_ptr<QKeychain::Job> job)
{
    // The job may still be waiting for its answer, so it is released to finish alone and not
    // destroyed here.
    job->setAutoDelete(true);
    static_cast<void>(job.release());
}

} // namespace

DesktopSecretStore::DesktopSecretStore(QString service, std::chrono::milliseconds timeout)
    : m_service(std::move(service))
    , m_timeout(timeout)
{}

bool DesktopSecretStore::isRunning() const
{
    // Asking the bus first keeps a desktop without a store from waiting on a job's time-out.
    return storeOnSessionBus();
}

bool DesktopSecretStore::runToEnd(QKeychain::Job& job) const
{
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&loop, &finished] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(m_timeout, &loop, &QEventLoop::quit);
    // The caller's unique_ptr owns the job and reads its error afterwards, so it must not delete
    // itself on finishing.
    job.setAutoDelete(false);
    job.start();
    // A job can finish within start(); quitting a loop that is not yet running has no effect, so
    // entering it then would wait out the whole time-out. User input is held back so that no click
    // starts another operation meanwhile.
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return finished;
}

std::optional<QString> DesktopSecretStore::read(const QString& key) const
{
    auto job = std::make_unique<QKeychain::ReadPasswordJob>(m_service);
    job->setKey(key);
    if (!runToEnd(*job)) {
        abandon(std::move(job));
        return std::nullopt;
    }
    // A missing entry gives a null string, while nullopt means the store could not answer. Callers
    // can thus tell "nothing saved" from "not available".
    if (job->error() == QKeychain::EntryNotFound)
        return QString();
    if (job->error() != QKeychain::NoError)
        return std::nullopt;
    return job->textData();
}

bool DesktopSecretStore::write(const QString& key, const QString& secret)
{
    auto job = std::make_unique<QKeychain::WritePasswordJob>(m_service);
    job->setKey(key);
    job->setTextData(secret);
    if (!runToEnd(*job)) {
        abandon(std::move(job));
        return false;
    }
    return job->error() == QKeychain::NoError;
}

bool DesktopSecretStore::remove(const QString& key)
{
    auto job = std::make_unique<QKeychain::DeletePasswordJob>(m_service);
    job->setKey(key);
    if (!runToEnd(*job)) {
        abandon(std::move(job));
        return false;
    }
    // An entry that was never there counts as removed.
    return job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound;
}

} // namespace scentry
