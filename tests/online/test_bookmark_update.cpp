#include "core/FileHelpers.h"
#include "core/FileSystem.h"
#include "directory/DirectoryTextFiles.h"
#include "online/BookmarkUpdate.h"
#include "online/DirectoryInstall.h"
#include "online/UpdateServer.h"
#include "support/FixtureDirectory.h"
#include "support/FolderSnapshot.h"
#include "support/UpdateFixture.h"

#include <QDir>
#include <QFile>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

using test::FtpTestServer;

class BookmarkUpdateTest : public test::OnlineFixture
{
protected:
    BookmarkUpdateTest() { test::buildFixtureDirectory(folder, clock); }

    void startServer(const FtpTestServer::Options& options = {})
    {
        ftp = test::startFtpServer(settings, options);
    }
    AppPaths paths() const { return state.paths(); }
    BookmarkUpdate update() { return BookmarkUpdate(paths(), server, clock); }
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
    DirectoryInstallReport fetchAndInstall()
    {
        BuildObserver quiet;
        const FileSystem disk;
        if (!update().connectftp())
            return {UnzipResult::NotFound, {}};
        return DirectoryInstall(paths(), clock, log, quiet, disk).installUpdateArchive();
    }

    std::unique_ptr<FtpTestServer> ftp;
    UpdateServer server{settings, prompts};
};

TEST_F(BookmarkUpdateTest, theCheckReadsBothDatesAndKeepsNoServerFile)
{
    startServer();
    folder.write(u"update.txt"_s, "2026-12-01 10:00:00\r\n");
    ftp->put(u"scv2/bookmarks/update1.txt"_s, " 2026-12-20 08:00:00 , release 41\r\n");

    const UpdateDates dates = update().getinetopen();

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

    const UpdateDates dates = update().getinetopen();

    EXPECT_EQ(dates.localDate, u"2026-12-12 09:30:15"_s);
    EXPECT_EQ(folder.read(u"update.txt"_s), "2026-12-12 09:30:15\r\n");
}

TEST_F(BookmarkUpdateTest, noDateFileOrAnUnreadableOneLeavesTheServerDateEmpty)
{
    startServer();
    UpdateDates dates = update().getinetopen();
    EXPECT_FALSE(dates.serverAnswered);
    EXPECT_TRUE(dates.serverDate.isEmpty());

    ftp->put(u"scv2/bookmarks/update1.txt"_s, "next Tuesday, maybe\r\n");
    dates = update().getinetopen();
    EXPECT_TRUE(dates.serverAnswered);
    EXPECT_TRUE(dates.serverDate.isEmpty());
    EXPECT_FALSE(QFile::exists(paths().serverStampFile()));
}

TEST_F(BookmarkUpdateTest, onlyALaterCalendarDayIsNewer)
{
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
        EXPECT_EQ(update().isNewer(c.server, c.local), c.newer)
            << c.server.toStdString() << " / " << c.local.toStdString();
}

TEST_F(BookmarkUpdateTest, aReleaseReplacesTheDirectoryAndLeavesNothingBehind)
{
    startServer();
    ftp->put(u"scv2/bookmarks/update.zip"_s,
             test::zipBytes(test::releaseMembers(u"Fresh Board"_s)));
    clock.set(QDateTime(QDate(2026, 12, 20), QTime(8, 15, 0)));
    folder.write(u"graphic/~/leftover.cnv"_s, "from an update that stopped");

    const DirectoryInstallReport report = fetchAndInstall();

    EXPECT_TRUE(report.unpacked());
    EXPECT_TRUE(report.build.succeeded) << report.build.problem.toStdString();
    EXPECT_TRUE(directoryHolds("Fresh Board"));
    EXPECT_EQ(folder.read(u"update.txt"_s), "2026-12-20 08:15:00\r\n");
    EXPECT_FALSE(pathExists(paths().unpackFolder()));
    EXPECT_FALSE(QFile::exists(paths().updateArchive()));
    EXPECT_FALSE(QFile::exists(paths().retiredUpdateArchive()));
}

TEST_F(BookmarkUpdateTest, aFailedUpdateLeavesTheDirectoryAsItWas)
{
    startServer();
    std::vector<ZipMember> withoutJ5 = test::releaseMembers(u"Fresh Board"_s);
    withoutJ5.erase(withoutJ5.begin() + 4);
    const QByteArray whole = test::zipBytes(test::releaseMembers(u"Fresh Board"_s));
    const struct
    {
        const char* label;
        std::optional<QByteArray> archive;
    } cases[] = {
        {"no archive on the server", std::nullopt},
        {"archive without j5.cnv", test::zipBytes(withoutJ5)},
        {"truncated archive", whole.left(whole.size() / 2)},
        {"not an archive at all", QByteArray("<html>Service unavailable</html>")},
    };
    const auto before = directorySnapshot();
    for (const auto& c : cases) {
        QFile::remove(ftp->homePath() + u"/scv2/bookmarks/update.zip"_s);
        if (c.archive)
            ftp->put(u"scv2/bookmarks/update.zip"_s, *c.archive);

        const DirectoryInstallReport report = fetchAndInstall();

        EXPECT_FALSE(report.build.succeeded) << c.label;
        EXPECT_EQ(directorySnapshot(), before) << c.label;
        EXPECT_FALSE(QFile::exists(paths().updateArchive())) << c.label;
    }
}

TEST_F(BookmarkUpdateTest, anArchiveThatPointsOutsideTheUnpackingFolderStaysInside)
{
    startServer();
    std::vector<ZipMember> members = test::releaseMembers(u"Fresh Board"_s);
    members.push_back({u"../../escaped.txt"_s, "outside"});
    members.push_back({u"../data/jobcat.dat"_s, "not a directory file"});
    ftp->put(u"scv2/bookmarks/update.zip"_s, test::zipBytes(members));

    const DirectoryInstallReport report = fetchAndInstall();

    EXPECT_TRUE(report.build.succeeded) << report.build.problem.toStdString();
    EXPECT_FALSE(QFile::exists(folder.file(u"escaped.txt"_s)));
    EXPECT_FALSE(QFile::exists(folder.file(u"graphic/escaped.txt"_s)));
    EXPECT_NE(folder.read(u"data/jobcat.dat"_s), "not a directory file");
}

TEST_F(BookmarkUpdateTest, aServerThatDiesMidDownloadLeavesNoArchive)
{
    startServer({.throttleBytesPerSecond = 20000});
    QByteArray big = test::zipBytes(test::releaseMembers(u"Fresh Board"_s));
    big.append(QByteArray(100000, '\0'));
    ftp->put(u"scv2/bookmarks/update.zip"_s, big);
    QObject::connect(&server, &UpdateServer::bytesShown, &server, [this] { ftp->kill(); });
    const auto before = directorySnapshot();

    EXPECT_FALSE(update().connectftp());

    EXPECT_FALSE(QFile::exists(paths().updateArchive()));
    EXPECT_EQ(directorySnapshot(), before);
}

} // namespace
} // namespace scentry
