/*
 * Runs the directory update from end to end against a local FTP server: reading the two dates,
 * judging a signed statement, fetching the archive and installing it. The fixture builds a small
 * directory, stores the public key in the settings, and offers publish to place a signed release
 * and fetchAndInstall to pass a fetched one to DirectoryInstall. A server must be started before
 * anything is published or fetched, while the tests of the date rules call BookmarkUpdate directly
 * without one. Failure cases compare snapshots of the directory from before and after.
 */
#include "core/FileHelpers.h"
#include "core/FileSystem.h"
#include "directory/DirectoryInstall.h"
#include "directory/DirectoryTextFiles.h"
#include "online/BookmarkUpdate.h"
#include "online/UpdateServer.h"
#include "support/FixtureDirectory.h"
#include "support/FolderSnapshot.h"
#include "support/JobWait.h"
#include "support/UpdateFixture.h"
#include "support/UpgradeRelease.h"

#include <QDir>
#include <QFile>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

using test::FtpTestServer;
using Outcome = DirectoryRelease::Outcome;

const QString ReleaseDate = u"2026-12-20 08:00:00"_s;

// Notes what the unpacking left for the build, when the build starts.
class UnpackedFilesWitness : public BuildObserver
{
public:
    explicit UnpackedFilesWitness(QString unpackFolder)
        : m_unpackFolder(std::move(unpackFolder))
    {}
    // Looks at the start of the build because the unpacking folder is gone once an install ends.
    // Hidden files are listed too, so one with a dotted name cannot slip by; files in subfolders
    // are not listed.
    void buildStarted() override
    {
        const QDir folder(m_unpackFolder);
        for (const QFileInfo& file : folder.entryInfoList(QDir::Files | QDir::Hidden))
            unpacked.insert(file.fileName(), file.size());
    }

    QMap<QString, qint64> unpacked;

private:
    QString m_unpackFolder;
};

class BookmarkUpdateTest : public test::OnlineFixture
{
protected:
    BookmarkUpdateTest()
    {
        test::buildFixtureDirectory(folder, clock);
        // The key member is already built when this body runs; its public half goes into the
        // settings so that statements signed by publish can be verified.
        settings.save(SettingKeys::updateKey, key.publicText());
    }

    // Call it first in a test that publishes: ftp is null until then and publish dereferences it.
    void startServer(const FtpTestServer::Options& options = {})
    {
        ftp = test::startFtpServer(settings, options);
    }
    AppPaths paths() const { return state.paths(); }
    UpdateDates getinetopen()
    {
        return test::resultAfter(&update, &BookmarkUpdate::datesRead,
                                 [this] { update.getinetopen(); })
            .value_or(UpdateDates{});
    }
    DirectoryRelease connectftp(const QString& announcedDate)
    {
        return test::resultAfter(&update, &BookmarkUpdate::releaseFetched,
                                 [&] { update.connectftp(announcedDate); })
            .value_or(DirectoryRelease{});
    }
    void publish(const QByteArray& archive)
    {
        test::publishSignedUpdate(*ftp, key, ReleaseDate, archive);
    }
    // What the user would lose if an update went wrong: the directory and its date.
    QMap<QString, QByteArray> directorySnapshot() const
    {
        auto snapshot = test::folderSnapshot(paths().dataFolder());
        snapshot.insert(u"update.txt"_s, folder.read(u"update.txt"_s));
        return snapshot;
    }
    bool directoryHolds(QByteArrayView text) const
    {
        const auto files = test::folderSnapshot(paths().dataFolder());
        return std::any_of(files.cbegin(), files.cend(),
                           [text](const QByteArray& bytes) { return bytes.contains(text); });
    }
    DirectoryInstallReport fetchAndInstall() { return fetchAndInstall(witness); }
    DirectoryInstallReport fetchAndInstall(BuildObserver& quiet)
    {
        const FileSystem disk;
        const DirectoryRelease release = connectftp(ReleaseDate);
        // Without an arrived release there may be no statement to dereference, so the report is
        // made here as not found, with a build that did not succeed.
        if (release.outcome != Outcome::Arrived)
            return {UnzipResult::NotFound, {}};
        return DirectoryInstall(paths(), clock, log, quiet, disk)
            .installUpdateArchive(*release.statement);
    }

    test::TestSigningKey key;
    std::unique_ptr<FtpTestServer> ftp;
    // Order matters in these members: the witness needs paths() from the base class, and update is
    // built from server, so server comes first and is destroyed after it.
    UnpackedFilesWitness witness{paths().unpackFolder()};
    UpdateServer server{settings, prompts, log};
    BookmarkUpdate update{paths(), server, clock, settings};
};

TEST_F(BookmarkUpdateTest, theCheckReadsBothDatesAndKeepsNoServerFile)
{
    startServer();
    folder.write(u"update.txt"_s, "2026-12-01 10:00:00\r\n");
    ftp->put(u"scv2/bookmarks/update1.txt"_s, " 2026-12-20 08:00:00 , release 41\r\n");

    const UpdateDates dates = getinetopen();

    EXPECT_TRUE(dates.serverAnswered);
    EXPECT_EQ(dates.serverDate, u"2026-12-20 08:00:00"_s);
    EXPECT_EQ(dates.localDate, u"2026-12-01 10:00:00"_s);
    EXPECT_FALSE(QFile::exists(paths().serverStampFile()));
}

TEST_F(BookmarkUpdateTest, aMissingLocalDateIsWrittenAsNowAndUsed)
{
    startServer();
    QFile::remove(paths().updateStampFile());
    ftp->put(u"scv2/bookmarks/update1.txt"_s, "2026-12-20 08:00:00");

    const UpdateDates dates = getinetopen();

    EXPECT_EQ(dates.localDate, u"2026-12-12 09:30:15"_s);
    EXPECT_EQ(folder.read(u"update.txt"_s), "2026-12-12 09:30:15\r\n");
}

// A missing file and an unreadable one differ in serverAnswered, false and then true; both leave
// serverDate empty, which isNewer takes as not newer.
TEST_F(BookmarkUpdateTest, noDateFileOrAnUnreadableOneLeavesTheServerDateEmpty)
{
    startServer();
    UpdateDates dates = getinetopen();
    EXPECT_FALSE(dates.serverAnswered);
    EXPECT_TRUE(dates.serverDate.isEmpty());

    ftp->put(u"scv2/bookmarks/update1.txt"_s, "next Tuesday, maybe\r\n");
    dates = getinetopen();
    EXPECT_TRUE(dates.serverAnswered);
    EXPECT_TRUE(dates.serverDate.isEmpty());
    EXPECT_FALSE(QFile::exists(paths().serverStampFile()));
}

TEST_F(BookmarkUpdateTest, onlyALaterCalendarDayIsNewer)
{
    // Only the calendar day counts. Two seconds across midnight, from 23:59:59 to 00:00:01, make a
    // newer date, while nearly 24 hours within 2026-12-12 do not. An empty or unreadable server
    // date gives false.
    const struct
    {
        QString server;
        QString local;
        bool newer;
    } cases[] = {
        {u"2026-12-13 00:00:01"_s, u"2026-12-12 23:59:59"_s, true},
        {u"2026-12-12 23:59:59"_s, u"2026-12-12 00:00:01"_s, false},
        {u"2026-12-12 09:00:00"_s, u"2026-12-12 09:00:00"_s, false},
        {u"2026-11-30 09:00:00"_s, u"2026-12-12 09:00:00"_s, false},
        {u"12/20/2026 8:00:00 AM"_s, u"2026-12-12 09:00:00"_s, true},
        // An unreadable local date counts as now (the clock's 2026-12-12).
        {u"2026-12-13 08:00:00"_s, u"garbage"_s, true},
        {u"2026-12-12 23:00:00"_s, u""_s, false},
        {u""_s, u"2026-12-01 09:00:00"_s, false},
        {u"garbage"_s, u"2026-12-01 09:00:00"_s, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(update.isNewer(c.server, c.local), c.newer)
            << c.server.toStdString() << " / " << c.local.toStdString();
}

TEST_F(BookmarkUpdateTest, aSignedStatementMayBeInstalledOnlyForANewerDateThanTheDirectoryInUse)
{
    const ReleaseStatement statement = test::statementOf(
        ReleaseStatement::DirectoryKind, ReleaseDate, test::zipBytes(test::releaseMembers({})));
    ReleaseStatement undated = statement;
    undated.release = u"next week"_s;
    // The announced date is compared as a date, not as text, so 12/20/2026 8:00:00 AM matches
    // 2026-12-20 08:00:00; an empty one skips that comparison. The installed date is compared by
    // day: 06:00 on the 20th makes a release of 08:00 that day UpToDate, not Arrived.
    const struct
    {
        const char* label;
        std::optional<ReleaseStatement> statement;
        QString announced;
        QString installed;
        Outcome outcome;
    } cases[] = {
        {"newer", statement, ReleaseDate, u"2026-12-12 09:30:15"_s, Outcome::Arrived},
        {"asked for without a check", statement, {}, u"2026-12-12 09:30:15"_s, Outcome::Arrived},
        {"the announced date in another form", statement, u"12/20/2026 8:00:00 AM"_s,
         u"2026-12-12 09:30:15"_s, Outcome::Arrived},
        {"the same day", statement, ReleaseDate, u"2026-12-20 06:00:00"_s, Outcome::UpToDate},
        {"older", statement, ReleaseDate, u"2026-12-24 06:00:00"_s, Outcome::UpToDate},
        {"no statement", std::nullopt, ReleaseDate, u"2026-12-12 09:30:15"_s, Outcome::NotVerified},
        {"signed for another date than announced", statement, u"2026-12-27 08:00:00"_s,
         u"2026-12-12 09:30:15"_s, Outcome::NotVerified},
        {"no date signed", undated, {}, u"2026-12-12 09:30:15"_s, Outcome::NotVerified},
    };
    for (const auto& c : cases) {
        const DirectoryRelease judged =
            update.judgeStatement(c.statement, c.announced, c.installed);
        EXPECT_EQ(judged.outcome, c.outcome) << c.label;
        // A statement is handed on with Arrived alone, and a refusal text with the other outcomes,
        // which lets fetchAndInstall dereference the statement after one test of the outcome.
        EXPECT_EQ(judged.statement.has_value(), c.outcome == Outcome::Arrived) << c.label;
        EXPECT_EQ(judged.refusal.isEmpty(), c.outcome == Outcome::Arrived) << c.label;
    }
}

TEST_F(BookmarkUpdateTest, theInstalledDateIsTheSignedOne_elseTheStarterDirectorysBuild)
{
    folder.write(u"update.txt"_s, "2026-12-14 10:00:00\r\n");
    EXPECT_EQ(update.installedDate(), u"2026-12-14 10:00:00"_s);
    folder.write(u"updatesigned.txt"_s, "2026-12-10 08:00:00\r\n");
    EXPECT_EQ(update.installedDate(), u"2026-12-10 08:00:00"_s);
    // An unreadable signed date counts as absent, so the answer drops back to update.txt and its
    // 14th although the file exists.
    folder.write(u"updatesigned.txt"_s, "tampered\r\n");
    EXPECT_EQ(update.installedDate(), u"2026-12-14 10:00:00"_s);
}

TEST_F(BookmarkUpdateTest, aReleaseReplacesTheDirectoryAndLeavesNothingBehind)
{
    startServer();
    publish(test::zipBytes(test::releaseMembers(u"Fresh Board"_s)));
    // A quarter of an hour after the signed date, so the two stamp files can be told apart below:
    // update.txt holds the time of the install, 08:15, and updatesigned.txt the release's own
    // 08:00.
    clock.set(QDateTime(QDate(2026, 12, 20), QTime(8, 15, 0)));
    folder.write(u"graphic/~/leftover.cnv"_s, "from an update that stopped");

    const DirectoryInstallReport report = fetchAndInstall();

    EXPECT_TRUE(report.unpacked());
    EXPECT_TRUE(report.build.succeeded) << report.build.problem.toStdString();
    EXPECT_TRUE(directoryHolds("Fresh Board"));
    EXPECT_EQ(folder.read(u"update.txt"_s), "2026-12-20 08:15:00\r\n");
    EXPECT_EQ(folder.read(u"updatesigned.txt"_s), "2026-12-20 08:00:00\r\n");
    EXPECT_FALSE(pathExists(paths().unpackFolder()));
    EXPECT_FALSE(QFile::exists(paths().updateArchive()));
    EXPECT_FALSE(QFile::exists(paths().retiredUpdateArchive()));
}

TEST_F(BookmarkUpdateTest, aFailedUpdateLeavesTheDirectoryAsItWas)
{
    startServer();
    std::vector<ZipMember> withoutJ5 = test::releaseMembers(u"Fresh Board"_s);
    // Index 4 is j5.cnv only as long as releaseMembers keeps its order; a change there changes
    // which source this case leaves out.
    withoutJ5.erase(withoutJ5.begin() + 4);
    std::vector<ZipMember> withoutSources = {{u"readme.txt"_s, "only notes"}};
    const QByteArray whole = test::zipBytes(test::releaseMembers(u"Fresh Board"_s));
    const struct
    {
        const char* label;
        std::optional<QByteArray> archive;
    } cases[] = {
        {"no archive on the server", std::nullopt},
        {"archive without j5.cnv", test::zipBytes(withoutJ5)},
        {"archive without any source", test::zipBytes(withoutSources)},
        {"not an archive at all", QByteArray("<html>Service unavailable</html>")},
    };
    const auto before = directorySnapshot();
    for (const auto& c : cases) {
        publish(whole);
        // Removing the archive after publishing leaves its signed statement on the server, which
        // is what the first case needs. The other cases publish again, so their bad archives come
        // with a matching signed statement and have to be stopped after that check.
        QFile::remove(ftp->homePath() + u"/scv2/bookmarks/update.zip"_s);
        if (c.archive)
            publish(*c.archive);

        const DirectoryInstallReport report = fetchAndInstall();

        EXPECT_FALSE(report.build.succeeded) << c.label;
        EXPECT_EQ(directorySnapshot(), before) << c.label;
        EXPECT_FALSE(QFile::exists(paths().updateArchive())) << c.label;
        // A recorded signed date would make installedDate report this release as in use, and the
        // next attempt would be judged UpToDate.
        EXPECT_FALSE(QFile::exists(folder.file(u"updatesigned.txt"_s))) << c.label;
    }
}

TEST_F(BookmarkUpdateTest, aBombUnpacksOnlyTheSourcesItsStatementLists)
{
    startServer();
    std::vector<ZipMember> members = test::releaseMembers(u"Fresh Board"_s);
    // Forty members of 1 MiB of zeros pack very small but would unpack to 40 MiB.
    for (int n = 0; n < 40; ++n)
        members.push_back({u"zeros%1.bin"_s.arg(n), QByteArray(1024 * 1024, '\0')});
    publish(test::zipBytes(members));

    const DirectoryInstallReport report = fetchAndInstall();

    EXPECT_TRUE(report.build.succeeded) << report.build.problem.toStdString();
    EXPECT_TRUE(directoryHolds("Fresh Board"));
    // QMap returns its keys in ascending order, so the expected names must be sorted as well.
    // Equality rules out extra files and missing sources alike.
    EXPECT_EQ(witness.unpacked.keys(), DirectoryBuilder::sourceFileNames());
    EXPECT_FALSE(pathExists(paths().unpackFolder()));
}

TEST_F(BookmarkUpdateTest, anArchiveThatPointsOutsideTheUnpackingFolderStaysInside)
{
    startServer();
    std::vector<ZipMember> members = test::releaseMembers(u"Fresh Board"_s);
    members.push_back({u"../../escaped.txt"_s, "outside"});
    members.push_back({u"../data/jobcat.dat"_s, "not a directory file"});
    publish(test::zipBytes(members));

    const DirectoryInstallReport report = fetchAndInstall();

    EXPECT_TRUE(report.build.succeeded) << report.build.problem.toStdString();
    // The stray members do not make the install fail; escaped.txt is looked for in the fixture
    // folder and in graphic.
    EXPECT_FALSE(QFile::exists(folder.file(u"escaped.txt"_s)));
    EXPECT_FALSE(QFile::exists(folder.file(u"graphic/escaped.txt"_s)));
    EXPECT_NE(folder.read(u"data/jobcat.dat"_s), "not a directory file");
}

TEST_F(BookmarkUpdateTest, aServerThatDiesMidDownloadLeavesNoArchive)
{
    // At 20000 bytes a second an archive of over 100000 bytes takes more than five seconds, which
    // leaves time to stop the server in the middle.
    startServer({.throttleBytesPerSecond = 20000});
    const QByteArray big = test::zipBytes(test::slowReleaseMembers(100000));
    // Guards the test itself: if the archive packed too small, it could arrive whole before the
    // kill.
    ASSERT_GT(big.size(), 100000);
    publish(big);
    // The statement comes first; the server dies once the archive has begun to arrive.
    const QString archiveSize = QString::number(big.size());
    QObject::connect(&server, &UpdateServer::sizeAnnounced, &server,
                     [this, archiveSize](const QString& text) {
                         // The announcement of the statement's size must not trigger the kill, so
                         // the archive is told by its byte count in the text.
                         if (text.contains(archiveSize))
                             ftp->kill();
                     });
    const auto before = directorySnapshot();

    const DirectoryRelease release = connectftp(ReleaseDate);
    EXPECT_EQ(release.outcome, Outcome::NotArrived) << release.refusal.toStdString();

    EXPECT_FALSE(QFile::exists(paths().updateArchive()));
    EXPECT_EQ(directorySnapshot(), before);
}

} // namespace
} // namespace scentry
