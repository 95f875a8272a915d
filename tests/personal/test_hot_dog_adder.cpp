/*
 * Plays through adding a bookmark to a folder of the store, with scripted answers in place of
 * dialogues and a real folder on disk. The adder checks the folder's name, cleans the bookmark's
 * name into a file stem and, on the menu route, asks when that file already exists; each answer
 * may lead to another question. The new-folder route asks for the folder and then replaces without
 * asking. Tests compare the outcome with the prompts recorded and with a snapshot of the disk, so
 * an unwanted write shows as well as a missing one.
 */
#include "core/Failure.h"
#include "core/FileSystem.h"
#include "personal/HotDogAdder.h"
#include "support/FolderSnapshot.h"
#include "support/RefusingFileSystem.h"
#include "support/ScriptedPrompts.h"
#include "support/TestFolder.h"

#include <QDir>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

using Asked = test::ScriptedPrompts::Asked;
using Outcome = Addition::Outcome;

// This and the stored record share number and name and so the file Dice.07. Their addresses and
// descriptions differ, which shows whose content is on disk.
const HotDogRecord Dice{7, u"Dice"_s, u"http://www.dice.com/"_s, u"Technology jobs"_s};
const HotDogRecord StoredDice{7, u"Dice"_s, u"http://old.dice.com/"_s, u"kept"_s};

// Starts each test with one folder, Jobs, holding the stored Dice. The records are planted with a
// plain file system, so a test that refuses a step does not hinder its own preparation.
class HotDogAdderTest : public testing::Test
{
protected:
    HotDogAdderTest()
    {
        QDir().mkpath(root() + u"/Jobs"_s);
        writehotspot(FileSystem{}, root(), u"Jobs/Dice"_s, StoredDice);
    }

    QString root() const { return folder.file(u"bookmark"_s); }
    // Each call builds a new adder, so between two calls only the disk and the prompts carry
    // anything over.
    HotDogAdder adder() { return HotDogAdder(HotDogStore(root(), files), prompts); }
    HotDogRecord stored(const QString& relative) const
    {
        return readHotDog(root() + u'/' + relative);
    }
    // Takes in whatever lies below the root, so a forgotten temporary file would show up in a
    // comparison.
    QMap<QString, QByteArray> disk() const { return test::folderSnapshot(root()); }

    test::TestFolder folder;
    test::ScriptedPrompts prompts;
    FileSystem files;
};

TEST_F(HotDogAdderTest, aFolderOfTheMenu_getsTheBookmark_andIsMadeWhenItWentMissing)
{
    const HotDogRecord monster{13, u"Monster: Jobs?"_s, u"http://www.monster.com/"_s, {}};
    const Addition addition = adder().addToFolder(monster, u"Gone"_s);
    EXPECT_EQ(addition.outcome, Outcome::Added);
    EXPECT_EQ(addition.stem, u"Monster  Jobs"_s);
    EXPECT_EQ(addition.folder, u"Gone"_s);
    // Only the file name is cleaned; the record inside keeps the colon and the question mark. The
    // number 13 becomes the file's ending.
    EXPECT_EQ(disk().value(u"Gone/Monster  Jobs.13"_s), encodeHotDogRecord(monster));
    EXPECT_TRUE(prompts.asked.isEmpty());
}

TEST_F(HotDogAdderTest, theDuplicateDialogueShowsBothAddresses_andCancelKeepsTheStoredOne)
{
    const QMap<QString, QByteArray> before = disk();
    // No answer is scripted, so the input dialogue counts as cancelled.
    const Addition addition = adder().addToFolder(Dice, u"Jobs"_s);

    EXPECT_EQ(addition.outcome, Outcome::Cancelled);
    EXPECT_EQ(addition.stem, u"Dice"_s);
    ASSERT_EQ(prompts.asked.size(), 1);
    const Asked& asked = prompts.asked[0];
    EXPECT_EQ(asked.kind, Asked::Kind::Input);
    EXPECT_EQ(asked.title, u"Duplicate Name"_s);
    EXPECT_EQ(asked.defaultText, u"Dice"_s);
    EXPECT_EQ(asked.text, u"Dice Exist in Jobs\rhttp://old.dice.com/\rThe New URL: \r"
                          u"http://www.dice.com/\rOverWrite or Change Name"_s);
    EXPECT_EQ(disk(), before);
}

TEST_F(HotDogAdderTest, theSameNameOverwritesOnlyOnYes)
{
    struct Case
    {
        QString answer;
        bool overWrite;
        Outcome outcome;
        HotDogRecord stored;
    };
    const Case cases[] = {
        {u"Dice"_s, false, Outcome::Cancelled, StoredDice},
        {u"Dice"_s, true, Outcome::Overwritten, Dice},
        // The same file, however the name is typed.
        {u"  Dice?"_s, true, Outcome::Overwritten, Dice},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        // An earlier round may have overwritten the file, so each one puts the stored record back
        // and forgets the recorded prompts.
        writehotspot(FileSystem{}, root(), u"Jobs/Dice"_s, StoredDice);
        prompts.asked.clear();
        prompts.inputAnswers = {c.answer};
        prompts.questionAnswers = {c.overWrite};
        EXPECT_EQ(adder().addToFolder(Dice, u"Jobs"_s).outcome, c.outcome);
        // The name is asked for first and the overwriting confirmed second. A no ends the addition
        // and does not lead back to the name.
        ASSERT_EQ(prompts.asked.size(), 2);
        EXPECT_EQ(prompts.asked[1].kind, Asked::Kind::Question);
        EXPECT_EQ(prompts.asked[1].text, u"Over Write"_s);
        EXPECT_EQ(stored(u"Jobs/Dice.07"_s), c.stored);
    }
}

TEST_F(HotDogAdderTest, aChangedNameIsTheNewBookmarksName_andIsTestedAgain)
{
    writehotspot(FileSystem{}, root(), u"Jobs/Dice 2"_s,
                 {7, u"Dice 2"_s, u"http://two.dice/"_s, {}});
    // The first answer hits another existing file and brings the dialogue up again, now with that
    // file's address. The second is free.
    prompts.inputAnswers = {u"Dice 2"_s, u" Dice: new "_s};

    const Addition addition = adder().addToFolder(Dice, u"Jobs"_s);

    EXPECT_EQ(addition.outcome, Outcome::Added);
    EXPECT_EQ(addition.stem, u"Dice  new"_s);
    ASSERT_EQ(prompts.asked.size(), 2);
    EXPECT_TRUE(prompts.asked[1].text.startsWith(u"Dice 2 Exist in Jobs\rhttp://two.dice/\r"_s));
    // The new name is trimmed for the record but keeps its colon, while the file's stem has a
    // blank in its place.
    EXPECT_EQ(stored(u"Jobs/Dice  new.07"_s),
              (HotDogRecord{7, u"Dice: new"_s, Dice.search, Dice.descript}));
    EXPECT_EQ(stored(u"Jobs/Dice.07"_s), StoredDice);
}

TEST_F(HotDogAdderTest, createNewFolder_asksForItsName_andReplacesWithoutAsking)
{
    // Trimmed, this names the folder that already holds Dice. The stored record is replaced all
    // the same, with the folder's name as the only question and Added as the outcome.
    prompts.inputAnswers = {u" Jobs "_s};
    const Addition addition = adder().addToNewFolder(Dice, u"the default"_s);

    EXPECT_EQ(addition.outcome, Outcome::Added);
    EXPECT_EQ(addition.folder, u"Jobs"_s);
    ASSERT_EQ(prompts.asked.size(), 1);
    EXPECT_EQ(prompts.asked[0].text, u"Please input Directory Name to \rAdd Dice"_s);
    EXPECT_EQ(prompts.asked[0].title, u"Add to Hot Dogs"_s);
    EXPECT_EQ(prompts.asked[0].defaultText, u"the default"_s);
    EXPECT_EQ(stored(u"Jobs/Dice.07"_s), Dice);

    prompts.inputAnswers.clear();
    // Cancelling the folder's name gives Ended, where cancelling the duplicate dialogue gives
    // Cancelled.
    EXPECT_EQ(adder().addToNewFolder(Dice, {}).outcome, Outcome::Ended);
}

TEST_F(HotDogAdderTest, folderNamesThatLeadOutOfTheStoreAreRefused_andNothingIsMade)
{
    // The snapshot covers the whole test folder and not just the store, because "../outside" would
    // be made beside the store's root.
    const QMap<QString, QByteArray> before = test::folderSnapshot(folder.path());
    for (const QString& typed :
         {u"../outside"_s, u"a/b"_s, u".."_s, u"."_s, u"   "_s, u"back\\slash"_s, u"tab\there"_s}) {
        SCOPED_TRACE(typed.toStdString());
        prompts.inputAnswers = {typed};
        const Addition addition = adder().addToNewFolder(Dice, {});
        EXPECT_EQ(addition.outcome, Outcome::Refused);
        EXPECT_FALSE(addition.message.isEmpty());
        // The same names are refused when they come as a menu folder, so the check holds on both
        // routes.
        EXPECT_EQ(adder().addToFolder(Dice, typed).outcome, Outcome::Refused);
    }
    EXPECT_EQ(test::folderSnapshot(folder.path()), before);
}

TEST_F(HotDogAdderTest, aNameThatCleansToNothingIsRefused)
{
    const QMap<QString, QByteArray> before = disk();
    const HotDogRecord marks{7, u"***"_s, u"http://marks.example/"_s, {}};
    // Three asterisks turn into blanks and are trimmed away, which leaves no stem to name a file
    // with.
    EXPECT_EQ(adder().addToFolder(marks, u"Jobs"_s).outcome, Outcome::Refused);
    EXPECT_EQ(disk(), before);
}

TEST_F(HotDogAdderTest, aFolderThatCannotBeWrittenFails)
{
    using Step = test::RefusingFileSystem::Step;
    const HotDogRecord monster{13, u"Monster"_s, u"http://www.monster.com/"_s, {}};
    const QMap<QString, QByteArray> before = disk();
    // Fails the saving at one step after another, each round with a new refusing file system so
    // that its count starts at zero.
    for (const Step step : {Step::Write, Step::Flush, Step::Rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        const test::RefusingFileSystem refusing(step, root() + u"/Jobs"_s);
        const HotDogAdder refused(HotDogStore(root(), refusing), prompts);
        EXPECT_THROW(refused.addToFolder(monster, u"Jobs"_s), Failure);
        // One refusal shows that the step was really reached and not tried again after it failed.
        EXPECT_EQ(refusing.refusals(), 1);
        // Neither the bookmark nor its temporary file is left, and Dice is as it was.
        EXPECT_EQ(disk(), before);
    }
}

TEST_F(HotDogAdderTest, aFolderThatCannotBeMadeFails)
{
    const test::RefusingFileSystem refusing(test::RefusingFileSystem::Step::MakeFolder,
                                            root() + u"/Gone"_s);
    const HotDogRecord monster{13, u"Monster"_s, u"http://www.monster.com/"_s, {}};
    const QMap<QString, QByteArray> before = disk();
    EXPECT_THROW(
        HotDogAdder(HotDogStore(root(), refusing), prompts).addToFolder(monster, u"Gone"_s),
        Failure);
    // The failure must come from making the folder, not from some earlier check, and the store
    // must look as it did before.
    EXPECT_EQ(refusing.refusals(), 1);
    EXPECT_EQ(disk(), before);
}

} // namespace
} // namespace scentry
