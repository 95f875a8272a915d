/*
 * Checks how folder trees are emptied and removed, how a file is replaced as a whole, and how the
 * program's paths are built. The disk tests set up a small tree in a TestFolder, make their calls
 * and then look at what is left. Links get the closest attention: the link may go, but the folder
 * it points to must keep its contents.
 */
#include "core/AppPaths.h"
#include "core/FileHelpers.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

TEST(KillTempDir, emptiesTheWholeTree_butLeavesTheFolderItself)
{
    const test::TestFolder folder;
    folder.write(u"tmp/j1.cnv"_s, "a");
    folder.write(u"tmp/.hidden"_s, "b");
    folder.write(u"tmp/sub/deeper/j2.cnv"_s, "c");
    // A folder with no file in it is easy to miss for a cleanup that only looks for files, so it
    // is set up on its own.
    QDir().mkpath(folder.file(u"tmp/empty"_s));

    KillTempDir(folder.file(u"tmp/"_s));

    EXPECT_TRUE(QDir(folder.file(u"tmp"_s)).exists());
    // Hidden belongs in the filter because QDir otherwise leaves dot files out of the listing, and
    // a surviving .hidden would go unnoticed.
    EXPECT_TRUE(QDir(folder.file(u"tmp"_s))
                    .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                    .isEmpty());
}

TEST(KillTempDir, removesLinksWithoutFollowingThem)
{
    const test::TestFolder folder;
    folder.write(u"keep/precious.txt"_s, "user data");
    QDir().mkpath(folder.file(u"tmp"_s));
    ASSERT_TRUE(QFile::link(folder.file(u"keep"_s), folder.file(u"tmp/link"_s)));

    KillTempDir(folder.file(u"tmp/"_s));

    // QFileInfo::exists follows links, so false shows that the link is gone only together with the
    // next check, which proves that its target is still there.
    EXPECT_FALSE(QFileInfo::exists(folder.file(u"tmp/link"_s)));
    EXPECT_EQ(folder.read(u"keep/precious.txt"_s), QByteArray("user data"));
}

TEST(KillTempDir, aLinkGivenAsTheFolder_isRemovedAsALink)
{
    const test::TestFolder folder;
    folder.write(u"keep/precious.txt"_s, "user data");
    folder.write(u"keep/sub/more.txt"_s, "more");
    ASSERT_TRUE(QFile::link(folder.file(u"keep"_s), folder.file(u"link"_s)));

    // With a closing slash the system resolves the link to the folder behind it, so a removal that
    // used this path as given would reach into keep.
    KillTempDir(folder.file(u"link/"_s));

    EXPECT_FALSE(pathExists(folder.file(u"link"_s)));
    EXPECT_EQ(folder.read(u"keep/precious.txt"_s), QByteArray("user data"));
    EXPECT_EQ(folder.read(u"keep/sub/more.txt"_s), QByteArray("more"));
}

TEST(KillTempDir, aMissingFolderIsNoFailure)
{
    const test::TestFolder folder;
    EXPECT_NO_THROW(KillTempDir(folder.file(u"nothing/"_s)));
}

TEST(RemoveFolderTree, removesTheFolderAndAllBelow_aLinkAsALink_andAMissingOneIsGone)
{
    const test::TestFolder folder;
    folder.write(u"tmp/sub/deeper/j2.cnv"_s, "c");
    folder.write(u"keep/precious.txt"_s, "user data");
    ASSERT_TRUE(QFile::link(folder.file(u"keep"_s), folder.file(u"tmp/link"_s)));
    // One link lies inside the tree and the other is itself the argument, which covers both ways
    // of reaching keep.
    ASSERT_TRUE(QFile::link(folder.file(u"keep"_s), folder.file(u"link"_s)));

    EXPECT_TRUE(removeFolderTree(folder.file(u"tmp"_s)));
    EXPECT_TRUE(removeFolderTree(folder.file(u"link"_s)));
    // A folder that was never there counts as success, since the wanted state already holds.
    EXPECT_TRUE(removeFolderTree(folder.file(u"nothing"_s)));

    EXPECT_FALSE(pathExists(folder.file(u"tmp"_s)));
    EXPECT_FALSE(pathExists(folder.file(u"link"_s)));
    EXPECT_EQ(folder.read(u"keep/precious.txt"_s), QByteArray("user data"));
}

TEST(WriteFileAtomically, replacesTheWholeFile_orLeavesTheOldOne)
{
    const test::TestFolder folder;
    // The old text is longer than the five new bytes, so writing over it without cutting the file
    // would leave a tail behind.
    const QString path = folder.write(u"update.txt"_s, "old contents that are longer");
    ASSERT_TRUE(writeFileAtomically(path, "new\r\n"));
    EXPECT_EQ(folder.read(u"update.txt"_s), QByteArray("new\r\n"));

    // The parent folder does not exist, which makes the write fail; the caller learns it from the
    // result, not from an exception.
    EXPECT_FALSE(writeFileAtomically(folder.file(u"missing/update.txt"_s), "x"));
    EXPECT_EQ(folder.read(u"update.txt"_s), QByteArray("new\r\n"));
}

TEST(AppPaths, everyPathIsTheProgramFolderAndAFixedTail)
{
    // The folder is given with a closing slash but appFolder is expected without one, so the
    // joined paths hold a single slash.
    const AppPaths paths(u"/opt/scentry/"_s);
    EXPECT_EQ(paths.appFolder(), u"/opt/scentry"_s);
    EXPECT_EQ(paths.dataFile(u"jobcat.dat"), u"/opt/scentry/data/jobcat.dat"_s);
    EXPECT_EQ(paths.searchCountFile(), u"/opt/scentry/data/srchcnt.dat"_s);
    EXPECT_EQ(paths.updateStampFile(), u"/opt/scentry/update.txt"_s);
    EXPECT_EQ(paths.errorLogFile(), u"/opt/scentry/scerror.txt"_s);
    EXPECT_EQ(paths.firstRunArchive(), u"/opt/scentry/mfcvmd.dll"_s);
    EXPECT_EQ(paths.upgradeProgram(), u"/opt/scentry/upgrade"_s);
    EXPECT_EQ(paths.upgradeStatement(), u"/opt/scentry/upgrade.zip.statement"_s);
    EXPECT_EQ(paths.firstBookmarkFolder(), u"/opt/scentry/bookmark/My Job Search"_s);
    EXPECT_EQ(paths.unpackFolder(), u"/opt/scentry/graphic/~"_s);
    EXPECT_EQ(paths.gifAddress(u"button0.gif"), u"file:///opt/scentry/graphic/gifs/button0.gif"_s);
    EXPECT_EQ(shortPath(u"/opt/Long Folder Name"_s), u"/opt/Long Folder Name"_s);
}

} // namespace
} // namespace scentry
