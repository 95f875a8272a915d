/*
 * Checks which folder the program works in and how a user's folder is filled from an installed
 * package. An executable in a bin folder with a matching folder under share counts as installed
 * and gets a data folder under the user's home; otherwise the program's own folder is used.
 * Seeding copies the starter archive, pictures and documents from the shared folder to the user's.
 * Run again, it refreshes pictures and documents but leaves an existing archive and the user's
 * files alone. It returns the paths it could not provide, so an empty list means success.
 */
#include "core/ProgramFolder.h"
#include "support/FolderSnapshot.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gmock/gmock.h>

#include <filesystem>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

using ::testing::IsEmpty;

TEST(ProgramFolderLocation, theFolderFollowsWhereTheExecutableRuns)
{
    const test::TestFolder disk;
    disk.write(u"build/scentry/scentry"_s, "program");
    disk.write(u"usr/bin/scentry"_s, "program");
    // Making docs also creates usr/share/scentry, and that folder is what makes usr/bin count as
    // an installation.
    QDir().mkpath(disk.file(u"usr/share/scentry/docs"_s));
    // A file where the shared folder would be is no installation.
    disk.write(u"odd/bin/scentry"_s, "program");
    disk.write(u"odd/share/scentry"_s, "not a folder");
    const QString home = disk.file(u"home/.local/share"_s);
    const struct
    {
        // This is the folder the executable runs from, not the program file itself. An empty
        // sharedFolder in a case means that the program is not installed.
        const char* executable;
        QString programFolder;
        QString sharedFolder;
    } cases[] = {
        {"build/scentry", disk.file(u"build/scentry"_s), {}},
        {"usr/bin", home + u"/Scentry"_s, disk.file(u"usr/share/scentry"_s)},
        {"odd/bin", disk.file(u"odd/bin"_s), {}},
    };
    for (const auto& c : cases) {
        // The data path is passed with a closing slash, yet the result must hold a single one:
        // home/.local/share/ leads to home/.local/share/Scentry.
        const ProgramFolderLocation location =
            locateProgramFolder(disk.file(QString::fromLatin1(c.executable)), home + u'/');
        EXPECT_EQ(location.programFolder, c.programFolder) << c.executable;
        EXPECT_EQ(location.sharedFolder, c.sharedFolder) << c.executable;
        EXPECT_EQ(location.installed(), !c.sharedFolder.isEmpty()) << c.executable;
    }
}

// An installed prefix's shared files and a user's data folder, on a disk of the test's own.
class ProgramFolderSeeding : public ::testing::Test
{
protected:
    void SetUp() override
    {
        disk.write(u"share/scentry/mfcvmd.dll"_s, archive);
        disk.write(u"share/scentry/graphic/gifs/button0.gif"_s, "GIF89a button");
        disk.write(u"share/scentry/graphic/gifs/booksrch.gif"_s, "GIF89a progress");
        disk.write(u"share/scentry/docs/help.html"_s, "<p>help</p>");
    }
    QStringList seed() const { return seedProgramFolder(user(), shared()); }
    // SetUp does not create this folder, so the first seeding has to make it.
    AppPaths user() const { return AppPaths(disk.file(u"home/Scentry"_s)); }
    AppPaths shared() const { return AppPaths(disk.file(u"share/scentry"_s)); }
    QByteArray read(const QString& relative) const
    {
        return disk.read(u"home/Scentry/"_s + relative);
    }
    void writeUserFile(const QString& relative, const QByteArray& contents) const
    {
        disk.write(u"home/Scentry/"_s + relative, contents);
    }

    // At 400 bytes this is above the limit of 100 bytes beyond which the choice of the start
    // window opens the builder.
    const QByteArray archive = QByteArray(400, 'z');
    test::TestFolder disk;
};

TEST_F(ProgramFolderSeeding, theFirstStartMakesAPrivateFolderWithTheArchivePicturesAndDocuments)
{
    EXPECT_THAT(seed(), IsEmpty());

    // The comparison is exact: the owner may read, write and enter the folder, and a single bit
    // for group or others makes the test fail.
    EXPECT_EQ(std::filesystem::status(user().appFolder().toStdString()).permissions(),
              std::filesystem::perms::owner_all);
    EXPECT_EQ(read(u"mfcvmd.dll"_s), archive);
    EXPECT_EQ(read(u"graphic/gifs/button0.gif"_s), QByteArray("GIF89a button"));
    EXPECT_EQ(read(u"graphic/gifs/booksrch.gif"_s), QByteArray("GIF89a progress"));
    EXPECT_EQ(read(u"docs/help.html"_s), QByteArray("<p>help</p>"));
}

TEST_F(ProgramFolderSeeding, aPackageUpgradeRefreshesPicturesAndDocumentsAndNothingOfTheUsers)
{
    ASSERT_THAT(seed(), IsEmpty());
    // The user's directory was built and they have made it their own.
    writeUserFile(u"mfcvmd.dll"_s, "Needs to be here to uninstall\r\n");
    writeUserFile(u"data/jobcat.dat"_s, "categories");
    writeUserFile(u"data/jobmail.dat"_s, "addresses");
    writeUserFile(u"bookmark/My Job Search/site"_s, "hot dog");
    writeUserFile(u"history/visit"_s, "visit");
    writeUserFile(u"update.txt"_s, "2026-01-02 03:04:05");
    // This file lies in a folder that seeding refreshes but has no counterpart in the package, so
    // a refresh that mirrored the folder would delete it.
    writeUserFile(u"graphic/gifs/mine.gif"_s, "kept");
    // The new package ships another starter directory, a changed picture and a new document.
    disk.write(u"share/scentry/mfcvmd.dll"_s, QByteArray(900, 'n'));
    disk.write(u"share/scentry/graphic/gifs/button0.gif"_s, "GIF89a new button");
    disk.write(u"share/scentry/docs/moreinfo.html"_s, "<p>more</p>");
    // Taken after the user's changes and before the second seeding, so every later difference is
    // the work of that seeding.
    auto before = test::folderSnapshot(user().appFolder());

    EXPECT_THAT(seed(), IsEmpty());

    auto after = test::folderSnapshot(user().appFolder());
    // take removes an entry while returning it, so the two expected changes leave the after map.
    // The old button0.gif is removed from the before map, which never held moreinfo.html. The rest
    // must be equal, including the short archive file, although the package now ships one of 900
    // bytes.
    EXPECT_EQ(after.take(u"graphic/gifs/button0.gif"_s), QByteArray("GIF89a new button"));
    EXPECT_EQ(after.take(u"docs/moreinfo.html"_s), QByteArray("<p>more</p>"));
    before.remove(u"graphic/gifs/button0.gif"_s);
    EXPECT_EQ(after, before);
}

TEST_F(ProgramFolderSeeding, anArchiveWaitingForItsBuildOrABuiltDirectoryIsNeverReplaced)
{
    // Each case is the only file in a fresh home: an archive still to be built, the short text
    // that stands in its place after a build, or a built data file without an archive.
    const struct
    {
        const char* file;
        QByteArray contents;
    } userFiles[] = {
        {"mfcvmd.dll", QByteArray(300, 'w')},
        {"mfcvmd.dll", "Needs to be here to uninstall\r\n"},
        {"data/jobcat.dat", "categories"},
    };
    for (const auto& userFile : userFiles) {
        const test::TestFolder home;
        const AppPaths user(home.file(u"Scentry"_s));
        home.write(u"Scentry/"_s + QString::fromLatin1(userFile.file), userFile.contents);

        EXPECT_THAT(seedProgramFolder(user, shared()), IsEmpty()) << userFile.file;

        EXPECT_EQ(home.read(u"Scentry/"_s + QString::fromLatin1(userFile.file)), userFile.contents);
        // If data/jobcat.dat exists, no archive may be added: the shared one is large enough to
        // start the builder again for a directory that is already built.
        if (QString::fromLatin1(userFile.file) != u"mfcvmd.dll") {
            EXPECT_FALSE(QFileInfo::exists(user.firstRunArchive()));
        }
    }
}

TEST_F(ProgramFolderSeeding, whatCannotBeSeededIsNamedAndNoEmptyArchiveIsLeft)
{
    QFile::remove(disk.file(u"share/scentry/mfcvmd.dll"_s));
    // The failure is named by its path in the user's folder, not in the shared one, and it does
    // not stop the documents from being copied.
    EXPECT_EQ(seed(), QStringList{user().firstRunArchive()});
    EXPECT_FALSE(QFileInfo::exists(user().firstRunArchive()));
    EXPECT_EQ(read(u"docs/help.html"_s), QByteArray("<p>help</p>"));

    // A file where the data folder should be stops even the superuser.
    disk.write(u"blocked"_s, "a file");
    const AppPaths unwritable(disk.file(u"blocked/Scentry"_s));
    // If the folder itself cannot be made, it alone is named, not each file that would have gone
    // into it.
    EXPECT_EQ(seedProgramFolder(unwritable, shared()), QStringList{unwritable.appFolder()});
}

} // namespace
} // namespace scentry
