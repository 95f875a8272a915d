#pragma once

#include "core/AppPaths.h"
#include "core/Version.h"
#include "online/SignedStatement.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace scentry {

class FtpJob;
class SettingsStore;
class UpdateServer;

// The steps of a program upgrade that talk to the update server and touch the program folder:
// the server's version, the signed archive, its unpacking and the start of the upgrade program.
// The steps with the server start jobs and tell their end by a signal; each throws a Failure
// numbered UpdateServer::BusyErrorNumber while the server is busy.
class ProgramUpgrade : public QObject
{
    Q_OBJECT

public:
    // The signed statement's name on the server, beside "upgrade.zip".
    static constexpr QStringView StatementName = u"upgrade.zip.statement";

    ProgramUpgrade(AppPaths paths, UpdateServer& server, const SettingsStore& settings,
                   QObject* parent = nullptr);

    // What the server's version file says.
    struct ServerVersion
    {
        // Whether the server could be reached: when not, the user has been told so already.
        bool reached = false;
        // The newest version the server offers, as the server writes it; none when its version
        // file did not arrive.
        std::optional<QString> version;
    };
    // Starts fetching the version file; serverVersionRead follows.
    void fetchServerVersion();

    // Starts fetching the server's signed statement; statementFetched follows with the release
    // it names, when its signature by the key the settings trust verifies and it is an
    // upgrade's. The local copy is gone afterwards.
    void fetchStatement();
    // Why the release must not be installed ("" when it may): no statement, a signed version
    // other than the one the version file told, or one not newer than the running program.
    static QString statementRefusal(const std::optional<ReleaseStatement>& statement,
                                    const QString& announcedVersion, const ProgramVersion& running);

    // Starts fetching the archive into the program folder; releaseDownloaded follows. What an
    // interrupted attempt left there goes first, so only this release's archive can match.
    void downloadRelease();
    // Whether the archive that arrived is the one the statement names.
    bool releaseMatches(const ReleaseStatement& statement) const;
    // Deletes the archive.
    void discardRelease();
    // Unpacks the members the statement names, and only those, over the program folder;
    // returns the unzip code.
    int unpackRelease(const ReleaseStatement& statement);
    // The archive is moved to its retired name and deleted.
    void retireRelease();
    // Makes the upgrade program executable and starts it from the program folder, on its own;
    // false when it is missing or cannot be started.
    bool startUpgradeProgram();

Q_SIGNALS:
    void serverVersionRead(const scentry::ProgramUpgrade::ServerVersion& version);
    void statementFetched(const std::optional<scentry::ReleaseStatement>& statement);
    void releaseDownloaded();

private:
    // Opens the connection twice in a row, then calls next with whether the second opening
    // connected.
    template <typename Next> void openTwice(Next next);
    // Calls next when the job ends, unless this object has gone meanwhile.
    template <typename Next> void then(FtpJob* job, Next next);
    void download(const QString& localPath, const QString& remoteName,
                  const std::function<void()>& next);

    AppPaths m_paths;
    UpdateServer& m_server;
    const SettingsStore& m_settings;
};

} // namespace scentry
