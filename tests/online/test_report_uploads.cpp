#include "core/Failure.h"
#include "online/ReportUploads.h"
#include "online/UpdateServer.h"
#include "support/UpdateFixture.h"

#include <QDir>
#include <QFile>

#include <gmock/gmock.h>

#include <utility>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

using test::FtpTestServer;

class ReportUploadsTest : public test::OnlineFixture
{
protected:
    void startServer()
    {
        ftp = test::startFtpServer(settings);
        QDir(ftp->homePath()).mkpath(u"scv2/scerrors"_s);
        QDir(ftp->homePath()).mkpath(u"scv2/linkreport"_s);
    }
    ReportUploads reports() { return ReportUploads(state.paths(), server, clock); }
    QStringList arrived(const QString& remoteFolder) const
    {
        return QDir(ftp->homePath() + u"/scv2/"_s + remoteFolder)
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    std::unique_ptr<FtpTestServer> ftp;
    UpdateServer server{settings, prompts};
};

using Upload = ReportUploads::ErrorLogUpload;

TEST_F(ReportUploadsTest, theErrorLogGoesUnderItsDateNameAndIsDeleted)
{
    startServer();
    clock.set(QDateTime(QDate(2000, 3, 15), QTime(16, 36, 48)));
    folder.write(u"scerror.txt"_s, "3/15/2000 4:30:00 PM\r\nFile not found 53 loadcats\r\n");

    EXPECT_EQ(reports().puterror(), Upload::Sent);

    EXPECT_EQ(arrived(u"scerrors"_s), QStringList{u"v23_15_20004_36_48PM.txt"_s});
    EXPECT_EQ(ftp->read(u"scv2/scerrors/v23_15_20004_36_48PM.txt"_s),
              "3/15/2000 4:30:00 PM\r\nFile not found 53 loadcats\r\n");
    EXPECT_FALSE(QFile::exists(folder.file(u"scerror.txt"_s)));
}

TEST_F(ReportUploadsTest, withoutALogNothingIsSent_andWithoutAServerTheLogStaysUntold)
{
    startServer();
    EXPECT_EQ(reports().puterror(), Upload::NothingToSend);
    EXPECT_TRUE(arrived(u"scerrors"_s).isEmpty());

    test::pointNowhere(settings);
    folder.write(u"scerror.txt"_s, "an error\r\n");
    EXPECT_EQ(reports().puterror(), Upload::Failed);
    EXPECT_EQ(folder.read(u"scerror.txt"_s), QByteArray("an error\r\n"));
    EXPECT_FALSE(QFile::exists(folder.file(u"scerror.out"_s)));
    // It runs behind the user's work: no box.
    EXPECT_THAT(prompts.texts(), testing::IsEmpty());
}

TEST_F(ReportUploadsTest, linesLoggedWhileTheLogIsSent_stayInIt)
{
    startServer();
    folder.write(u"scerror.txt"_s, "first\r\nan error 5 loadcats\r\n");
    // Logged while the upload is under way.
    bool logged = false;
    QObject::connect(&server, &UpdateServer::connectionEstablished, &server, [this, &logged] {
        if (std::exchange(logged, true))
            return;
        QFile log(folder.file(u"scerror.txt"_s));
        ASSERT_TRUE(log.open(QIODevice::Append));
        log.write("later\r\nanother 6 timer2\r\n");
    });

    EXPECT_EQ(reports().puterror(), Upload::Sent);
    const QStringList sent = arrived(u"scerrors"_s);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(ftp->read(u"scv2/scerrors/"_s + sent.front()), "first\r\nan error 5 loadcats\r\n");
    EXPECT_EQ(folder.read(u"scerror.txt"_s), QByteArray("later\r\nanother 6 timer2\r\n"));
}

TEST_F(ReportUploadsTest, aBrokenLinkArrivesAsOneFileWhateverTheBookmarkIsCalled)
{
    startServer();
    const struct
    {
        QString name;
        QString expectedRemote;
    } cases[] = {
        {u"Big Job Board"_s, u"Big_Job_Board.S12"_s},
        {u"../../scerrors/x"_s, u".._.._scerrors_x.S12"_s},
        {u"a/b\u0001c"_s, u"a_b_c.S12"_s},
    };
    for (const auto& c : cases) {
        for (const QString& name : arrived(u"linkreport"_s))
            QFile::remove(ftp->homePath() + u"/scv2/linkreport/"_s + name);

        reports().reportlink({u"3"_s, c.name, u"S12"_s}, u"2026-12-01 10:00:00"_s);

        EXPECT_EQ(arrived(u"linkreport"_s), QStringList{c.expectedRemote}) << c.name.toStdString();
        EXPECT_EQ(ftp->read(u"scv2/linkreport/"_s + c.expectedRemote), "3 :2026-12-01 10:00:00\r\n")
            << c.name.toStdString();
        EXPECT_TRUE(arrived(u"scerrors"_s).isEmpty()) << c.name.toStdString();
        EXPECT_FALSE(QFile::exists(folder.file(u"sclink.txt"_s))) << c.name.toStdString();
    }
}

TEST_F(ReportUploadsTest, aReportBeforeAnyCheckEndsWithTheColon)
{
    startServer();
    reports().reportlink({u"Big Dogs"_s, u"Dice"_s, u"S4"_s}, {});
    EXPECT_EQ(ftp->read(u"scv2/linkreport/Dice.S4"_s), "Big Dogs :\r\n");
}

} // namespace
} // namespace scentry
