/*
 * Runs the commands that create, rename, move and delete bookmarks and folders on a real temporary
 * folder, and compares the disk before and after. The commands answer in two ways: a name that
 * will not do comes back as a refused answer with a text to show, while a clash or a missing
 * source is thrown as a Failure with a number. In both cases the disk must stay as it was. A
 * bookmark is addressed by folder, name and icon, which together make its path, so two bookmarks
 * clash just when all three agree.
 */
#include "core/Failure.h"
#include "core/FileSystem.h"
#include "personal/HotDogFile.h"
#include "personal/HotDogNames.h"
#include "personal/HotDogOperations.h"
#include "support/FolderSnapshot.h"
#include "support/RefusingFileSystem.h"
#include "support/TestFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace scentry {
namespace {

using Outcome = NameAnswer::Outcome;

class HotDogOperationsTest : public testing::Test
{
protected:
    HotDogOperationsTest()
    {
        // Dice with icon 7 stands in both Jobs and Boards, so moving it from one to the other has
        // a clash ready.
        bookmark(u"Jobs"_s, u"Dice"_s, 7, u"http://www.dice.com/"_s);
        bookmark(u"Jobs"_s, u"Monster"_s, 13, u"http://www.monster.com/"_s);
        bookmark(u"Boards"_s, u"Dice"_s, 7, u"http://other.dice/"_s);
        QDir().mkpath(root() + u"/Empty"_s);
    }

    QString root() const { return folder.file(u"bookmark"_s); }
    HotDogOperations operations() const { return HotDogOperations(HotDogStore(root(), files)); }
    // The name serves twice, as the stem of the file name and as the name stored inside. Folder
    // Jobs, name Dice and icon 7 give Jobs/Dice.07.
    void bookmark(const QString& in, const QString& name, qint16 image, const QString& url) const
    {
        QDir().mkpath(root() + u'/' + in);
        writehotspot(FileSystem{}, root(), in + u'/' + name, {image, name, url, u"comment"_s});
    }
    // Hidden entries are included, so a leftover would show. The order is case-sensitive, capitals
    // first: Monster.13 comes before dice com.07.
    QStringList listing(const QString& relative = {}) const
    {
        return QDir(root() + u'/' + relative)
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }
    // Takes in the folder around the bookmark root as well, so that a command reaching outside the
    // store is noticed too.
    QMap<QString, QByteArray> disk() const { return test::folderSnapshot(folder.path()); }

    // The number of the failure a command throws; 0 when it throws none.
    template <typename Command> static qint32 failureOf(Command&& command)
    {
        try {
            command();
        } catch (const Failure& failure) {
            return failure.number();
        }
        return 0;
    }

    test::TestFolder folder;
    FileSystem files;
};

TEST_F(HotDogOperationsTest, createFolder_makesItUnderTheTypedName_andLeavesAnExistingOneAlone)
{
    const NameAnswer made = operations().createFolder(u" Job Fairs "_s);
    EXPECT_EQ(made.outcome, Outcome::Done);
    // The answer repeats the text as typed, outer blanks included, although the folder on disk is
    // made without them.
    EXPECT_EQ(made.text, u" Job Fairs "_s);
    EXPECT_THAT(listing(), ElementsAre(u"Boards"_s, u"Empty"_s, u"Job Fairs"_s, u"Jobs"_s));

    const auto before = disk();
    EXPECT_EQ(operations().createFolder(u"Jobs"_s).outcome, Outcome::Unchanged);
    EXPECT_EQ(disk(), before);
}

TEST_F(HotDogOperationsTest, refusedFolderNamesLeaveTheDiskUntouched)
{
    const auto before = disk();
    // A rename is held to the same naming rules as a creation. The refusal is an answer and not a
    // thrown failure, so an exception here would fail the test.
    for (const QString& typed : {u"."_s, u".."_s, u"   "_s, u"../Outside"_s, u"a/b"_s,
                                 u"..\\Outside"_s, u"tab\there"_s, u"/tmp"_s}) {
        const NameAnswer created = operations().createFolder(typed);
        EXPECT_EQ(created.outcome, Outcome::Refused) << typed.toStdString();
        EXPECT_FALSE(created.text.isEmpty());
        EXPECT_EQ(operations().renameFolder(u"Jobs"_s, typed).outcome, Outcome::Refused);
    }
    EXPECT_EQ(disk(), before);
}

TEST_F(HotDogOperationsTest, renameFolder_neverReplacesAnotherFolder_fullOrEmpty)
{
    const auto before = disk();
    // A plain directory rename on POSIX systems silently replaces an empty target, so the empty
    // folder has to be refused as firmly as the full one.
    EXPECT_EQ(failureOf([this] { operations().renameFolder(u"Jobs"_s, u"Boards"_s); }), 58);
    EXPECT_EQ(failureOf([this] { operations().renameFolder(u"Jobs"_s, u"Empty"_s); }), 58);
    EXPECT_EQ(failureOf([this] { operations().renameFolder(u"Gone"_s, u"New"_s); }), 53);
    EXPECT_EQ(disk(), before);

    const NameAnswer renamed = operations().renameFolder(u"Jobs"_s, u"  My Jobs  "_s);
    EXPECT_EQ(renamed.outcome, Outcome::Done);
    EXPECT_EQ(renamed.text, u"  My Jobs  "_s);
    EXPECT_THAT(listing(u"My Jobs"_s), ElementsAre(u"Dice.07"_s, u"Monster.13"_s));
}

TEST_F(HotDogOperationsTest, renameBookmark_keepsItsIcon_cleansTheName_andShowsWhatTheFileHolds)
{
    const QString dicePath = root() + u"/Jobs/Dice.07"_s;
    const QDateTime visited(QDate(2026, 2, 3), QTime(4, 5, 6));
    // The file time is set to a fixed moment, so that a rename which rewrites the file without
    // restoring the time would show. setFileTime needs the file open.
    QFile dice(dicePath);
    ASSERT_TRUE(dice.open(QIODevice::ReadWrite));
    ASSERT_TRUE(dice.setFileTime(visited, QFileDevice::FileModificationTime));
    dice.close();
    HotDogRecord stored = readHotDog(dicePath);

    NameAnswer renamed = operations().renameBookmark(u"Jobs"_s, u"Dice"_s, 7, u"  Dice Jobs  "_s);
    EXPECT_EQ(renamed.outcome, Outcome::Done);
    EXPECT_EQ(renamed.text, u"  Dice Jobs  "_s);
    // The name inside follows; the rest, and the time of the last visit, stay.
    stored.sitenam = u"Dice Jobs"_s;
    const QString renamedPath = root() + u"/Jobs/Dice Jobs.07"_s;
    EXPECT_EQ(folder.read(u"bookmark/Jobs/Dice Jobs.07"_s), encodeHotDogRecord(stored));
    EXPECT_EQ(QFileInfo(renamedPath).lastModified(), visited);

    // A full stop would split the name from the icon number: cleaned, and the node says so.
    renamed = operations().renameBookmark(u"Jobs"_s, u"Dice Jobs"_s, 7, u"dice.com"_s);
    EXPECT_EQ(renamed.text, u"dice com"_s);
    EXPECT_THAT(listing(u"Jobs"_s), ElementsAre(u"Monster.13"_s, u"dice com.07"_s));
    EXPECT_EQ(readHotDog(root() + u"/Jobs/dice com.07"_s).sitenam, u"dice.com"_s);

    // Beyond Windows-1252 the name is kept in UTF-8.
    renamed = operations().renameBookmark(u"Jobs"_s, u"dice com"_s, 7, u"Работа"_s);
    EXPECT_EQ(renamed.outcome, Outcome::Done);
    EXPECT_EQ(readHotDog(root() + u"/Jobs/Работа.07"_s).sitenam, u"Работа"_s);

    const auto before = disk();
    // Cleaning turns the full stop and the slash into blanks, and trimming then leaves nothing to
    // name a file with.
    EXPECT_EQ(operations().renameBookmark(u"Jobs"_s, u"Работа"_s, 7, u" ./ "_s).outcome,
              Outcome::Refused);
    // A name its field cannot hold is refused with a word, not cut.
    for (const QString& tooLong : {QString(101, u'n'), QString(51, u'ж')}) {
        // The name field holds 100 bytes: 101 letters n overrun it by one, and 51 letters ж take
        // 102 bytes in UTF-8.
        renamed = operations().renameBookmark(u"Jobs"_s, u"Работа"_s, 7, tooLong);
        EXPECT_EQ(renamed.outcome, Outcome::Refused);
        EXPECT_EQ(renamed.text, BookmarkNameLengthRefusal);
    }
    EXPECT_EQ(disk(), before);
}

TEST_F(HotDogOperationsTest, renameBookmark_ontoAnotherOfTheSameIcon_changesNeither)
{
    bookmark(u"Jobs"_s, u"Indeed"_s, 7, u"http://indeed/"_s);
    const auto before = disk();
    EXPECT_EQ(
        failureOf([this] { operations().renameBookmark(u"Jobs"_s, u"Dice"_s, 7, u"Indeed"_s); }),
        58);
    EXPECT_EQ(disk(), before);
    // Another icon is another file.
    EXPECT_EQ(operations().renameBookmark(u"Jobs"_s, u"Monster"_s, 13, u"Indeed"_s).outcome,
              Outcome::Done);
    EXPECT_TRUE(QFile::exists(root() + u"/Jobs/Indeed.13"_s));
}

TEST_F(HotDogOperationsTest, moveBookmark_keepsTheFileName_andNeverReplacesOne)
{
    const QByteArray monster = folder.read(u"bookmark/Jobs/Monster.13"_s);
    operations().moveBookmark(u"Jobs"_s, u"Monster"_s, 13, u"Boards"_s);
    EXPECT_EQ(folder.read(u"bookmark/Boards/Monster.13"_s), monster);
    EXPECT_THAT(listing(u"Jobs"_s), ElementsAre(u"Dice.07"_s));

    const auto before = disk();
    EXPECT_EQ(
        failureOf([this] { operations().moveBookmark(u"Jobs"_s, u"Dice"_s, 7, u"Boards"_s); }), 58);
    // As a target, .. would put the file beside the bookmark root; the test asks for a failure
    // without fixing its number.
    EXPECT_NE(failureOf([this] { operations().moveBookmark(u"Jobs"_s, u"Dice"_s, 7, u".."_s); }),
              0);
    EXPECT_EQ(disk(), before);
}

TEST_F(HotDogOperationsTest, changeIcon_renamesToTheNewNumber_andNeverReplacesOne)
{
    const QByteArray dice = folder.read(u"bookmark/Jobs/Dice.07"_s);
    operations().changeIcon(u"Jobs"_s, u"Dice"_s, 7, 20);
    EXPECT_THAT(listing(u"Jobs"_s), ElementsAre(u"Dice.20"_s, u"Monster.13"_s));
    // The bytes are the same as before, so the image number inside the file still says 7. After a
    // change of icon the file name is what tells the icon.
    EXPECT_EQ(folder.read(u"bookmark/Jobs/Dice.20"_s), dice);

    bookmark(u"Jobs"_s, u"Monster"_s, 5, u"http://five/"_s);
    const auto before = disk();
    EXPECT_EQ(failureOf([this] { operations().changeIcon(u"Jobs"_s, u"Monster"_s, 13, 5); }), 58);
    EXPECT_EQ(disk(), before);
}

TEST_F(HotDogOperationsTest, deletes_aBookmark_anEmptyFolder_andAFolderWithItsContents)
{
    operations().deleteBookmark(u"Jobs"_s, u"Monster"_s, 13);
    EXPECT_THAT(listing(u"Jobs"_s), ElementsAre(u"Dice.07"_s));
    EXPECT_EQ(failureOf([this] { operations().deleteBookmark(u"Jobs"_s, u"Monster"_s, 13); }), 53);

    // A folder holding something the tree does not show is not empty, and the tree says why.
    folder.write(u"bookmark/Boards/Sub/old.07"_s, "x");
    EXPECT_EQ(failureOf([this] { operations().deleteEmptyFolder(u"Boards"_s); }), 75);
    EXPECT_EQ(operations().folderDeletionRefusal(u"Boards"_s),
              u"The folder \"Boards\" also holds what Hot Dogs do not show: Sub. Nothing was "
              u"deleted; move or remove these with your file manager first."_s);
    // An empty text means that nothing stands in the way.
    EXPECT_EQ(operations().folderDeletionRefusal(u"Jobs"_s), QString());
    for (const QString& unseen :
         {u"2024"_s, u"Jobs.7"_s, u".notes"_s, u"a/b.07"_s, u"c/d.07"_s, u"e/f.07"_s})
        folder.write(u"bookmark/Jobs/"_s + unseen, "x");
    // Six entries are in the way; five are named and the last is counted. Jobs.7 is among them
    // because its icon number has a single digit.
    EXPECT_EQ(operations().folderDeletionRefusal(u"Jobs"_s),
              u"The folder \"Jobs\" also holds what Hot Dogs do not show: .notes, 2024, Jobs.7, "
              u"a, c and 1 more. Nothing was deleted; move or remove these with your file "
              u"manager first."_s);
    operations().deleteEmptyFolder(u"Empty"_s);
    // Boards still holds Sub, yet deleteFolder takes it whole: the refusal text binds nobody who
    // does not ask for it first.
    operations().deleteFolder(u"Boards"_s);
    EXPECT_THAT(listing(), ElementsAre(u"Jobs"_s));
}

TEST_F(HotDogOperationsTest, namesFromTheTreeNeverLeadOutOfTheStore)
{
    folder.write(u"keep.txt"_s, "program folder");
    const auto before = disk();
    // An empty name would mean the root itself, and ../bookmark leads back to it by a detour;
    // deleting either would take the whole store.
    for (const QString& name : {u".."_s, u"."_s, u""_s, u"../bookmark"_s}) {
        EXPECT_NE(failureOf([&] { operations().deleteFolder(name); }), 0);
        EXPECT_NE(failureOf([&] { operations().deleteEmptyFolder(name); }), 0);
        EXPECT_NE(failureOf([&] { operations().deleteBookmark(name, u"Dice"_s, 7); }), 0);
    }
    EXPECT_EQ(disk(), before);
}

TEST_F(HotDogOperationsTest, clearAll_removesTheRootWithEverything)
{
    operations().clearAll();
    // This check has to come before load, which makes a missing root again.
    EXPECT_FALSE(QFileInfo::exists(root()));
    EXPECT_TRUE(HotDogStore(root(), files).load().empty());
    EXPECT_THAT(listing(), IsEmpty());
}

TEST_F(HotDogOperationsTest, clearAll_thatCannotRemoveAReadOnlyFolder_failsAndKeepsIt)
{
    // A read-only folder refuses the removal of what it holds.
    const test::RefusingFileSystem refusing(test::RefusingFileSystem::Step::RemoveFile,
                                            root() + u"/Jobs"_s);
    const HotDogOperations refused(HotDogStore(root(), refusing));
    EXPECT_EQ(failureOf([&refused] { refused.clearAll(); }), 75);
    // At least one refusal shows that the blocked removal in Jobs was really tried, and that the
    // failure did not come before it.
    EXPECT_GE(refusing.refusals(), 1);
    EXPECT_TRUE(QFile::exists(root() + u"/Jobs/Dice.07"_s));
}

TEST(HotDogQuestions, theDeleteAndClearQuestionsAreWordedExactly)
{
    const Confirmation question =
        folderDeletionQuestion(u"Jobs"_s, {u"Dice"_s, u"Monster"_s, u"Indeed"_s});
    EXPECT_EQ(question.title, u"Warning Deleting all files under Jobs"_s);
    EXPECT_EQ(question.text, u"You are about to delete the folder ( Jobs ) containing: \n"
                             u"Dice\nMonster\nIndeed\n\nDo you wish to continue?"_s);
    QStringList many;
    for (int i = 1; i <= 269; ++i)
        many.append(u"Site %1"_s.arg(i));
    // Of 269 names the first 20 are listed and the rest are counted: 269 - 20 = 249.
    const QString listed = folderDeletionQuestion(u"Jobs"_s, many).text;
    EXPECT_TRUE(listed.contains(u"Site 20\nand 249 more\n\nDo you wish to continue?"_s));
    EXPECT_FALSE(listed.contains(u"Site 21"_s));
    // These lines are parted by carriage returns, unlike the line feeds of the folder question.
    EXPECT_EQ(clearAllQuestion(),
              u"Are you sure you want to delete\rall of your bookmarks\rin Hot Dogs?"_s);
}

} // namespace
} // namespace scentry
