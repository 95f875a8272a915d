/*
 * Checks how SiteLookup turns the key of a node into a stored address, hands it to the shell and
 * records the visit. The tests run against a fixture directory on disk, a shell that only notes
 * what it is asked to open, and a real history writer. A lookup is therefore judged by three
 * effects: the addresses in shell.opened, the files in the history folder and the "geturldata"
 * entries in the error log. The number in a key means an entry id or a detail position, depending
 * on the RecordSource passed with it.
 */
#include "core/AppState.h"
#include "directory/DetailFile.h"
#include "directory/DirectoryReaders.h"
#include "directory/RecordFile.h"
#include "directory/SiteLookup.h"
#include "personal/HistoryWriter.h"
#include "support/FixtureDirectory.h"
#include "support/RecordingShell.h"

#include <QDir>

#include <gmock/gmock.h>

#include <functional>

using namespace Qt::StringLiterals;
using testing::ElementsAre;

namespace scentry {
namespace {

// Entry ids of the fixture directory.
constexpr int Boards = 2;
constexpr int Dice = 3;
constexpr int MailThePack = 4;
constexpr int NotASite = 7;
constexpr int JobsOffered = 9;

class SiteLookupTest : public testing::Test
{
protected:
    SiteLookupTest()
    {
        test::buildFixtureDirectory(folder, clock);
        state.appFolder = folder.path();
    }

    // The lookup takes its number as text, as the tree keys supply it. For SiteTrees it is an
    // entry id, for ResultList a position in the detail file.
    void lookUp(qint64 number, RecordSource source = RecordSource::SiteTrees)
    {
        lookup.openSite(QString::number(number), source);
    }
    // Counts occurrences of the word in the whole log, so the result is the total since the test
    // began and not the failures of the last call.
    int loggedFailures() const
    {
        return static_cast<int>(folder.read(u"scerror.txt"_s).count("geturldata"));
    }
    // Sorted by name so that lists can be compared directly. A folder that does not exist yields
    // an empty list, which is how the tests see that no visit was recorded.
    QStringList historyFiles() const
    {
        return QDir(folder.file(u"history/121226"_s)).entryList(QDir::Files, QDir::Name);
    }

    // The order of these members matters, because they are constructed from top to bottom. The
    // log, the history writer and the lookup are built from the folder, clock, state and shell
    // above them, and they are destroyed before those.
    test::TestFolder folder;
    test::FixedClock clock;
    AppState state;
    ErrorLog log{folder.file(u"scerror.txt"_s), clock};
    test::RecordingShell shell;
    HistoryWriter history{AppPaths(folder.path()), clock};
    // std::cref makes the bound function refer to the history member instead of holding a copy.
    // The writer must therefore outlive the recorder, which the order of declaration ensures.
    SiteLookup::VisitRecorder recordVisit =
        std::bind_front(&HistoryWriter::addVisit, std::cref(history));
    SiteLookup lookup{state, log, shell, recordVisit};
};

TEST_F(SiteLookupTest, openingASiteHandsItsAddressToTheShellAndRecordsTheVisit)
{
    lookUp(Dice);
    EXPECT_EQ(shell.opened, QStringList{u"http://www.dice.com/"_s});
    // The history file is named after the site's title. Decoding it shows that title, address and
    // description all arrived with the visit.
    const HistoryRecord record = decodeHistoryRecord(folder.read(u"history/121226/Dice.jbh"_s));
    EXPECT_EQ(record, (HistoryRecord{u"Dice"_s, u"http://www.dice.com/"_s, u"Technology jobs."_s}));
    EXPECT_EQ(loggedFailures(), 0);
}

TEST_F(SiteLookupTest, aMailAddressGoesToTheMailProgramAndIsRecordedToo)
{
    lookUp(MailThePack);
    EXPECT_EQ(shell.opened, QStringList{u"mailto:jobs@example.org"_s});
    EXPECT_EQ(historyFiles(), QStringList{u"Mail the pack.jbh"_s});
}

TEST_F(SiteLookupTest, theResultListHandsADetailPositionInstead)
{
    // The index is read by entry id: its record 9 holds the position of entry 9 in the detail
    // file. The result list carries that position in its keys, so no index lookup is left to do.
    FixedRecordReader<IndexRecord> index(state.paths().dataFile(DataFileName::DetailIndex));
    lookUp(index.read(JobsOffered).position, RecordSource::ResultList);
    EXPECT_EQ(shell.opened, QStringList{u"news:misc.jobs.offered"_s});
}

TEST_F(SiteLookupTest, queriesReturnTheAddressOrTheDetailsInsteadOfOpening)
{
    // siteEntry returns the record to the caller and leaves the shell and the history alone, as
    // the two empty lists at the end confirm.
    const std::optional<SiteRecord> dice =
        lookup.siteEntry(QString::number(Dice), RecordSource::SiteTrees);
    ASSERT_TRUE(dice);
    EXPECT_EQ(dice->description, u"Technology jobs."_s);
    EXPECT_EQ(dice->address, u"http://www.dice.com/"_s);
    EXPECT_EQ(lookup.mailAddress(QString::number(MailThePack), RecordSource::SiteTrees),
              u"mailto:jobs@example.org"_s);
    EXPECT_TRUE(shell.opened.isEmpty());
    EXPECT_TRUE(historyFiles().isEmpty());
}

TEST_F(SiteLookupTest, failedLookupsLogOnceAndDoNothingElse)
{
    const struct
    {
        const char* label;
        int number;
    } cases[] = {{"zero", 0}, {"beyond the index", 9999}, {"a folder", Boards}};
    // Each case performs two lookups, one that opens and one that queries, and each must add
    // exactly one log entry. The expected total thus runs 1, 2 for the first case and reaches 6
    // after the third. The folder has a record but no address, so it fails for another reason than
    // the two bad numbers.
    int expected = 0;
    for (const auto& c : cases) {
        lookUp(c.number);
        EXPECT_EQ(loggedFailures(), ++expected) << c.label;
        EXPECT_FALSE(lookup.siteEntry(QString::number(c.number), RecordSource::SiteTrees))
            << c.label;
        EXPECT_EQ(loggedFailures(), ++expected) << c.label;
    }
    EXPECT_TRUE(shell.opened.isEmpty());
    EXPECT_TRUE(historyFiles().isEmpty());
}

TEST_F(SiteLookupTest, onlyTheDirectorysOwnSchemesAreOpened)
{
    lookUp(NotASite);
    EXPECT_TRUE(shell.opened.isEmpty());
    EXPECT_EQ(loggedFailures(), 1);
    EXPECT_TRUE(historyFiles().isEmpty());

    const struct
    {
        QString address;
        bool openable;
    } cases[] = {{u"http://x.example/"_s, true},     {u"HTTPS://x.example/"_s, true},
                 {u"ftp://x.example/"_s, true},      {u"mailto:a@b.example"_s, true},
                 {u"news:misc.jobs"_s, true},        {u"telnet://bbs.example"_s, true},
                 {u"gopher://g.example"_s, true},    {u"file:///etc/passwd"_s, false},
                 {u"/usr/bin/xterm"_s, false},       {u"javascript:alert(1)"_s, false},
                 {u"x-unknown:thing"_s, false},      {u":nothing"_s, false},
                 {u"http://x.example/\0/"_s, false}, {u"http://x.example/\r\nX: y"_s, false}};
    // Scheme names are compared without regard to letter case, as HTTPS shows. An accepted scheme
    // is not enough: the last two addresses start with http but contain a NUL or a line break and
    // are refused. The literal suffix keeps the characters after the NUL, so the whole text
    // reaches the check.
    for (const auto& c : cases)
        EXPECT_EQ(SiteLookup::isOpenableAddress(c.address), c.openable) << c.address.toStdString();
}

TEST_F(SiteLookupTest, anAddressDamagedByNulBytesIsNeitherOpenedNorRecorded)
{
    QByteArray details = folder.read(u"data/jobsite.dat"_s);
    const qsizetype at = details.indexOf("dice.com/");
    // Without a match the position would be -1, and the write below would damage an unrelated byte
    // near the start of the file.
    ASSERT_GE(at, 0);
    // Replaces the dot after "dice" by a NUL. The file keeps its size, so the stored lengths and
    // the positions of the other records still hold and only the address is damaged.
    details[at + 4] = '\0';
    folder.write(u"data/jobsite.dat"_s, details);
    lookUp(Dice);
    EXPECT_TRUE(shell.opened.isEmpty());
    EXPECT_TRUE(historyFiles().isEmpty());
    EXPECT_EQ(loggedFailures(), 1);
}

TEST_F(SiteLookupTest, aShellThatCannotOpenRecordsNoVisit)
{
    shell.result = 2;
    lookUp(Dice);
    // The address was handed over, so the attempt was made. The history stays empty because the
    // visit depends on the shell's result.
    EXPECT_EQ(shell.opened, QStringList{u"http://www.dice.com/"_s});
    EXPECT_TRUE(historyFiles().isEmpty());
}

TEST_F(SiteLookupTest, aRecordIsReadFromTheSourceOfTheViewThatHoldsTheNode_whateverViewShowsLast)
{
    FixedRecordReader<IndexRecord> index(state.paths().dataFile(DataFileName::DetailIndex));
    const QString diceInTheList = QString::number(index.read(Dice).position);
    const struct
    {
        const char* label;
        QString key;
        RecordSource source;
        // Does double duty: no value means that no record is expected, otherwise it is the
        // description to find.
        std::optional<QString> description;
        QString address;
    } cases[] = {
        {"a site", QString::number(Dice), RecordSource::SiteTrees, u"Technology jobs."_s,
         u"http://www.dice.com/"_s},
        {"a folder",
         QString::number(Boards),
         RecordSource::SiteTrees,
         u"General job boards."_s,
         {}},
        {"a row of the result list", diceInTheList, RecordSource::ResultList, u"Technology jobs."_s,
         u"http://www.dice.com/"_s},
        {"no entry", u"0"_s, RecordSource::SiteTrees, std::nullopt, {}},
        {"no position", u"0"_s, RecordSource::ResultList, std::nullopt, {}},
    };
    for (const auto& c : cases) {
        // siteRecord is more lenient than siteEntry. For a folder it returns the description with
        // an empty address, and a key of 0 just gives no record; neither is logged.
        const std::optional<SiteRecord> record = lookup.siteRecord(c.key, c.source);
        // Stopping here on a mismatch guarantees that the expected description has a value
        // whenever a record was found, so it can be dereferenced below.
        ASSERT_EQ(record.has_value(), c.description.has_value()) << c.label;
        if (!record)
            continue;
        EXPECT_EQ(record->description, *c.description) << c.label;
        EXPECT_EQ(record->address, c.address) << c.label;
    }
    EXPECT_TRUE(shell.opened.isEmpty());
    EXPECT_EQ(loggedFailures(), 0);
}

TEST_F(SiteLookupTest, aMailAddressIsLookedUp_andAnEntryWithoutOneIsLogged)
{
    EXPECT_EQ(lookup.mailAddress(QString::number(MailThePack), RecordSource::SiteTrees),
              u"mailto:jobs@example.org"_s);
    EXPECT_TRUE(lookup.mailAddress(QString::number(Boards), RecordSource::SiteTrees).isEmpty());
    EXPECT_EQ(loggedFailures(), 1);
    EXPECT_TRUE(shell.opened.isEmpty());
}

TEST_F(SiteLookupTest, theCompanionBrowserRecordsTheVisitUnderTheHostPart)
{
    state.settings.roamlyuse = true;
    // The last argument supplies the text stored with the visit. It replaces the description,
    // which is why the record read at the end holds "Page title".
    SiteLookup companion(state, log, shell, recordVisit,
                         [](const QString&) { return u"Page title"_s; });
    companion.openSite(QString::number(MailThePack), RecordSource::SiteTrees);
    EXPECT_EQ(shell.opened, QStringList{u"mailto:jobs@example.org"_s});
    // The file is named after the host part instead of the site's title, with colons and dots
    // turned into blanks. For a mail address the host part lacks the first letter.
    EXPECT_EQ(historyFiles(), QStringList{u"ailto jobs@example org.jbh"_s});

    companion.openSite(QString::number(Dice), RecordSource::SiteTrees);
    // Web addresses are the companion browser's own: the shell does not get them.
    EXPECT_EQ(shell.opened.size(), 1);
    const HistoryRecord record =
        decodeHistoryRecord(folder.read(u"history/121226/www dice com.jbh"_s));
    EXPECT_EQ(record.text, u"Page title"_s);
}

// Without "//" the result starts at the second character, so "mailto:" becomes "ailto:". The slash
// that ends the host part is kept. An inner blank ends it in the same way and is kept too, but a
// blank at the very end of the address is not.
TEST(SiteLookupHostPart, isTheTextAfterTheSlashesUpToTheFirstSlash)
{
    EXPECT_EQ(SiteLookup::hostPart(u"http://www.dice.com/jobs/x"_s), u"www.dice.com/"_s);
    EXPECT_EQ(SiteLookup::hostPart(u"http://www.dice.com"_s), u"www.dice.com"_s);
    EXPECT_EQ(SiteLookup::hostPart(u"mailto:jobs@example.org"_s), u"ailto:jobs@example.org"_s);
    EXPECT_EQ(SiteLookup::hostPart(u"news:a b c"_s), u"ews:a "_s);
    EXPECT_EQ(SiteLookup::hostPart(u"news:ab "_s), u"ews:ab"_s);
}

} // namespace
} // namespace scentry
