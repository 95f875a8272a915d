/*
 * Sends the error log and broken-link reports to a live FTP server and checks both what arrives
 * and what stays on the machine. The log leaves as a copy in which ErrorReportText has replaced
 * paths and addresses, and the local lines go only once they have been sent. A link report is a
 * one-line file named after the bookmark. Tests that send something call startServer first, and
 * the fixture's clock decides the name of the uploaded log.
 */
#include "core/ErrorLog.h"
#include "core/Failure.h"
#include "directory/DirectoryBuilder.h"
#include "online/ErrorReportText.h"
#include "online/ReportUploads.h"
#include "online/UpdateServer.h"
#include "platform/Cp1252.h"
#include "support/JobWait.h"
#include "support/UpdateFixture.h"

#include <QDir>
#include <QFile>

#include <gmock/gmock.h>

#include <utility>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

using test::FtpTestServer;

// Passed in rather than asked of the system, so the cases about the home folder do not depend on
// who runs the tests.
const QString Home = u"/home/jobseeker"_s;

class ReportUploadsTest : public test::OnlineFixture
{
protected:
    // Has to come before arrived() or any read from the server, since ftp is null until then. The
    // folders are made up front so that the uploads have somewhere to go.
    void startServer()
    {
        ftp = test::startFtpServer(settings);
        QDir(ftp->homePath()).mkpath(u"scv2/scerrors"_s);
        QDir(ftp->homePath()).mkpath(u"scv2/linkreport"_s);
    }
    // If the signal never comes the answer is ServerBusy, which none of these tests expects, so a
    // lost signal shows up as a failure.
    ReportUploads::ErrorLogUpload puterror()
    {
        return test::resultAfter(&uploads, &ReportUploads::errorLogSent,
                                 [this] { uploads.puterror(); })
            .value_or(ReportUploads::ErrorLogUpload::ServerBusy);
    }
    void reportlink(const BrokenLink& link, const QString& localBookmarkDate)
    {
        EXPECT_TRUE(test::emissionAfter(&uploads, &ReportUploads::linkReported, [&] {
                        uploads.reportlink(link, localBookmarkDate);
                    }).has_value());
    }
    // Hidden entries are included because a cleaned name such as ".._.._scerrors_x.S12" starts
    // with a dot and would otherwise be missed. Folders are listed too, so an upload that created
    // one would be noticed.
    QStringList arrived(const QString& remoteFolder) const
    {
        return QDir(ftp->homePath() + u"/scv2/"_s + remoteFolder)
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    std::unique_ptr<FtpTestServer> ftp;
    UpdateServer server{settings, prompts, log};
    ReportUploads uploads{state.paths(), server, clock, Home};
};

using Upload = ReportUploads::ErrorLogUpload;

TEST_F(ReportUploadsTest, theErrorLogGoesUnderItsDateNameAndIsDeleted)
{
    startServer();
    // The remote name comes from this moment, 4:36:48 PM, and not from the 4:30:00 PM written in
    // the log.
    clock.set(QDateTime(QDate(2000, 3, 15), QTime(16, 36, 48)));
    folder.write(u"scerror.txt"_s, "3/15/2000 4:30:00 PM\r\nFile not found 53 loadcats\r\n");

    EXPECT_EQ(puterror(), Upload::Sent);

    EXPECT_EQ(arrived(u"scerrors"_s), QStringList{u"v23_15_20004_36_48PM.txt"_s});
    EXPECT_EQ(ftp->read(u"scv2/scerrors/v23_15_20004_36_48PM.txt"_s),
              "3/15/2000 4:30:00 PM\r\nFile not found 53 loadcats\r\n");
    EXPECT_FALSE(QFile::exists(folder.file(u"scerror.txt"_s)));
}

// What leaves the machine says what went wrong, not whose files or which sites: paths become the
// kind of file they were, addresses and e-mail addresses go; the user's own log keeps them all.
TEST_F(ReportUploadsTest, theUploadedCopyNamesNoPathBookmarkOrSite)
{
    const QString app = state.paths().appFolder();
    // A file name the program itself knows says nothing about the user, so it stays readable in
    // the upload; only the folder in front of it is replaced.
    const QString dataFile = DirectoryBuilder::directoryFileNames().front();
    // A path may contain spaces, so the replacement has to run up to the error number: "Acme
    // Careers.05 75 x" keeps only "75 x". The number and the routine's name must survive, since
    // they say what went wrong. The last two rows must pass unchanged: the slashes of a date are
    // no path, and neither is a bare file name.
    const struct
    {
        QString logged;
        QString uploaded;
    } cases[] = {
        {u"Path/File access error: "_s + app + u"/history/121226/Indeed.jbh 75 deletebook"_s,
         u"Path/File access error: [a history file] 75 deletebook"_s},
        {u"Path/File access error: "_s + app + u"/bookmark/Dream Jobs/Acme Careers.05 75 x"_s,
         u"Path/File access error: [a Hot Dogs file] 75 x"_s},
        {u"Path/File access error: "_s + app + u"/bookmark 75 treedir"_s,
         u"Path/File access error: [a file in the program folder] 75 treedir"_s},
        {u"File not found: "_s + app + u"/data/"_s + dataFile + u" 53 loadcats"_s,
         u"File not found: [the program folder]/data/"_s + dataFile + u" 53 loadcats"_s},
        {u"Path/File access error: "_s + app + u"/my jobs.html 75 x"_s,
         u"Path/File access error: [a file in the program folder] 75 x"_s},
        {u"Path/File access error: /home/jobseeker/Documents/cv.html 75 x"_s,
         u"Path/File access error: [a file in the home folder] 75 x"_s},
        {u"Path/File access error: /media/jobseeker/stick/cv.html 75 x"_s,
         u"Path/File access error: [a file elsewhere] 75 x"_s},
        {u"No program opened https://jobs.example/apply?id=7&who=me 0 geturldata"_s,
         u"No program opened [an address] 0 geturldata"_s},
        {u"Refused to open the address file:///home/jobseeker/run-me.desktop 5 siteopen"_s,
         u"Refused to open the address [an address] 5 siteopen"_s},
        {u"550 <jo.seeker@example.com> mailbox unavailable 550 sendmail"_s,
         u"550 <[an e-mail address]> mailbox unavailable 550 sendmail"_s},
        {u"12/14/2026 1:00:00 AM"_s, u"12/14/2026 1:00:00 AM"_s},
        {u"Cannot read j1.cnv 75 loadhtml"_s, u"Cannot read j1.cnv 75 loadhtml"_s},
    };
    // The report works on the log's Cp1252 bytes, and the line ending has to come through
    // untouched.
    const ErrorReportText report(state.paths(), Home);
    for (const auto& c : cases) {
        EXPECT_EQ(report.forUpload(toCp1252(c.logged) + "\r\n"), toCp1252(c.uploaded) + "\r\n")
            << c.logged.toStdString();
    }

    // Through the upload: a failure logged as the program logs it.
    startServer();
    const QString visit = app + u"/history/121226/Indeed Careers.jbh"_s;
    // Makes the exception pointer directly, so the failure takes the same way into the log as a
    // caught one without a throw here.
    logCaughtFailure(ErrorLog(state.paths().errorLogFile(), clock), u"deletebook",
                     std::make_exception_ptr(Failure::pathAccess(visit)));
    // Read before the upload, because a log that was sent is deleted. The last check needs it to
    // show that the user's own log held the full path.
    const QByteArray kept = folder.read(u"scerror.txt"_s);
    ASSERT_EQ(puterror(), Upload::Sent);
    const QStringList sent = arrived(u"scerrors"_s);
    ASSERT_EQ(sent.size(), 1);
    const QByteArray uploaded = ftp->read(u"scv2/scerrors/"_s + sent.front());
    // The kind of file, the error number and the routine still arrive, while the program folder
    // and the site's name do not.
    EXPECT_THAT(uploaded.toStdString(), testing::HasSubstr("[a history file] 75 deletebook"));
    EXPECT_THAT(uploaded.toStdString(), testing::Not(testing::HasSubstr(app.toStdString())));
    EXPECT_THAT(uploaded.toStdString(), testing::Not(testing::HasSubstr("Indeed")));
    EXPECT_TRUE(kept.contains(visit.toUtf8()));
}

TEST_F(ReportUploadsTest, withoutALogNothingIsSent_andWithoutAServerTheLogStaysUntold)
{
    startServer();
    EXPECT_EQ(puterror(), Upload::NothingToSend);
    EXPECT_TRUE(arrived(u"scerrors"_s).isEmpty());

    test::pointNowhere(settings);
    folder.write(u"scerror.txt"_s, "an error\r\n");
    EXPECT_EQ(puterror(), Upload::Failed);
    // A failed upload leaves the log byte for byte as it was, so the next attempt can still send
    // it, and no scerror.out stays beside it.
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
    // The signal comes after the upload has begun, which places the new lines in the middle of it.
    // The flag lets only the first connection append, so a second one would not add the same lines
    // again.
    QObject::connect(&server, &UpdateServer::connectionEstablished, &server, [this, &logged] {
        if (std::exchange(logged, true))
            return;
        QFile log(folder.file(u"scerror.txt"_s));
        ASSERT_TRUE(log.open(QIODevice::Append));
        log.write("later\r\nanother 6 timer2\r\n");
    });

    EXPECT_EQ(puterror(), Upload::Sent);
    const QStringList sent = arrived(u"scerrors"_s);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(ftp->read(u"scv2/scerrors/"_s + sent.front()), "first\r\nan error 5 loadcats\r\n");
    // Only the lines that were sent are taken out. Deleting the whole file after the upload would
    // lose the two that came in meanwhile.
    EXPECT_EQ(folder.read(u"scerror.txt"_s), QByteArray("later\r\nanother 6 timer2\r\n"));
}

TEST_F(ReportUploadsTest, aBrokenLinkArrivesAsOneFileWhateverTheBookmarkIsCalled)
{
    startServer();
    // The path separators and the control character each become one underscore, so every name
    // stays a single file in the report folder.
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
        // Empties the folder first, so that the listing below can hold only the file of this case.
        for (const QString& name : arrived(u"linkreport"_s))
            QFile::remove(ftp->homePath() + u"/scv2/linkreport/"_s + name);

        // The first field goes into the file's text, in front of the date; the name and the key
        // make up the remote name. This gives "3 :2026-12-01 10:00:00" whatever the bookmark is
        // called.
        reportlink({u"3"_s, c.name, u"S12"_s}, u"2026-12-01 10:00:00"_s);

        EXPECT_EQ(arrived(u"linkreport"_s), QStringList{c.expectedRemote}) << c.name.toStdString();
        EXPECT_EQ(ftp->read(u"scv2/linkreport/"_s + c.expectedRemote), "3 :2026-12-01 10:00:00\r\n")
            << c.name.toStdString();
        EXPECT_TRUE(arrived(u"scerrors"_s).isEmpty()) << c.name.toStdString();
        // No local sclink.txt may remain after the report.
        EXPECT_FALSE(QFile::exists(folder.file(u"sclink.txt"_s))) << c.name.toStdString();
    }
}

TEST_F(ReportUploadsTest, aReportBeforeAnyCheckEndsWithTheColon)
{
    startServer();
    // With no date the space and the colon are still written, so the line keeps its shape and
    // nothing follows the colon.
    reportlink({u"Big Dogs"_s, u"Dice"_s, u"S4"_s}, {});
    EXPECT_EQ(ftp->read(u"scv2/linkreport/Dice.S4"_s), "Big Dogs :\r\n");
}

} // namespace
} // namespace scentry
