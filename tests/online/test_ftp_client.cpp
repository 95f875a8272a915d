/*
 * Drives FtpClient against a local FTP server and compares bytes, the files left in a local folder
 * and the server's own record of transfers and log-ins. A test sets the endpoint and the remote
 * folder first, then connects or lets the first transfer log in by itself, and waits for results
 * through test::succeeds. The failures covered are a missing or too large file, a refused log-in,
 * a dying server, a cancel, an untrusted certificate and calls made during a transfer. The server
 * is a local of the test, so it is gone before the fixture's client.
 */
#include "online/FtpClient.h"
#include "support/FtpTestServer.h"
#include "support/JobWait.h"
#include "support/TestCertificate.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>

#include <gmock/gmock.h>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace scentry {
namespace {

const QString Folder = u"scv2/bookmarks/"_s;
// A cap no file of these tests comes near.
constexpr qint64 AnySize = qint64{1} << 40;

// Includes a zero byte, a carriage return and a line feed, so a transfer in text mode or one that
// stops at a zero byte would change the result.
QByteArray everyByteValue()
{
    QByteArray bytes;
    for (int value = 0; value < 256; ++value)
        bytes.append(static_cast<char>(value));
    return bytes;
}

// Bytes that do not repeat in short cycles, so a lost or doubled block shows.
QByteArray patterned(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 state = 12345;
    for (char& byte : bytes) {
        // Unsigned arithmetic wraps at 2^32, so the sequence is the same on each run and a test
        // can call patterned again for the expected bytes. From 12345 the first state is
        // 3554416254. Bits 16 to 23 are taken, here 220, because the low bits of such a generator
        // repeat after a few steps.
        state = state * 1103515245 + 12345;
        byte = static_cast<char>(state >> 16);
    }
    return bytes;
}

FtpEndpoint endpointOf(const test::FtpTestServer& server, const QString& host = u"127.0.0.1"_s)
{
    FtpEndpoint endpoint;
    endpoint.host = host;
    endpoint.port = server.port();
    endpoint.user = test::FtpTestServer::user();
    endpoint.password = server.password();
    // Finite limits, so a test against a server that does not answer ends with an error and not a
    // hang.
    endpoint.connectTimeoutSeconds = 5;
    endpoint.stallSeconds = 10;
    return endpoint;
}

class FtpClientTest : public testing::Test
{
protected:
    QStringList localFiles() const
    {
        // Hidden and system files are listed too, so a temporary file left by a transfer shows up.
        return QDir(local.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    test::TestFolder local;
    FtpClient client;
};

TEST_F(FtpClientTest, download_arrivesByteForByteOverOneLogIn)
{
    const test::FtpTestServer server;
    ASSERT_TRUE(server.failure().isEmpty()) << server.failure().toStdString();
    // The awkward cases are an empty file and a name with a blank, %, # and ?, which in a URL
    // would end the path or start an escape if sent as they are.
    const struct
    {
        QString name;
        QByteArray contents;
    } files[] = {
        {u"bookmarks.txt"_s, "Job Boards\r\nhttp://jobs.example/\r\n"},
        {u"all-bytes.bin"_s, everyByteValue()},
        {u"empty.txt"_s, {}},
        {u"100% #1?.zip"_s, patterned(300'000)},
    };
    for (const auto& file : files)
        server.put(Folder + file.name, file.contents);
    client.setEndpoint(endpointOf(server));
    client.setRemoteFolder(Folder);

    // connectToServer returns whether the work was taken up, not how it ended; test::succeeds
    // waits for the end.
    ASSERT_TRUE(test::succeeds(client, client.connectToServer()))
        << client.lastError().toStdString();
    EXPECT_TRUE(client.isConnected());
    for (const auto& file : files) {
        SCOPED_TRACE(file.name.toStdString());
        const QString path = local.file(file.name);
        ASSERT_TRUE(test::succeeds(client, client.download(file.name, path, AnySize)))
            << client.lastError().toStdString();
        EXPECT_TRUE(QFile::exists(path));
        EXPECT_EQ(local.read(file.name), file.contents);
        // Counted per transfer, so the empty file gives 0 after the 256 bytes of the file before
        // it.
        EXPECT_EQ(client.bytesTransferred(), file.contents.size());
        EXPECT_TRUE(client.isConnected());
        EXPECT_TRUE(client.lastError().isEmpty());
    }
    // A file the server does not have fails that download alone.
    EXPECT_FALSE(test::succeeds(
        client, client.download(u"missing.txt"_s, local.file(u"missing.txt"_s), AnySize)));
    EXPECT_THAT(client.lastError().toStdString(), HasSubstr("not found"));
    EXPECT_FALSE(QFile::exists(local.file(u"missing.txt"_s)));
    EXPECT_TRUE(client.isConnected());
    // The failed missing.txt is not in the record, and the one log-in checked below covers the
    // four files as well as the failure.
    EXPECT_THAT(server.transfers(), ElementsAre(u"RETR scv2/bookmarks/bookmarks.txt plain"_s,
                                                u"RETR scv2/bookmarks/all-bytes.bin plain"_s,
                                                u"RETR scv2/bookmarks/empty.txt plain"_s,
                                                u"RETR scv2/bookmarks/100% #1?.zip plain"_s));
    EXPECT_EQ(server.logIns(), 1);
}

// No more than the cap is ever written: a larger file fails and leaves nothing of itself, an
// older file in its place stays, and the session goes on.
TEST_F(FtpClientTest, download_stopsAtItsCap_leavingNothingOfALargerFile)
{
    const test::FtpTestServer server;
    ASSERT_TRUE(server.failure().isEmpty()) << server.failure().toStdString();
    // The cap itself is allowed: 1000 bytes arrive, 1001 fail.
    constexpr qint64 Cap = 1000;
    server.put(Folder + u"update1.txt"_s, patterned(Cap));
    server.put(Folder + u"over.txt"_s, patterned(Cap + 1));
    server.put(Folder + u"huge.zip"_s, patterned(4'000'000));
    local.write(u"huge.zip"_s, "older");
    client.setEndpoint(endpointOf(server));
    client.setRemoteFolder(Folder);

    // No connectToServer comes before this: the first download logs in itself.
    for (const QString& name : {u"over.txt"_s, u"huge.zip"_s}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(test::succeeds(client, client.download(name, local.file(name), Cap)));
        EXPECT_THAT(client.lastError().toStdString(),
                    HasSubstr(name.toStdString() + " is larger than the 1000 bytes allowed"));
    }
    EXPECT_FALSE(QFile::exists(local.file(u"over.txt"_s)));
    EXPECT_EQ(local.read(u"huge.zip"_s), "older");
    // Listing the folder proves that no partial file stays under another name.
    EXPECT_THAT(localFiles(), ElementsAre(u"huge.zip"_s));

    ASSERT_TRUE(test::succeeds(
        client, client.download(u"update1.txt"_s, local.file(u"update1.txt"_s), Cap)))
        << client.lastError().toStdString();
    EXPECT_EQ(local.read(u"update1.txt"_s), patterned(Cap));
}

TEST_F(FtpClientTest, upload_arrivesByteForByte)
{
    const test::FtpTestServer server;
    ASSERT_TRUE(server.failure().isEmpty()) << server.failure().toStdString();
    // The folder must exist on the server before connecting, since a missing one makes the log-in
    // fail; download tests get it from put.
    QDir(server.homePath()).mkpath(u"scv2/reports"_s);
    const QByteArray big = patterned(200'000);
    client.setEndpoint(endpointOf(server));
    client.setRemoteFolder(u"scv2/reports/"_s);
    ASSERT_TRUE(test::succeeds(client, client.connectToServer()))
        << client.lastError().toStdString();

    ASSERT_TRUE(test::succeeds(
        client, client.upload(local.write(u"a.bin"_s, everyByteValue()), u"report 1.bin"_s)))
        << client.lastError().toStdString();
    ASSERT_TRUE(
        test::succeeds(client, client.upload(local.write(u"b.bin"_s, big), u"report#2.bin"_s)))
        << client.lastError().toStdString();

    EXPECT_EQ(server.read(u"scv2/reports/report 1.bin"_s), everyByteValue());
    EXPECT_EQ(server.read(u"scv2/reports/report#2.bin"_s), big);
    // The count is that of the last upload, 200,000, not 200,256 for both.
    EXPECT_EQ(client.bytesTransferred(), big.size());
    EXPECT_THAT(server.transfers(), ElementsAre(u"STOR scv2/reports/report 1.bin plain"_s,
                                                u"STOR scv2/reports/report#2.bin plain"_s));
}

TEST_F(FtpClientTest, connectAgainToTheSameEndpoint_onlyConfirms)
{
    test::FtpTestServer server;
    ASSERT_TRUE(server.failure().isEmpty()) << server.failure().toStdString();
    QDir(server.homePath()).mkpath(Folder);
    client.setEndpoint(endpointOf(server));
    client.setRemoteFolder(Folder);
    ASSERT_TRUE(test::succeeds(client, client.connectToServer()))
        << client.lastError().toStdString();

    server.kill();

    // The server is dead, so success here shows that no answer from it was needed. A changed
    // folder makes the next call a real attempt, which fails and leaves the client disconnected.
    EXPECT_TRUE(test::succeeds(client, client.connectToServer()));
    client.setRemoteFolder(u"scv2/other/"_s);
    EXPECT_FALSE(test::succeeds(client, client.connectToServer()));
    EXPECT_FALSE(client.isConnected());
}

struct LogInFailure
{
    const char* name;
    enum Kind
    {
        WrongPassword,
        ClosedPort,
        SilentServer,
        MissingFolder,
    } kind;
};

class FtpLogInFailureTest : public FtpClientTest, public testing::WithParamInterface<LogInFailure>
{};

TEST_P(FtpLogInFailureTest, connectFails_andLeavesTheClientDisconnected)
{
    const LogInFailure::Kind kind = GetParam().kind;
    test::FtpTestServer::Options options;
    options.silent = kind == LogInFailure::SilentServer;
    // Optional so that the closed-port case can end the server after its port was copied into the
    // endpoint; the port was real and the server no longer listens on it.
    std::optional<test::FtpTestServer> server;
    server.emplace(options);
    ASSERT_TRUE(server->failure().isEmpty()) << server->failure().toStdString();
    // With the file in place, a failing download in the wrong-password case is owed to the log-in
    // and not to a missing file.
    server->put(Folder + u"bookmarks.txt"_s, "x");
    FtpEndpoint endpoint = endpointOf(*server);
    // Shortened from 5, since the silent server makes the client wait until the limit is reached.
    endpoint.connectTimeoutSeconds = 2;
    if (kind == LogInFailure::WrongPassword)
        endpoint.password = u"wrong-Secret-42"_s;
    if (kind == LogInFailure::ClosedPort)
        server.reset();
    client.setEndpoint(endpoint);
    client.setRemoteFolder(kind == LogInFailure::MissingFolder ? u"scv2/missing/"_s : Folder);

    EXPECT_FALSE(test::succeeds(client, client.connectToServer()));

    EXPECT_FALSE(client.isConnected());
    EXPECT_FALSE(client.isBusy());
    EXPECT_FALSE(client.lastError().isEmpty());
    // In the wrong-password case this looks for the rejected password, in the others for the right
    // one; neither may appear in an error text.
    EXPECT_THAT(client.lastError().toStdString(), Not(HasSubstr(endpoint.password.toStdString())));
    // A transfer after the failed log-in must fail as well, without creating a local file.
    EXPECT_FALSE(test::succeeds(
        client, client.download(u"bookmarks.txt"_s, local.file(u"bookmarks.txt"_s), AnySize)));
    EXPECT_THAT(localFiles(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FtpLogInFailureTest,
    testing::Values(LogInFailure{"wrongPassword", LogInFailure::WrongPassword},
                    LogInFailure{"closedPort", LogInFailure::ClosedPort},
                    LogInFailure{"silentServer", LogInFailure::SilentServer},
                    LogInFailure{"missingFolder", LogInFailure::MissingFolder}),
    [](const testing::TestParamInfo<LogInFailure>& info) { return info.param.name; });

class FtpInterruptedDownloadTest : public FtpClientTest, public testing::WithParamInterface<bool>
{};

TEST_P(FtpInterruptedDownloadTest, serverDiesMidDownload_leavesNoFileAndTheOldOneUntouched)
{
    const bool oldFileThere = GetParam();
    // 1,000,000 bytes at 32,768 a second last about 30 seconds, so the first progress report comes
    // with most of the file still to be sent.
    test::FtpTestServer server({.throttleBytesPerSecond = 32 * 1024});
    ASSERT_TRUE(server.failure().isEmpty()) << server.failure().toStdString();
    server.put(Folder + u"directory.zip"_s, patterned(1'000'000));
    if (oldFileThere)
        local.write(u"directory.zip"_s, "the old archive");
    client.setEndpoint(endpointOf(server));
    client.setRemoteFolder(Folder);
    ASSERT_TRUE(test::succeeds(client, client.connectToServer()))
        << client.lastError().toStdString();
    QObject::connect(&client, &FtpClient::progressed, &client, [&server](qint64 bytes) {
        // A report of 0 does not count: the server has to die with part of the file already here,
        // which the two bounds on bytesTransferred then confirm.
        if (bytes > 0)
            server.kill();
    });

    EXPECT_FALSE(test::succeeds(
        client, client.download(u"directory.zip"_s, local.file(u"directory.zip"_s), AnySize)));

    // A lost server ends the session, unlike a missing file or one over the cap.
    EXPECT_FALSE(client.isConnected());
    EXPECT_FALSE(client.lastError().isEmpty());
    EXPECT_GT(client.bytesTransferred(), 0);
    EXPECT_LT(client.bytesTransferred(), 1'000'000);
    if (oldFileThere) {
        // Exactly one file: the old archive is still there and no partial one is left beside it.
        EXPECT_THAT(localFiles(), ElementsAre(u"directory.zip"_s));
        EXPECT_EQ(local.read(u"directory.zip"_s), "the old archive");
    } else {
        EXPECT_THAT(localFiles(), IsEmpty());
    }
}

TEST_F(FtpClientTest, cancelledDownload_endsEarlyAndLeavesTheOldFile)
{
    // Throttled so that the whole file would take half a minute.
    test::FtpTestServer server({.throttleBytesPerSecond = 32 * 1024});
    ASSERT_TRUE(server.failure().isEmpty()) << server.failure().toStdString();
    server.put(Folder + u"directory.zip"_s, patterned(1'000'000));
    local.write(u"directory.zip"_s, "the old archive");
    client.setEndpoint(endpointOf(server));
    client.setRemoteFolder(Folder);
    ASSERT_TRUE(test::succeeds(client, client.connectToServer()))
        << client.lastError().toStdString();
    QObject::connect(&client, &FtpClient::progressed, &client, [this](qint64 bytes) {
        // cancel is called from inside the client's own signal and is not refused as busy, unlike
        // the calls in the busy test below.
        if (bytes > 0)
            client.cancel();
    });

    EXPECT_FALSE(test::succeeds(
        client, client.download(u"directory.zip"_s, local.file(u"directory.zip"_s), AnySize)));

    EXPECT_EQ(client.lastFailure(), FtpFailure::Cancelled);
    EXPECT_FALSE(client.isBusy());
    EXPECT_LT(client.bytesTransferred(), 1'000'000);
    EXPECT_THAT(localFiles(), ElementsAre(u"directory.zip"_s));
    EXPECT_EQ(local.read(u"directory.zip"_s), "the old archive");
}

INSTANTIATE_TEST_SUITE_P(OldFile, FtpInterruptedDownloadTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "oldFileThere" : "noOldFile";
                         });

struct SecurityCase
{
    const char* name;
    bool serverOffersTls;
    bool certificateTrusted;
    // What the server recorded, or empty when the log-in must fail.
    QString recorded;
};

class FtpSecurityTest : public FtpClientTest, public testing::WithParamInterface<SecurityCase>
{};

TEST_P(FtpSecurityTest, usesTlsWhenOffered_andOnlyWithATrustedCertificate)
{
    // Made before the server and kept for the whole test, because the options and the endpoint
    // point at its files by name.
    const test::TestCertificate certificate;
    ASSERT_FALSE(certificate.certificates().isEmpty());
    test::FtpTestServer::Options options;
    if (GetParam().serverOffersTls)
        options = {.tls = test::FtpTestServer::Tls::Explicit,
                   .certificateFile = certificate.certificateFile(),
                   .keyFile = certificate.keyFile()};
    const test::FtpTestServer server(options);
    ASSERT_TRUE(server.failure().isEmpty()) << server.failure().toStdString();
    server.put(Folder + u"all-bytes.bin"_s, everyByteValue());
    // TLS compares the certificate with the host name connected to, so this goes by name and not
    // by 127.0.0.1.
    FtpEndpoint endpoint = endpointOf(server, u"localhost"_s);
    if (GetParam().certificateTrusted)
        endpoint.caFile = certificate.certificateFile();
    client.setEndpoint(endpoint);
    client.setRemoteFolder(Folder);

    const bool connected = test::succeeds(client, client.connectToServer());
    // Tried even after a failed connect: this is where a quiet change to a plain connection would
    // show.
    const bool downloaded = test::succeeds(
        client, client.download(u"all-bytes.bin"_s, local.file(u"all-bytes.bin"_s), AnySize));

    if (GetParam().recorded.isEmpty()) {
        EXPECT_FALSE(connected);
        EXPECT_FALSE(downloaded);
        EXPECT_FALSE(client.isConnected());
        EXPECT_THAT(client.lastError().toStdString(), HasSubstr("certificate"));
        EXPECT_THAT(localFiles(), IsEmpty());
        EXPECT_THAT(server.transfers(), IsEmpty());
    } else {
        ASSERT_TRUE(connected) << client.lastError().toStdString();
        ASSERT_TRUE(downloaded) << client.lastError().toStdString();
        EXPECT_EQ(local.read(u"all-bytes.bin"_s), everyByteValue());
        EXPECT_THAT(server.transfers(), ElementsAre(GetParam().recorded));
    }
}

// Without TLS on offer the transfer goes plain whether or not a CA file is set. An empty record
// stands for the refusal: a TLS server with an untrusted certificate gets no plain retry.
INSTANTIATE_TEST_SUITE_P(
    Security, FtpSecurityTest,
    testing::Values(
        SecurityCase{"tlsTrusted", true, true, u"RETR scv2/bookmarks/all-bytes.bin tls"_s},
        SecurityCase{"tlsUntrusted", true, false, {}},
        SecurityCase{"noTls", false, true, u"RETR scv2/bookmarks/all-bytes.bin plain"_s},
        SecurityCase{"noTlsNoCaFile", false, false, u"RETR scv2/bookmarks/all-bytes.bin plain"_s}),
    [](const testing::TestParamInfo<SecurityCase>& info) { return info.param.name; });

TEST_F(FtpClientTest, callsDuringATransfer_sayBusyAndChangeNothing)
{
    const test::FtpTestServer server;
    ASSERT_TRUE(server.failure().isEmpty()) << server.failure().toStdString();
    const QByteArray contents = patterned(500'000);
    server.put(Folder + u"directory.zip"_s, contents);
    server.put(Folder + u"other.txt"_s, "other");
    client.setEndpoint(endpointOf(server));
    client.setRemoteFolder(Folder);
    ASSERT_TRUE(test::succeeds(client, client.connectToServer()))
        << client.lastError().toStdString();
    QList<qint64> announced;
    QList<qint64> progress;
    QStringList refusals;
    QObject::connect(&client, &FtpClient::transferAnnounced, &client,
                     [&announced](qint64 size) { announced.append(size); });
    QObject::connect(&client, &FtpClient::progressed, &client, [&](qint64 bytes) {
        progress.append(bytes);
        // The calls below are made once, at the first report; later reports are collected only.
        if (progress.size() > 1)
            return;
        EXPECT_TRUE(client.isBusy());
        FtpEndpoint elsewhere;
        elsewhere.host = u"elsewhere.example"_s;
        client.setEndpoint(elsewhere);
        // setEndpoint, setRemoteFolder and disconnectFromServer are checked here through lastError
        // alone, so the text is gathered after each call.
        refusals << client.lastError();
        client.setRemoteFolder(u"elsewhere/"_s);
        refusals << client.lastError();
        EXPECT_FALSE(client.download(u"other.txt"_s, local.file(u"other.txt"_s), AnySize));
        refusals << client.lastError();
        EXPECT_FALSE(client.upload(local.write(u"up.txt"_s, "up"), u"up.txt"_s));
        refusals << client.lastError();
        EXPECT_FALSE(client.connectToServer());
        refusals << client.lastError();
        client.disconnectFromServer();
        refusals << client.lastError();
    });

    ASSERT_TRUE(test::succeeds(
        client, client.download(u"directory.zip"_s, local.file(u"directory.zip"_s), AnySize)))
        << client.lastError().toStdString();

    // Six entries also prove that the handler ran; without a progress report the list would be
    // empty.
    EXPECT_THAT(refusals,
                ElementsAre(u"busy"_s, u"busy"_s, u"busy"_s, u"busy"_s, u"busy"_s, u"busy"_s));
    EXPECT_EQ(local.read(u"directory.zip"_s), contents);
    EXPECT_FALSE(QFile::exists(local.file(u"other.txt"_s)));
    EXPECT_THAT(announced, ElementsAre(contents.size()));
    ASSERT_FALSE(progress.isEmpty());
    // Equal neighbours pass, falling counts do not.
    EXPECT_TRUE(std::is_sorted(progress.cbegin(), progress.cend()));
    EXPECT_EQ(progress.constLast(), contents.size());
    // Endpoint, folder and connection are as they were: the next call needs no new log-in.
    EXPECT_TRUE(client.isConnected());
    // Had elsewhere.example or its folder been taken over, this download would fail or need
    // another log-in.
    ASSERT_TRUE(test::succeeds(
        client, client.download(u"other.txt"_s, local.file(u"other.txt"_s), AnySize)))
        << client.lastError().toStdString();
    EXPECT_EQ(local.read(u"other.txt"_s), "other");
    EXPECT_THAT(server.transfers(), ElementsAre(u"RETR scv2/bookmarks/directory.zip plain"_s,
                                                u"RETR scv2/bookmarks/other.txt plain"_s));
    EXPECT_EQ(server.logIns(), 1);
}

} // namespace
} // namespace scentry
