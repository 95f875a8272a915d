/*
 * Checks the exchange of a data folder for a newly built one, both as a whole and file by file.
 * New files are staged in a sibling folder whose name ends in -new, and only names on the owned
 * list may be replaced or removed in the data folder. A note named .replacing in the staging
 * folder tells a begun exchange, which has to be completed, from an unfinished build, which may be
 * cleared. Most results are compared as whole trees, so a lost or extra file shows up too.
 */
#include "core/FileByFileSwap.h"
#include "core/FileHelpers.h"
#include "core/FileSystem.h"
#include "core/FolderReplacement.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

class FolderReplacementTest : public testing::Test
{
protected:
    FolderReplacementTest()
    {
        // Members are initialised before the constructor body runs, so replacement already exists
        // when these files are written.
        folder.write(u"data/a.dat"_s, "old a");
        folder.write(u"data/b.dat"_s, "old b");
        folder.write(u"data/jobmail.dat"_s, "friend@example.org");
        folder.write(u"data/notes/today.txt"_s, "call back");
    }

    // Every file below the folder with its contents, for comparing whole trees.
    QMap<QString, QByteArray> tree(const QString& relative) const
    {
        QMap<QString, QByteArray> files;
        const QDir root(folder.file(relative));
        for (const QFileInfo& entry :
             root.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
            if (entry.isDir()) {
                // The inner call returns names relative to the subfolder, and the subfolder's name
                // is put in front on the way up: today.txt becomes notes/today.txt. Empty folders,
                // and a root that does not exist, add no entry.
                const auto inner = tree(relative + u'/' + entry.fileName());
                for (auto it = inner.begin(); it != inner.end(); ++it)
                    files.insert(entry.fileName() + u'/' + it.key(), it.value());
            } else {
                files.insert(entry.fileName(), folder.read(relative + u'/' + entry.fileName()));
            }
        }
        return files;
    }

    // The state after a finished exchange: a.dat is replaced, c.dat is added, b.dat is gone, and
    // the two files that are not owned are unchanged.
    const QMap<QString, QByteArray> newContents{{u"a.dat"_s, "new a"},
                                                {u"c.dat"_s, "new c"},
                                                {u"jobmail.dat"_s, "friend@example.org"},
                                                {u"notes/today.txt"_s, "call back"}};

    // The order of these members matters: replacement is initialised from folder, owned and disk,
    // so they have to be declared before it.
    test::TestFolder folder;
    // b.dat is listed although no new version of it is ever staged; being owned is what allows it
    // to be removed as stale.
    const QStringList owned{u"a.dat"_s, u"b.dat"_s, u"c.dat"_s};
    const FileSystem disk;
    FolderReplacement replacement{folder.file(u"data"_s), owned, disk};
};

TEST_F(FolderReplacementTest, commit_putsTheNewFilesInPlace_andCarriesTheUsersFiles)
{
    ASSERT_TRUE(replacement.prepare());
    EXPECT_EQ(replacement.stagingFolder(), folder.file(u"data-new"_s));
    folder.write(u"data-new/a.dat"_s, "new a");
    folder.write(u"data-new/c.dat"_s, "new c");

    EXPECT_EQ(replacement.commit(), FolderReplacement::Outcome::Replaced);
    EXPECT_EQ(tree(u"data"_s), newContents);
    EXPECT_FALSE(pathExists(folder.file(u"data-new"_s)));
}

TEST_F(FolderReplacementTest, prepare_clearsWhatAnUnfinishedBuildLeft_butNeverFollowsALink)
{
    folder.write(u"elsewhere/keep.txt"_s, "keep");
    // The staging place is taken by a link here. It has to be removed as a link and a real folder
    // made instead, because clearing through it would empty elsewhere.
    ASSERT_TRUE(QFile::link(folder.file(u"elsewhere"_s), folder.file(u"data-new"_s)));
    ASSERT_TRUE(replacement.prepare());
    EXPECT_TRUE(QFileInfo(folder.file(u"data-new"_s)).isDir());
    // isDir follows links and would also be true for a link to a folder, so this second check is
    // needed.
    EXPECT_FALSE(QFileInfo(folder.file(u"data-new"_s)).isSymLink());
    EXPECT_EQ(folder.read(u"elsewhere/keep.txt"_s), QByteArray("keep"));

    folder.write(u"data-new/a.dat"_s, "half written");
    // A second object plays the next build. There is no .replacing note, so the half written a.dat
    // is a mere leftover: it is dropped, and data keeps its old file.
    FolderReplacement next(folder.file(u"data"_s), owned, disk);
    ASSERT_TRUE(next.prepare());
    EXPECT_TRUE(tree(u"data-new"_s).isEmpty());
    EXPECT_EQ(folder.read(u"data/a.dat"_s), QByteArray("old a"));
}

TEST(FileByFileSwap, replacesOnlyTheOwnedFiles_newOnesOverOldOnes_thenRemovesTheStale)
{
    const test::TestFolder folder;
    folder.write(u"data/a.dat"_s, "old a");
    folder.write(u"data/b.dat"_s, "old b");
    folder.write(u"data/jobmail.dat"_s, "friend@example.org");
    folder.write(u"data-new/a.dat"_s, "new a");
    folder.write(u"data-new/c.dat"_s, "new c");
    // a copy made for an exchange that the file system refused: it must not replace the original
    folder.write(u"data-new/jobmail.dat"_s, "stale copy");

    // jobmail.dat is staged but not on this list, so its staged copy goes away with the folder.
    // b.dat is on the list but not staged, so it is removed from data.
    FileByFileSwap swap(folder.file(u"data-new"_s), folder.file(u"data"_s),
                        {u"a.dat"_s, u"b.dat"_s, u"c.dat"_s});
    ASSERT_TRUE(swap.run()) << swap.problem().toStdString();
    // QDir sorts by name unless told otherwise, so the expected names stand in alphabetical order.
    EXPECT_EQ(QDir(folder.file(u"data"_s)).entryList(QDir::Files),
              (QStringList{u"a.dat"_s, u"c.dat"_s, u"jobmail.dat"_s}));
    EXPECT_EQ(folder.read(u"data/a.dat"_s), QByteArray("new a"));
    EXPECT_EQ(folder.read(u"data/jobmail.dat"_s), QByteArray("friend@example.org"));
    EXPECT_FALSE(pathExists(folder.file(u"data-new"_s)));
}

TEST_F(FolderReplacementTest, anInterruptedFileByFileSwap_isCompletedFromItsNote)
{
    // Stopped after c.dat was moved: a.dat is still staged and b.dat is stale.
    folder.write(u"data-new/.replacing"_s, "a.dat\nc.dat");
    folder.write(u"data-new/a.dat"_s, "new a");
    folder.write(u"data/c.dat"_s, "new c");
    folder.write(u"data-new/jobmail.dat"_s, "stale copy");

    // The note names a.dat and c.dat. c.dat is no longer staged and counts as moved, a.dat is
    // moved now, and b.dat, owned but not in the note, is removed. The staged jobmail.dat is not
    // owned and must not overwrite the user's file.
    ASSERT_TRUE(replacement.completeInterrupted()) << replacement.problem().toStdString();
    EXPECT_EQ(tree(u"data"_s), newContents);
    EXPECT_FALSE(pathExists(folder.file(u"data-new"_s)));
}

TEST_F(FolderReplacementTest, aStagingFolderWithoutANote_isNoReplacementToComplete)
{
    folder.write(u"data-new/a.dat"_s, "new a");
    // Having nothing to complete is a success. Without the note the staged a.dat may be
    // incomplete, so it must not reach data.
    ASSERT_TRUE(replacement.completeInterrupted());
    EXPECT_EQ(folder.read(u"data/a.dat"_s), QByteArray("old a"));
    EXPECT_EQ(folder.read(u"data/b.dat"_s), QByteArray("old b"));
}

TEST_F(FolderReplacementTest, theNextBuildCompletesAnInterruptedSwapBeforeItClearsTheStaging)
{
    folder.write(u"data-new/.replacing"_s, "a.dat\nc.dat");
    folder.write(u"data-new/a.dat"_s, "new a");
    folder.write(u"data-new/c.dat"_s, "new c");
    // The order inside prepare matters: clearing the staging folder first would destroy the only
    // copies of the new a.dat and c.dat.
    ASSERT_TRUE(replacement.prepare());
    EXPECT_EQ(tree(u"data"_s), newContents);
    EXPECT_TRUE(tree(u"data-new"_s).isEmpty());

    // A failed build keeps a begun swap for the next start.
    folder.write(u"data-new/.replacing"_s, "a.dat");
    replacement.discard();
    EXPECT_TRUE(QFile::exists(folder.file(u"data-new/.replacing"_s)));
}

} // namespace
} // namespace scentry
