/*
 * Drives an UpdateServer against a local FTP server and checks how it reports failed connections,
 * which downloads and uploads get through, what progress it shows and how it treats overlapping
 * requests. The usual path is to start the FTP server, change settings or put files on it, pick
 * the remote folder with setFtpFolder and then call openFtp or ftpTransfer. The client object
 * exists before the settings are changed, so the tests rely on it reading them when it connects.
 * Outcomes are judged by signal spies, by the texts in prompts and by the files left in folder.
 */
#include "core/Failure.h"
#include "online/UpdateServer.h"
#include "support/JobWait.h"
#include "support/TestCertificate.h"
#include "support/UpdateFixture.h"

#include <QFile>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

using test::FtpTestServer;

class UpdateServerTest : public test::OnlineFixture
{
protected:
    void startServer(const FtpTestServer::Options& options = {})
    {
        ftp = test::startFtpServer(settings, options);
    }
    QString local(const QString& name) const { return folder.file(name); }

    // Declared before server, so it is destroyed after it: the client is gone before the FTP
    // server it talks to.
    std::unique_ptr<FtpTestServer> ftp;
    UpdateServer server{settings, prompts, log};
};

TEST_F(UpdateServerTest, aServerThatCannotBeReachedFailsTheConnectionAndSaysWhatHappened)
{
    const test::TestCertificate certificate;
    ASSERT_FALSE(certificate.certificates().isEmpty());
    const FtpTestServer::Options secure{.tls = FtpTestServer::Tls::Explicit,
                                        .certificateFile = certificate.certificateFile(),
                                        .keyFile = certificate.keyFile()};
    enum class Setup
    {
        NobodyListening,
        Silent,
        WrongPassword,
        UntrustedCertificate,
        CertificateForAnotherName,
    };
    const struct
    {
        const char* label;
        Setup setup;
        QString words;
    } cases[] = {
        {"nobody listening", Setup::NobodyListening, u"The update server did not answer."_s},
        {"listens but never answers", Setup::Silent, u"The update server did not answer."_s},
        {"wrong password", Setup::WrongPassword, u"The update server refused the sign-in."_s},
        {"untrusted certificate", Setup::UntrustedCertificate,
         u"The update server's certificate is not trusted."_s},
        // The certificate names localhost; the settings name the server by its address.
        {"certificate for another name", Setup::CertificateForAnotherName,
         u"The update server's certificate is for another host name."_s},
    };
    for (const auto& c : cases) {
        // Prompts and signal counts are checked exactly, so each case starts with an empty list
        // and, further down, its own spy.
        prompts.asked.clear();
        std::unique_ptr<FtpTestServer> running;
        switch (c.setup) {
        case Setup::NobodyListening:
            test::pointNowhere(settings);
            break;
        case Setup::Silent:
            running = test::startFtpServer(settings, {.silent = true});
            break;
        case Setup::WrongPassword:
            running = test::startFtpServer(settings);
            settings.save(SettingKeys::updatePassword, u"not the password"_s);
            break;
        case Setup::UntrustedCertificate:
            running = test::startFtpServer(settings, secure);
            // The host now matches the name in the certificate and no CA file vouches for it, so
            // trust is the one thing left to fail.
            settings.save(SettingKeys::updateHost, u"localhost"_s);
            settings.save(SettingKeys::updateCaFile, QString());
            break;
        case Setup::CertificateForAnotherName:
            running = test::startFtpServer(settings, secure);
            // The reverse case: the certificate is trusted through its own file, while the host
            // stays an address that the certificate does not name.
            settings.save(SettingKeys::updateCaFile, certificate.certificateFile());
            break;
        }
        QSignalSpy failed(&server, &UpdateServer::connectionFailed);
        server.setFtpFolder(UpdateServer::FtpFolder::Bookmarks);
        EXPECT_FALSE(test::succeeds(server.openFtp())) << c.label;
        EXPECT_EQ(failed.count(), 1) << c.label;
        EXPECT_EQ(prompts.texts(), QStringList{u" Connection failed\r"_s + c.words}) << c.label;
        EXPECT_TRUE(folder.read(u"scerror.txt"_s).contains(c.words.toUtf8())) << c.label;
        EXPECT_FALSE(folder.read(u"scerror.txt"_s).contains("not the password")) << c.label;

        // What counts here is the file: a transfer against a server that cannot be used must not
        // leave even an empty one behind.
        test::succeeds(server.ftpTransfer(local(u"update1.txt"_s), u"update1.txt"_s,
                                          UpdateServer::Direction::Down));
        EXPECT_FALSE(QFile::exists(local(u"update1.txt"_s))) << c.label;
        settings.save(SettingKeys::updateCaFile, QString());
    }
    // A quiet opening tells nothing and logs nothing.
    test::pointNowhere(settings);
    prompts.asked.clear();
    // Taken before the quiet attempt, since the loop has already filled the log; comparing the
    // whole text shows that nothing was added.
    const QByteArray logged = folder.read(u"scerror.txt"_s);
    EXPECT_FALSE(test::succeeds(server.openFtp(UpdateServer::FailureNotice::Quiet)));
    EXPECT_TRUE(prompts.asked.isEmpty());
    EXPECT_EQ(folder.read(u"scerror.txt"_s), logged);
}

TEST_F(UpdateServerTest, aDownloadArrivesWholeFromTheChosenFolderAndShowsItsProgress)
{
    startServer();
    QByteArray archive;
    // 7 and 256 share no factor, so each run of 256 bytes holds all 256 values, among them NUL, CR
    // and LF; a text conversion on the way would change the archive.
    for (int i = 0; i < 70000; ++i)
        archive.append(static_cast<char>(i * 7 % 256));
    ftp->put(u"scv2/upgrade/upgrade.zip"_s, archive);
    ftp->put(u"scv2/bookmarks/update.zip"_s, "the wrong folder");
    QSignalSpy established(&server, &UpdateServer::connectionEstablished);
    QSignalSpy shown(&server, &UpdateServer::bytesShown);
    QSignalSpy announced(&server, &UpdateServer::sizeAnnounced);

    server.setFtpFolder(UpdateServer::FtpFolder::Upgrade);
    // No openFtp comes first: the transfer makes the connection itself, which the established
    // count confirms.
    test::succeeds(server.ftpTransfer(local(u"upgrade.zip"_s), u"upgrade.zip"_s,
                                      UpdateServer::Direction::Down));

    EXPECT_EQ(folder.read(u"upgrade.zip"_s), archive);
    EXPECT_GE(established.count(), 1);
    ASSERT_FALSE(shown.isEmpty());
    // Earlier counts depend on how the data is cut up, so only the last is fixed. It groups its
    // digits, 70,000, while the announced size does not, 70000.
    EXPECT_EQ(shown.last().at(0).toString(), u"Transfered: 70,000"_s);
    ASSERT_EQ(announced.count(), 1);
    EXPECT_EQ(announced.first().at(0).toString(), u"Downloading Data file: (70000)"_s);
    EXPECT_TRUE(prompts.asked.isEmpty());
}

TEST_F(UpdateServerTest, anEmptyFileShowsNoCountAndAnUploadShowsNone)
{
    startServer();
    ftp->put(u"scv2/bookmarks/update1.txt"_s, {});
    QSignalSpy shown(&server, &UpdateServer::bytesShown);
    QSignalSpy announced(&server, &UpdateServer::sizeAnnounced);

    server.setFtpFolder(UpdateServer::FtpFolder::Bookmarks);
    test::succeeds(server.ftpTransfer(local(u"update1.txt"_s), u"update1.txt"_s,
                                      UpdateServer::Direction::Down));
    EXPECT_TRUE(QFile::exists(local(u"update1.txt"_s)));
    ASSERT_FALSE(shown.isEmpty());
    // With zero bytes the label stands without a number, and no size is announced.
    EXPECT_EQ(shown.last().at(0).toString(), u"Transfered: "_s);
    EXPECT_TRUE(announced.isEmpty());

    shown.clear();
    ftp->put(u"scv2/scerrors/.keep"_s, {});
    folder.write(u"report.txt"_s, "a report\r\n");
    server.setFtpFolder(UpdateServer::FtpFolder::Scerrors);
    test::succeeds(
        server.ftpTransfer(local(u"report.txt"_s), u"v2report.txt"_s, UpdateServer::Direction::Up));
    EXPECT_EQ(ftp->read(u"scv2/scerrors/v2report.txt"_s), QByteArray("a report\r\n"));
    EXPECT_TRUE(shown.isEmpty());
}

// Each remote file has a cap by its kind: a few KB for dates, versions and signatures, the
// setting for archives; a larger file never arrives.
TEST_F(UpdateServerTest, downloadsStopAtTheCapOfTheirKind)
{
    startServer();
    settings.save(SettingKeys::archiveMaxBytes, u"50000"_s);
    // Apart from the signature, the sizes sit on the edge of their caps: 50,000 bytes arrive under
    // a setting of 50000 and 50,001 do not. All go into one folder, so the name alone decides the
    // kind.
    const struct
    {
        QString remote;
        qint64 size;
        bool arrives;
    } cases[] = {
        {u"update1.txt"_s, UpdateServer::NoteMaxBytes, true},
        {u"upgrade.txt"_s, UpdateServer::NoteMaxBytes + 1, false},
        {u"upgrade.zip.sig"_s, 300'000, false},
        {u"update.zip"_s, 50'000, true},
        {u"upgrade.zip"_s, 50'001, false},
    };
    server.setFtpFolder(UpdateServer::FtpFolder::Bookmarks);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remote.toStdString());
        ftp->put(u"scv2/bookmarks/"_s + c.remote, QByteArray(c.size, '7'));
        EXPECT_EQ(test::succeeds(
                      server.ftpTransfer(local(c.remote), c.remote, UpdateServer::Direction::Down)),
                  c.arrives);
        EXPECT_EQ(QFile::exists(local(c.remote)), c.arrives);
    }
    // A setting that is no size leaves the built-in cap.
    settings.save(SettingKeys::archiveMaxBytes, u"lots"_s);
    // 268,435,456 is 256 * 1024 * 1024.
    EXPECT_EQ(server.downloadCap(u"update.zip"_s), 268'435'456);
    EXPECT_TRUE(prompts.asked.isEmpty());
}

TEST_F(UpdateServerTest, askingForASecondTransferWhileOneRunsIsTheBusyFailure)
{
    // At 20,000 bytes a second, 60,000 bytes take about three seconds, long enough for progress
    // signals while the transfer still runs.
    startServer({.throttleBytesPerSecond = 20000});
    ftp->put(u"scv2/bookmarks/update.zip"_s, QByteArray(60000, 'z'));
    // Stays empty if no progress signal came; 0 means the second request was accepted.
    std::optional<qint32> nestedFailure;
    QObject::connect(&server, &UpdateServer::bytesShown, &server, [&] {
        if (nestedFailure)
            return;
        try {
            server.openFtp();
            nestedFailure = 0;
        } catch (const Failure& failure) {
            nestedFailure = failure.number();
        }
    });

    server.setFtpFolder(UpdateServer::FtpFolder::Bookmarks);
    test::succeeds(
        server.ftpTransfer(local(u"m1.dll"_s), u"update.zip"_s, UpdateServer::Direction::Down));

    ASSERT_TRUE(nestedFailure.has_value());
    EXPECT_EQ(*nestedFailure, UpdateServer::BusyErrorNumber);
    // The refused request must not harm the running transfer, which still delivers all its bytes.
    EXPECT_EQ(folder.read(u"m1.dll"_s).size(), 60000);
}

} // namespace
} // namespace scentry
