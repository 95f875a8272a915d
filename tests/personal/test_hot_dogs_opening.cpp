/*
 * Opens stored bookmarks through a recording shell and a settable clock, then reads back what the
 * shell was handed and which history files came into being. A test writes a bookmark file and
 * gives its path to a fresh opener, which passes the trimmed address to the shell and reports a
 * visit through a callback. The writer behind that callback files the visit under a folder named
 * for the clock's day. Shell, settings and history are shared by the openers of one test, so a
 * loop over cases must clear the shell's list between rounds.
 */
#include "core/AppState.h"
#include "core/FileSystem.h"
#include "personal/HistoryWriter.h"
#include "personal/HotDogFile.h"
#include "personal/HotDogOpener.h"
#include "support/FixedClock.h"
#include "support/FolderSnapshot.h"
#include "support/RecordingShell.h"
#include "support/TestFolder.h"

#include <QDir>

#include <gmock/gmock.h>

#include <functional>

using namespace Qt::StringLiterals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace scentry {
namespace {

class HotDogOpeningTest : public testing::Test
{
protected:
    HotDogOpeningTest()
    {
        QDir().mkpath(folder.file(u"bookmark/Jobs"_s));
        // Made by the start-up.
        QDir().mkpath(history());
    }

    // A bookmark file whose stored name differs from its file name, as the stored name keeps
    // what the cleaning took away.
    QString bookmark(const QString& url, const QString& comment = u"Tech jobs"_s) const
    {
        writehotspot(FileSystem{}, folder.file(u"bookmark/Jobs"_s), u"Dice com"_s,
                     {7, u"Dice.com"_s, url, comment});
        // Icon 7 is written with two digits, hence .07. Repeated calls land on this same path, so
        // within a test each new address replaces the one before.
        return folder.file(u"bookmark/Jobs/Dice com.07"_s);
    }
    QStringList historyFiles() const { return test::folderSnapshot(history()).keys(); }
    QString history() const { return folder.file(u"history"_s); }
    HotDogOpener opener()
    {
        // The bound callback keeps a pointer to the fixture's writer, so an opener must not
        // outlive the fixture.
        return HotDogOpener(state, shell, std::bind_front(&HistoryWriter::addVisit, &writer));
    }

    // The order of these members matters: state is built from the folder's path, and the writer
    // from the paths in state and from the clock, so each must be declared after what it reads.
    test::TestFolder folder;
    AppState state = [this] {
        AppState inFolder;
        inFolder.appFolder = folder.path();
        return inFolder;
    }();
    test::FixedClock clock{QDateTime(QDate(2026, 3, 5), QTime(10, 0))};
    test::RecordingShell shell;
    HistoryWriter writer{state.paths(), clock};
};

TEST_F(HotDogOpeningTest, opening_reachesTheShell_andWritesOneHistoryFilePerNameAndDay)
{
    const QString path = bookmark(u"  http://www.dice.com/  "_s);
    opener().getkennel(path);
    clock.set(QDateTime(QDate(2026, 3, 5), QTime(17, 0)));
    opener().getkennel(path);

    EXPECT_EQ(shell.opened, QStringList(2, u"http://www.dice.com/"_s));
    // The day folder is month, day and two-digit year, so 5 March 2026 gives 030526. The file
    // takes the cleaned name from the disk, while the record inside keeps the stored Dice.com.
    EXPECT_THAT(historyFiles(), ElementsAre(u"030526/"_s, u"030526/Dice com.jbh"_s));
    const HistoryRecord visit =
        decodeHistoryRecord(test::folderSnapshot(history()).value(u"030526/Dice com.jbh"_s));
    EXPECT_EQ(visit, (HistoryRecord{u"Dice.com"_s, u"http://www.dice.com/"_s, u"Tech jobs"_s}));

    clock.set(QDateTime(QDate(2026, 3, 6), QTime(9, 0)));
    opener().getkennel(path);
    // A new day adds one folder and one file: 2 entries become 4.
    EXPECT_EQ(historyFiles().size(), 4);
}

TEST_F(HotDogOpeningTest, aMailTakesTheAddressWithoutBlanks_andNothingOpens)
{
    EXPECT_EQ(HotDogOpener::mailAddress(bookmark(u" http://www.dice .com/jobs search/ "_s)),
              u"http://www.dice.com/jobssearch/"_s);
    EXPECT_TRUE(HotDogOpener::mailAddress(folder.file(u"bookmark/Jobs/Gone.07"_s)).isEmpty());
    EXPECT_THAT(shell.opened, IsEmpty());
    EXPECT_THAT(historyFiles(), IsEmpty());
}

TEST_F(HotDogOpeningTest, anAddressTheShellRefusesAtOnce_isNoVisit)
{
    // The address still reaches the shell once, so the visit has to be written after the shell has
    // answered and not before.
    shell.result = 2;
    opener().getkennel(bookmark(u"http://www.dice.com/"_s));
    EXPECT_EQ(shell.opened.size(), 1);
    EXPECT_THAT(historyFiles(), IsEmpty());
}

TEST_F(HotDogOpeningTest, anEmptyAddressOrAMissingFile_opensNothing)
{
    opener().getkennel(bookmark(u"   "_s));
    opener().getkennel(folder.file(u"bookmark/Jobs/Gone.07"_s));
    EXPECT_THAT(shell.opened, IsEmpty());
    EXPECT_THAT(historyFiles(), IsEmpty());
}

TEST_F(HotDogOpeningTest, onlyTheDirectorysKindsOfAddressOpen_theRestIsRefused)
{
    using Outcome = HotDogOpener::Outcome;
    const struct
    {
        QString url;
        Outcome outcome;
    } cases[] = {
        {u"file:///home/me/run-me.desktop"_s, Outcome::Refused},
        {u"data:text/html,<script>alert(1)</script>"_s, Outcome::Refused},
        {u"/usr/bin/xterm"_s, Outcome::Refused},
        {u"javascript:alert(1)"_s, Outcome::Refused},
        {u"smb://server/share"_s, Outcome::Refused},
        {u"http://www.dice.com/"_s, Outcome::Opened},
        {u"https://secure.example/"_s, Outcome::Opened},
        {u"ftp://files.example/"_s, Outcome::Opened},
        {u"mailto:jobs@example.com"_s, Outcome::Opened},
    };
    for (const auto& c : cases) {
        shell.opened.clear();
        EXPECT_EQ(opener().getkennel(bookmark(c.url)), c.outcome) << c.url.toStdString();
        const QStringList expected =
            c.outcome == Outcome::Opened ? QStringList{c.url} : QStringList{};
        EXPECT_EQ(shell.opened, expected) << c.url.toStdString();
    }
    // Only opened addresses are visits: the day's file for the name is the first opened one's.
    EXPECT_THAT(historyFiles(), ElementsAre(u"030526/"_s, u"030526/Dice com.jbh"_s));
    // Four of the cases open under the same name and day, and the first of them stays in the file:
    // later visits do not overwrite it.
    EXPECT_EQ(
        decodeHistoryRecord(test::folderSnapshot(history()).value(u"030526/Dice com.jbh"_s)).url,
        u"http://www.dice.com/"_s);
}

struct CompanionCase
{
    QString url;
    bool shellOpens;
};

TEST_F(HotDogOpeningTest, withTheCompanionBrowser_theShellGetsOnlyWhatIsNeitherWebNorFtp)
{
    const CompanionCase cases[] = {{u"http://www.dice.com/"_s, false},
                                   {u"HTTP://WWW.DICE.COM/"_s, false},
                                   {u"ftp://files.example/"_s, false},
                                   {u"https://secure.example/"_s, true},
                                   {u"mailto:jobs@example.com"_s, true}};
    for (const CompanionCase& c : cases) {
        state.settings.roamlyuse = true;
        shell.opened.clear();
        opener().getkennel(bookmark(c.url));
        // For http and ftp addresses nothing reaches the shell, whatever the case of the scheme;
        // https counts as neither here and still goes to it.
        EXPECT_EQ(shell.opened.size(), c.shellOpens ? 1 : 0) << c.url.toStdString();
        EXPECT_TRUE(state.settings.roamlyuse);
    }
    // The visits are recorded either way.
    EXPECT_THAT(historyFiles(), ElementsAre(u"030526/"_s, u"030526/Dice com.jbh"_s));
}

} // namespace
} // namespace scentry
