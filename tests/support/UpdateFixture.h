#pragma once

#include "archive/ZipWriter.h"
#include "core/AppState.h"
#include "core/ErrorLog.h"
#include "core/SettingsStore.h"
#include "directory/SourceDisguise.h"
#include "platform/Cp1252.h"
#include "support/FixedClock.h"
#include "support/FtpTestServer.h"
#include "support/ScriptedPrompts.h"
#include "support/TestFolder.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

namespace scentry::test {

using namespace Qt::StringLiterals;

// The update server's side of a bookmark release: the eight sources as the maker packs them.
inline std::vector<ZipMember> releaseMembers(const QString& newSiteName)
{
    std::array<QStringList, 8> sources;
    sources[0] = {u"<H1>Big Dogs</H1>"_s,
                  u"<DL><p>"_s,
                  u"\t<DT><H3>Boards</H3>"_s,
                  u"\t<DL><p>"_s,
                  u"\t\t<DT><A HREF=\"https://new.example/\">"_s + newSiteName + u"</A>"_s,
                  u"\t\t<DD>Added in this release."_s,
                  u"\t</DL><p>"_s,
                  u"</DL><p>"_s};
    for (int n = 2; n <= 8; ++n)
        sources[static_cast<std::size_t>(n - 1)] = {u"<H1>Category %1</H1>"_s.arg(n)};
    std::vector<ZipMember> members;
    for (int n = 1; n <= 8; ++n) {
        QByteArray bytes;
        for (const QString& line : sources[static_cast<std::size_t>(n - 1)])
            bytes += SourceDisguise::disguise(toCp1252(line)) + "\r\n";
        members.push_back({u"j%1.cnv"_s.arg(n), bytes});
    }
    return members;
}

// A release whose archive holds, besides the sources, this many bytes no compression shrinks,
// so that it takes seconds through a throttled server.
inline std::vector<ZipMember> slowReleaseMembers(int noiseBytes)
{
    std::vector<ZipMember> members = releaseMembers(u"Fresh Board"_s);
    QByteArray noise;
    quint32 seed = 12345;
    for (int i = 0; i < noiseBytes; ++i) {
        seed = seed * 1664525U + 1013904223U;
        noise.append(static_cast<char>(seed >> 24));
    }
    members.push_back({u"noise.bin"_s, noise});
    return members;
}

// The bytes of a zip archive of the members.
inline QByteArray zipBytes(const std::vector<ZipMember>& members)
{
    const QTemporaryDir scratch;
    const QString path = scratch.filePath(u"archive.zip"_s);
    if (!writeZipArchive(path, members))
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A program folder with the settings, the clock, the error log and the prompts the update's
// logic works with, and no windows.
class OnlineFixture : public testing::Test
{
protected:
    OnlineFixture() { state.appFolder = folder.path(); }

    TestFolder folder;
    AppState state;
    SettingsStore settings{folder.file(QStringLiteral("Scentry.ini"))};
    FixedClock clock;
    ErrorLog log{folder.file(QStringLiteral("scerror.txt")), clock};
    ScriptedPrompts prompts;
};

// Points the program's settings at a test server, with waits short enough for a test.
inline void pointAt(SettingsStore& settings, const FtpTestServer& server, int waitSeconds = 3)
{
    settings.save(SettingKeys::updateHost, u"127.0.0.1"_s);
    settings.save(SettingKeys::updatePort, QString::number(server.port()));
    settings.save(SettingKeys::updatePassword, server.password());
    settings.save(SettingKeys::updateTimeout, QString::number(waitSeconds));
    settings.save(SettingKeys::updateStall, QString::number(waitSeconds));
}

// Starts a test server and points the settings at it; a server that did not come up fails the
// test that asked for it.
inline std::unique_ptr<FtpTestServer> startFtpServer(SettingsStore& settings,
                                                     const FtpTestServer::Options& options = {},
                                                     int waitSeconds = 2)
{
    auto server = std::make_unique<FtpTestServer>(options);
    EXPECT_TRUE(server->failure().isEmpty()) << server->failure().toStdString();
    pointAt(settings, *server, waitSeconds);
    return server;
}

// Points the settings at a loopback port nobody listens on.
inline void pointNowhere(SettingsStore& settings)
{
    settings.save(SettingKeys::updateHost, u"127.0.0.1"_s);
    settings.save(SettingKeys::updatePort, u"1"_s);
    settings.save(SettingKeys::updateTimeout, u"2"_s);
}

} // namespace scentry::test
