#pragma once

#include "core/AppPaths.h"

#include <QString>

#include <optional>

namespace scentry {

class SettingsStore;
class UpdateServer;

// The steps of a program upgrade that talk to the update server and touch the program folder:
// the server's version, the signed archive, its unpacking and the start of the upgrade program.
class ProgramUpgrade
{
public:
    ProgramUpgrade(AppPaths paths, UpdateServer& server, const SettingsStore& settings);

    // What the server's version file says.
    struct ServerVersion
    {
        // Whether the server could be reached: when not, the user has been told so already.
        bool reached = false;
        // The newest version the server offers, as the server writes it; none when its version
        // file did not arrive.
        std::optional<QString> version;
    };
    ServerVersion fetchServerVersion();

    // Fetches the archive and its signature into the program folder; what an interrupted
    // attempt left there goes first, so only this release's files can be verified.
    void downloadRelease();
    // Whether the archive arrived with a signature by the key the settings trust.
    bool releaseVerifies() const;
    // Deletes the archive and its signature.
    void discardRelease();
    // Unpacks the archive over the program folder; returns the unzip code.
    int unpackRelease();
    // The archive is moved to its retired name and deleted, the signature deleted.
    void retireRelease();
    // Makes the upgrade program executable and starts it from the program folder, on its own;
    // false when it is missing or cannot be started.
    bool startUpgradeProgram();

private:
    // Opens the connection twice in a row; the second opening says whether it is open.
    bool openTwice();

    AppPaths m_paths;
    UpdateServer& m_server;
    const SettingsStore& m_settings;
};

} // namespace scentry
