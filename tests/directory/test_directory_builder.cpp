/*
 * Runs DirectoryBuilder on eight small source files in a temporary folder and reads the resulting
 * data files back. A build writes to a staging folder and replaces the data folder only at the
 * end, so most failure tests compare the data files before and after. A successful build removes
 * its sources, which is why tests that build twice write them again. Readers link the files by
 * number: an entry number leads through the index to a position in the details file.
 */
#include "SourceFixture.h"
#include "core/AppPaths.h"
#include "core/ErrorLog.h"
#include "core/FileHelpers.h"
#include "directory/DetailFile.h"
#include "directory/DirectoryBuilder.h"
#include "directory/DirectoryReaders.h"
#include "directory/RecordFile.h"
#include "directory/StoredAddress.h"
#include "support/FixedClock.h"
#include "support/RefusingFileSystem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <functional>

using namespace Qt::StringLiterals;
using testing::ElementsAre;
using testing::Field;

namespace scentry {
namespace {

// An observer that can stand for a crash in the middle of a build.
class InterruptingObserver : public BuildObserver
{
public:
    // Records the number before throwing, so the interrupted source is listed as started. The
    // exception leaves Loadhtml in the middle of its work, without the steps that would have
    // followed.
    void sourceStarted(int fileNumber) override
    {
        started.append(fileNumber);
        if (fileNumber == interruptAt)
            throw std::runtime_error("interrupted");
    }
    void categoryStarted(qint32 number) override { categories.append(number); }

    // Source numbers start at 1, so 0 interrupts nothing.
    int interruptAt = 0;
    QList<int> started;
    QList<qint32> categories;
};

class BuilderTest : public testing::Test
{
protected:
    // The constructor body runs after all members are initialised, so the folder declared further
    // down already exists here.
    BuilderTest() { writeSources(); }

    // One category per file; the first and seventh carry the cases worth checking.
    void writeSources() const
    {
        // The number of leading tabs gives the depth of a line. This source goes down to depth 3,
        // returns to depth 1 and then jumps straight to depth 3, which tests how a parent is found
        // when a level is missing.
        test::writeSource(folder, u"j1.cnv"_s,
                          {u"<H1>Big Dogs</H1>"_s, u"<DD>The biggest boards"_s, u"<DL><p>"_s,
                           u"\t<DT><A HREF=\"http://www.dice.com/\">Dice </A>"_s,
                           u"\t<DD>Tech jobs."_s, u"\t<DT><H3>Boards</H3>"_s, u"\t<DL><p>"_s,
                           u"\t\t<DT><H3>Deep</H3>"_s, u"\t\t<DD>Deeper boards."_s,
                           u"\t\t<DL><p>"_s,
                           u"\t\t\t<DT><A HREF=\"mailto:jobs@example.org\">Mail us</A>"_s,
                           u"\t\t</DL><p>"_s, u"\t</DL><p>"_s, u"\t<DT><H3>Second</H3>"_s,
                           u"\t<DD>Second branch."_s, u"\t\t\t<DT><H3>Skipped a level</H3>"_s,
                           u"\t\t\t<DT><A HREF=\"http://host.example/ftp://mirror\">Both</A>"_s,
                           u"\t\t\t<DD>Web and file."_s, u"</DL><p>"_s});
        // The heading has no closing tag on purpose, and the three addresses each lead to a
        // different kind of entry.
        test::writeSource(folder, u"j2.cnv"_s,
                          {u"<H1>Search Where"_s, u"<DL><p>"_s,
                           u"\t<DT><A HREF=\"news:misc.jobs.offered\">Offered</A>"_s,
                           u"\t<DT><A HREF=\"gopher://gopher.example\">Gopher</A>"_s,
                           u"\t<DT><A HREF=\"telnet://bbs.example\">BBS</A>"_s, u"</DL><p>"_s});
        for (int n = 3; n <= 6; ++n)
            test::writeSource(folder, u"j%1.cnv"_s.arg(n), {u"<H1>Cat %1</H1>"_s.arg(n)});
        // Only the folders at depth 1, Banks and Airlines, are employer groups; Retail Banks lies
        // one level deeper.
        test::writeSource(
            folder, u"j7.cnv"_s,
            {u"<H1>Jobs at Employers</H1>"_s, u"<DD>Employers"_s, u"<DL><p>"_s,
             u"\t<DT><H3>Banks</H3>"_s, u"\t<DL><p>"_s, u"\t\t<DT><H3>Retail Banks</H3>"_s,
             u"\t\t<DL><p>"_s, u"\t\t\t<DT><A HREF=\"https://bank.example/careers\">Bank</A>"_s,
             u"\t\t</DL><p>"_s, u"\t</DL><p>"_s, u"\t<DT><H3>Airlines</H3>"_s, u"</DL><p>"_s});
        test::writeSource(folder, u"j8.cnv"_s,
                          {u"<H1>Recruiters and Agencies</H1>"_s, u"<DL><p>"_s,
                           u"\t<DT><A HREF=\"http://recruit.example\">Recruit</A>"_s,
                           u"</DL><p>"_s});
    }

    BuildReport build(SourceRemoval removal = SourceRemoval::AfterBuild)
    {
        return buildOn(files, removal);
    }
    BuildReport buildOn(const FileSystem& disk, SourceRemoval removal = SourceRemoval::AfterBuild)
    {
        // A new builder for every call, so one build can affect the next only through the files on
        // disk and the shared log, clock and observer.
        DirectoryBuilder builder(paths, clock, log, observer, disk);
        return builder.Loadhtml(folder.path(), removal);
    }

    std::vector<EntryRecord> entries() const
    {
        FixedRecordReader<EntryRecord> file(paths.dataFile(DataFileName::Entries));
        std::vector<EntryRecord> all;
        // Records are numbered from 1, and the walk ends at the first one of kind End.
        for (qint64 id = 1; file.read(id).kind != EntryKind::End; ++id)
            all.push_back(file.read(id));
        return all;
    }

    // Follows the same path as a lookup in the program: the index record with the entry's number
    // holds the position of its details. An unreadable detail comes back as an empty record, so
    // the caller's comparison fails instead of the test crashing.
    DetailRecord detail(qint32 entryId) const
    {
        FixedRecordReader<IndexRecord> index(paths.dataFile(DataFileName::DetailIndex));
        DetailFileReader details(paths.dataFile(DataFileName::Details));
        return details.readAt(index.read(entryId).position).value_or(DetailRecord{});
    }

    // Joins the name and content of each file, in order of name, into one value. Comparing two
    // such values reveals a changed, added or missing file; subfolders are not included.
    QByteArray dataFiles() const
    {
        QByteArray all;
        for (const QString& name : QDir(paths.dataFolder()).entryList(QDir::Files, QDir::Name))
            all += name.toLatin1() + ':' + folder.read(u"data/"_s + name);
        return all;
    }

    // The order matters: paths is built from folder, and log from paths and clock.
    test::TestFolder folder;
    AppPaths paths{folder.path()};
    test::FixedClock clock;
    ErrorLog log{paths.errorLogFile(), clock};
    InterruptingObserver observer;
    FileSystem files;
};

TEST_F(BuilderTest, entriesAreNumberedInDocumentOrderWithTheirKindsAndParents)
{
    const BuildReport report = build();
    ASSERT_TRUE(report.succeeded);

    std::vector<EntryRecord> all = entries();
    // The first eight records are those of the first source; the checks below leave out the other
    // categories. A shorter list would be padded with default records and fail the comparison.
    all.resize(8);
    EXPECT_THAT(
        all, ElementsAre(
                 EntryRecord{1, EntryKind::Category, u"A1"_s, {}, u"Big Dogs"_s},
                 EntryRecord{2, EntryKind::Url, u"S2"_s, u"A1"_s, u"Dice"_s},
                 EntryRecord{3, EntryKind::Folder, u"F3"_s, u"A1"_s, u"Boards"_s},
                 EntryRecord{4, EntryKind::Folder, u"F4"_s, u"F3"_s, u"Deep"_s},
                 EntryRecord{5, EntryKind::Mail, u"S5"_s, u"F4"_s, u"Mail us"_s},
                 EntryRecord{6, EntryKind::Folder, u"F6"_s, u"A1"_s, u"Second"_s},
                 // depth 3 after a depth-1 folder: the last depth-2 folder, from the earlier branch
                 EntryRecord{7, EntryKind::Folder, u"F7"_s, u"F4"_s, u"Skipped a level"_s},
                 // an address with both http:// and ftp: is kind 3, the later test winning
                 EntryRecord{8, EntryKind::Net, u"S8"_s, u"F4"_s, u"Both"_s}));
}

TEST_F(BuilderTest, categoriesCarryTheirDescriptionsOrNA)
{
    ASSERT_TRUE(build().succeeded);
    // The reader returns an optional, and the size is checked before the elements are used.
    const auto categories = *readCategories(paths.dataFile(DataFileName::Categories));
    ASSERT_EQ(categories.size(), 8u);
    EXPECT_EQ(categories[0], (CategoryRecord{1, 1, u"Big Dogs"_s, u"The biggest boards"_s}));
    // the heading without its closing tag lost its last five characters
    EXPECT_EQ(categories[1].name, u"Search"_s);
    EXPECT_EQ(categories[1].description, u"N/A"_s);
    EXPECT_EQ(categories[6].name, u"Jobs at Employers"_s);
    EXPECT_EQ(observer.categories, (QList<qint32>{1, 2, 3, 4, 5, 6, 7, 8}));
}

// The details file keeps the title as it was read, "Dice " with its space, while the entry record
// holds the trimmed "Dice". The address is stored encoded and has to decode to the original text.
TEST_F(BuilderTest, detailsKeepTheTitleAsReadAndTheAddressDisguised)
{
    ASSERT_TRUE(build().succeeded);
    const DetailRecord first = detail(1);
    EXPECT_EQ(first.name, u"Big Dogs"_s);
    EXPECT_TRUE(first.storedAddress.isEmpty());
    FixedRecordReader<IndexRecord> index(paths.dataFile(DataFileName::DetailIndex));
    // Positions in the details file count from 1, not from 0.
    EXPECT_EQ(index.read(1).position, 1);

    const DetailRecord dice = detail(2);
    EXPECT_EQ(dice.name, u"Dice "_s);
    EXPECT_EQ(dice.description, u"Tech jobs."_s);
    EXPECT_EQ(dice.storedAddress, StoredAddress::encode(u"http://www.dice.com/"));
    EXPECT_EQ(StoredAddress::decode(dice.storedAddress), u"http://www.dice.com/"_s);

    // A folder followed directly by another element has no description, and that element is
    // still read.
    EXPECT_EQ(detail(3).description, u"N/A"_s);
    // The description stands on the line after the folder's heading and belongs to that folder.
    EXPECT_EQ(detail(4).description, u"Deeper boards."_s);
}

TEST_F(BuilderTest, searchAndEmployerRecordsFollowTheCategoryRoles)
{
    const BuildReport report = build();
    ASSERT_TRUE(report.succeeded);
    // sites of categories 1 to 6 only: Dice, Mail us, Both, Offered, Gopher, BBS
    EXPECT_EQ(report.counts.searchable, 6);
    // The count is written with a leading space and ends in CR LF.
    EXPECT_EQ(folder.read(u"data/srchcnt.dat"_s), QByteArray(" 6\r\n"));
    const auto search = readSearchRecords(paths.dataFile(DataFileName::Search), 6);
    EXPECT_THAT(
        search,
        ElementsAre(Field(&SearchRecord::name, u"Dice"_s), Field(&SearchRecord::name, u"Mail us"_s),
                    Field(&SearchRecord::name, u"Both"_s), Field(&SearchRecord::name, u"Offered"_s),
                    Field(&SearchRecord::name, u"Gopher"_s), Field(&SearchRecord::name, u"BBS"_s)));
    FixedRecordReader<IndexRecord> searchIndex(paths.dataFile(DataFileName::SearchIndex));
    FixedRecordReader<IndexRecord> detailIndex(paths.dataFile(DataFileName::DetailIndex));
    // A search record points to the same details as the entry: Dice is entry 2, so its position
    // must equal that of index record 2. The search index repeats the position under the search
    // record's own number.
    EXPECT_EQ(search[0].position, detailIndex.read(2).position);
    EXPECT_EQ(searchIndex.read(1).position, search[0].position);

    const auto employers = readEmployers(paths.dataFile(DataFileName::Employers));
    // Retail Banks is missing because it is a folder inside a group, not a group.
    EXPECT_THAT(employers, ElementsAre(Field(&EmployerRecord::name, u"Banks"_s),
                                       Field(&EmployerRecord::name, u"Airlines"_s)));
    EXPECT_EQ(report.counts.employerGroups, 2);
    EXPECT_EQ(report.counts.categories, 8);

    const auto kinds = entries();
    const auto kindOf = [&](const QString& name) {
        for (const EntryRecord& e : kinds)
            if (e.name == name)
                return e.kind;
        // No expected kind is -1, so a name that was not found fails its comparison.
        return qint16(-1);
    };
    EXPECT_EQ(kindOf(u"Offered"_s), EntryKind::News);
    EXPECT_EQ(kindOf(u"Gopher"_s), EntryKind::Gopher);
    EXPECT_EQ(kindOf(u"BBS"_s), EntryKind::Net);
    EXPECT_EQ(kindOf(u"Bank"_s), EntryKind::Url);
}

TEST_F(BuilderTest, theBuildWritesTheStampAndRemovesTheSources)
{
    ASSERT_TRUE(build().succeeded);
    EXPECT_TRUE(folder.read(u"update.txt"_s).endsWith("\r\n"));
    for (int n = 1; n <= 8; ++n)
        EXPECT_FALSE(QFile::exists(folder.file(u"j%1.cnv"_s.arg(n))));
    // The staging folder has taken the place of the data folder or been cleared away; nothing of
    // it remains.
    EXPECT_FALSE(QDir(paths.stagingDataFolder()).exists());
    EXPECT_EQ(observer.started, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(BuilderTest, twoBuildsOfTheSameSourcesWriteIdenticalFiles)
{
    ASSERT_TRUE(build().succeeded);
    const QByteArray first = dataFiles();
    // The first build removed the sources, so they have to be written again.
    writeSources();
    ASSERT_TRUE(build().succeeded);
    EXPECT_EQ(dataFiles(), first);
}

// Output goes to the staging folder until the build is complete, so an exception at the fifth
// source cannot touch the data folder. The half-made staging folder stays behind, and the next
// build has to clear it before it writes.
TEST_F(BuilderTest, anInterruptedBuildLeavesThePreviousDirectoryWhole)
{
    ASSERT_TRUE(build().succeeded);
    const QByteArray before = dataFiles();
    writeSources();
    observer.interruptAt = 5;
    EXPECT_THROW(build(), std::runtime_error);
    EXPECT_EQ(dataFiles(), before);
    EXPECT_TRUE(QDir(paths.stagingDataFolder()).exists());

    // The next build clears what the interrupted one left.
    observer.interruptAt = 0;
    // If the next build did not clear this stray file, it would be moved into the data folder and
    // the comparison below would fail.
    folder.write(u"data-new/leftover.tmp"_s, "x");
    ASSERT_TRUE(build().succeeded);
    EXPECT_EQ(dataFiles(), before);
    EXPECT_FALSE(QDir(paths.stagingDataFolder()).exists());
}

// Replacing the directory must not lose files that the build did not make. A file, a subfolder
// with content and a symbolic link are each expected to be carried over as they are.
TEST_F(BuilderTest, theUsersOwnFilesInTheDataFolderSurviveARebuild)
{
    ASSERT_TRUE(build().succeeded);
    folder.write(u"data/jobmail.dat"_s, "friend@example.org");
    folder.write(u"data/notes/today.txt"_s, "call back");
    // The link's target is relative to the data folder, so it still resolves after the folder has
    // been replaced; symLinkTarget() returns it as an absolute path.
    ASSERT_TRUE(QFile::link(u"notes/today.txt"_s, folder.file(u"data/today-link"_s)));
    writeSources();
    // A changed name shows that the second build really replaced the directory, so the user's
    // files did not survive merely because nothing was done.
    test::writeSource(folder, u"j8.cnv"_s, {u"<H1>Recruiters</H1>"_s});

    const BuildReport report = build();
    ASSERT_TRUE(report.succeeded) << report.problem.toStdString();
    EXPECT_EQ(readCategories(paths.dataFile(DataFileName::Categories))->at(7).name,
              u"Recruiters"_s);
    EXPECT_EQ(folder.read(u"data/jobmail.dat"_s), QByteArray("friend@example.org"));
    EXPECT_EQ(folder.read(u"data/notes/today.txt"_s), QByteArray("call back"));
    EXPECT_EQ(QFileInfo(folder.file(u"data/today-link"_s)).symLinkTarget(),
              folder.file(u"data/notes/today.txt"_s));
    EXPECT_FALSE(pathExists(paths.stagingDataFolder()));
}

// "data" as a link to a folder elsewhere, on another file system where there is one.
class LinkedDataTest : public BuilderTest
{
protected:
    LinkedDataTest()
    {
        // The base constructor has written only the sources, so no data folder is in the way of
        // the link.
        QDir().mkpath(target);
        QFile::link(target, paths.dataFolder());
    }

    // On Linux /dev/shm is usually a file system in memory, apart from the one with the test
    // folder. A rename cannot cross file systems, so a staging folder beside the link could not
    // simply be renamed onto the target.
    QTemporaryDir elsewhere{QFileInfo(u"/dev/shm"_s).isDir()
                                ? u"/dev/shm/scentry-XXXXXX"_s
                                : QDir::tempPath() + u"/scentry-XXXXXX"_s};
    QString target = elsewhere.filePath(u"shared data"_s);
};

// The build has to resolve the link and replace the folder it leads to, while the link itself
// stays. Reading through the link and reading the target directly must then both give the new
// directory.
TEST_F(LinkedDataTest, theDirectoryIsReplacedBehindTheLink)
{
    ASSERT_TRUE(QFileInfo(paths.dataFolder()).isSymLink());
    ASSERT_TRUE(build().succeeded);
    const QByteArray first = dataFiles();
    QFile mail(target + u"/jobmail.dat"_s);
    ASSERT_TRUE(mail.open(QIODevice::WriteOnly));
    mail.write("friend@example.org");
    mail.close();
    writeSources();
    test::writeSource(folder, u"j8.cnv"_s, {u"<H1>Recruiters</H1>"_s});

    const BuildReport report = build();
    ASSERT_TRUE(report.succeeded) << report.problem.toStdString();
    EXPECT_TRUE(QFileInfo(paths.dataFolder()).isSymLink());
    EXPECT_EQ(QFileInfo(paths.dataFolder()).symLinkTarget(), target);
    EXPECT_NE(dataFiles(), first);
    EXPECT_EQ(readCategories(target + u"/jobcat.dat"_s)->at(7).name, u"Recruiters"_s);
    EXPECT_EQ(folder.read(u"data/jobmail.dat"_s), QByteArray("friend@example.org"));
    // The staging folder is made beside the target here, under the target's name with "-new"
    // added; neither it nor one beside the link may remain.
    EXPECT_FALSE(pathExists(target + u"-new"_s));
    EXPECT_FALSE(pathExists(paths.stagingDataFolder()));
}

TEST_F(LinkedDataTest, aLinkThatLeadsNowhere_failsTheBuildAndSaysSo)
{
    // Leaves the link in place with nothing behind it. The build has to report this and must not
    // create the missing target, and the sources stay for a later attempt.
    QDir(target).removeRecursively();
    const BuildReport report = build();
    EXPECT_FALSE(report.succeeded);
    EXPECT_EQ(report.problem, u"The database could not be built: %1 is a link to %2, which cannot "
                              u"be reached."_s.arg(paths.dataFolder(), target));
    EXPECT_EQ(QFileInfo(paths.dataFolder()).symLinkTarget(), target);
    EXPECT_FALSE(pathExists(target));
    EXPECT_TRUE(QFile::exists(folder.file(u"j1.cnv"_s)));
}

// Staging has to happen in the folder that holds the link's target. If no folder can be made
// there, the build stops before it touches the old directory and names both the target and the
// link in its message.
TEST_F(LinkedDataTest,
       whenNothingCanBeStagedBesideTheTarget_theOldDirectoryStaysAndTheMessageSaysSo)
{
    ASSERT_TRUE(build().succeeded);
    const QByteArray before = dataFiles();
    writeSources();
    // A read-only folder refuses every new folder in it.
    const test::RefusingFileSystem refusing(test::RefusingFileSystem::Step::MakeFolder,
                                            elsewhere.path());

    const BuildReport report = buildOn(refusing);
    // One refusal shows that the build did try to make a folder there, and that it did not try
    // again.
    EXPECT_EQ(refusing.refusals(), 1);
    EXPECT_FALSE(report.succeeded);
    EXPECT_TRUE(report.previousKept);
    EXPECT_EQ(report.problem,
              u"The database could not be built: no new directory can be made beside %1 (%2 is a "
              u"link to it)."_s.arg(target, paths.dataFolder()));
    EXPECT_EQ(dataFiles(), before);
}

// One unusable source fails the whole build, since leaving it out would shift the numbers of the
// categories after it, and the seventh has a role of its own. Each row spoils a fresh set of
// sources in one way and expects the old data, the old stamp and the other sources to be
// untouched.
TEST_F(BuilderTest, anUnusableSourceFailsTheBuild_andThePreviousDirectoryStays)
{
    ASSERT_TRUE(build().succeeded);
    const QByteArray before = dataFiles();
    const QByteArray stamp = folder.read(u"update.txt"_s);
    const struct
    {
        const char* what;
        // Run after the sources are written, so it changes only what the row is about.
        std::function<void(const test::TestFolder&)> spoil;
        QStringList unusable;
        QString message;
    } cases[] = {
        {"missing",
         [](const test::TestFolder& f) { QFile::remove(f.file(u"j3.cnv"_s)); },
         {u"j3.cnv"_s},
         u"The database could not be built: j3.cnv is missing or holds no category."_s},
        {"a folder",
         [](const test::TestFolder& f) {
             QFile::remove(f.file(u"j3.cnv"_s));
             // The name exists but is a folder, which is reported in the same words as a missing
             // file.
             QDir().mkpath(f.file(u"j3.cnv"_s));
         },
         {u"j3.cnv"_s},
         u"The database could not be built: j3.cnv is missing or holds no category."_s},
        {"empty",
         [](const test::TestFolder& f) { f.write(u"j3.cnv"_s, {}); },
         {u"j3.cnv"_s},
         u"The database could not be built: j3.cnv is missing or holds no category."_s},
        {"without a heading",
         [](const test::TestFolder& f) {
             // The heading tag follows a space, and a heading counts only at the start of a line,
             // so this source has no category.
             test::writeSource(f, u"j3.cnv"_s,
                               {u"<DL><p>"_s, u"\t<DT><A HREF=\"http://a.example/\">A</A>"_s,
                                u" <H1>Not at the start</H1>"_s, u"</DL><p>"_s});
         },
         {u"j3.cnv"_s},
         u"The database could not be built: j3.cnv is missing or holds no category."_s},
        // The employers would become the seventh category without these two.
        {"two of them",
         [](const test::TestFolder& f) {
             QFile::remove(f.file(u"j3.cnv"_s));
             // A file of blank lines exists and is not empty, yet holds no category; the message
             // lists both sources and changes to the plural.
             f.write(u"j7.cnv"_s, "\r\n\r\n");
         },
         {u"j3.cnv"_s, u"j7.cnv"_s},
         u"The database could not be built: j3.cnv, j7.cnv are missing or hold no category."_s},
    };
    for (const auto& c : cases) {
        // The row with a folder leaves a directory named j3.cnv, which has to go before
        // writeSources can put a file in its place.
        KillTempDir(folder.file(u"j3.cnv/"_s));
        QDir().rmdir(folder.file(u"j3.cnv"_s));
        writeSources();
        c.spoil(folder);
        // A day later, so that a stamp written by a failed build would differ from the one kept.
        clock.set(clock.now().addDays(1));
        const BuildReport report = build();
        EXPECT_FALSE(report.succeeded) << c.what;
        EXPECT_EQ(report.unusableSources, c.unusable) << c.what;
        EXPECT_EQ(report.problem, c.message) << c.what;
        EXPECT_TRUE(report.previousKept) << c.what;
        EXPECT_EQ(dataFiles(), before) << c.what;
        EXPECT_EQ(folder.read(u"update.txt"_s), stamp) << c.what;
        EXPECT_FALSE(QDir(paths.stagingDataFolder()).exists()) << c.what;
        // The first-run sources stay for the next attempt.
        EXPECT_TRUE(QFile::exists(folder.file(u"j1.cnv"_s))) << c.what;
    }
    const QByteArray log = folder.read(u"scerror.txt"_s);
    EXPECT_TRUE(log.contains("File not found: j3.cnv 53 loadhtml\r\n"));
    EXPECT_TRUE(log.contains("No category in j7.cnv 62 loadhtml\r\n"));
    EXPECT_TRUE(log.contains("The database could not be built: j3.cnv is missing or holds no "
                             "category. 75 loadhtml\r\n"));
}

// Categories are counted by headings, not by files: the eighth source has two, giving categories 8
// and 9. The employers stay in seventh place because the extra heading comes after them.
TEST_F(BuilderTest, aSourceWithMoreThanOneHeadingGivesMoreCategories)
{
    test::writeSource(folder, u"j8.cnv"_s,
                      {u"<H1>Recruiters</H1>"_s, u"<DL><p>"_s,
                       u"\t<DT><A HREF=\"http://recruit.example\">Recruit</A>"_s, u"</DL><p>"_s,
                       u"<H1>Agencies</H1>"_s, u"<DD>Temporary work."_s});
    const BuildReport report = build();
    ASSERT_TRUE(report.succeeded);
    EXPECT_EQ(report.counts.categories, 9);
    const auto categories = *readCategories(paths.dataFile(DataFileName::Categories));
    ASSERT_EQ(categories.size(), 9u);
    EXPECT_EQ(categories[6].name, u"Jobs at Employers"_s);
    EXPECT_EQ(categories[8],
              (CategoryRecord{9, categories[8].entryId, u"Agencies"_s, u"Temporary work."_s}));
}

// The first build removed all eight sources, so the second finds none. It has to fail with eight
// unusable names instead of replacing the directory with an empty one.
TEST_F(BuilderTest, withNoSourcesAtAllThePreviousDirectoryIsKept)
{
    ASSERT_TRUE(build().succeeded);
    const QByteArray before = dataFiles();
    const QByteArray stamp = folder.read(u"update.txt"_s);
    clock.set(clock.now().addDays(1));
    const BuildReport report = build();
    EXPECT_FALSE(report.succeeded);
    EXPECT_EQ(report.unusableSources.size(), 8);
    EXPECT_EQ(dataFiles(), before);
    EXPECT_EQ(folder.read(u"update.txt"_s), stamp);
}

TEST_F(BuilderTest, theUpdateRemovesEachSourceAndItsUnpackingFolder)
{
    QDir().mkpath(paths.unpackFolder());
    for (int n = 1; n <= 8; ++n) {
        const QString name = u"j%1.cnv"_s.arg(n);
        // Moves the sources out of the main folder, so the build can find them only through the
        // path passed to Loadhtml.
        QFile::rename(folder.file(name), paths.unpackFolder() + u'/' + name);
    }
    folder.write(u"graphic/~/m1.dll"_s, "archive");
    DirectoryBuilder builder(paths, clock, log, observer, files);
    // With this mode the sources do not wait for the end of the build to be removed, and their
    // folder has to be gone as well.
    ASSERT_TRUE(builder.Loadhtml(paths.unpackFolder(), SourceRemoval::AfterEachSource).succeeded);
    EXPECT_FALSE(QDir(paths.unpackFolder()).exists());
    EXPECT_EQ(readCategories(paths.dataFile(DataFileName::Categories))->size(), 8u);
}

// Broken input must not fail the build: each damaged file still starts with a heading, so each
// gives one category and the count stays at 8. The files are written directly, without the
// disguise that writeSource applies.
TEST_F(BuilderTest, damagedSourcesGiveShortEntriesNeverACrash)
{
    QByteArray garbage = "<H1>Noise</H1>\r\n";
    // The bytes run 7, 138, 13 and so on. As 131 is odd, each stretch of 256 bytes contains every
    // value once, line ends and zero included, and the content is the same on every run.
    for (int i = 0; i < 20000; ++i)
        garbage.append(static_cast<char>((i * 131 + 7) % 256));
    folder.write(u"j2.cnv"_s, garbage);
    // Tags that break off before their address or title, and a folder that jumps to depth 8 with
    // no levels between.
    folder.write(u"j3.cnv"_s, "<H1>\r\n\t<DT><A HREF=\r\n\t\t\t\t\t\t\t\t<DT><H3>\r\n<DD>");
    folder.write(u"j4.cnv"_s, "<H1>\r\n\t<DT><H3>\r\n\t<DT><A HREF=\"\r\n\t<DT><A\r\n");
    const BuildReport report = build();
    EXPECT_TRUE(report.succeeded);
    EXPECT_EQ(report.counts.categories, 8);
}

} // namespace
} // namespace scentry

namespace scentry {
namespace {

TEST(SiteKind, theLastMatchingTestDecides)
{
    const struct
    {
        QString address;
        qint16 kind;
    } cases[] = {
        {u"http://www.dice.com/"_s, EntryKind::Url},
        {u"HTTP://WWW.DICE.COM/"_s, EntryKind::Url},
        {u"https://www.usajobs.gov/"_s, EntryKind::Url},
        {u"mailto:jobs@example.org"_s, EntryKind::Mail},
        {u"telnet://bbs.example"_s, EntryKind::Net},
        {u"gopher://gopher.example/1"_s, EntryKind::Gopher},
        {u"news:misc.jobs.offered"_s, EntryKind::News},
        {u"ftp://ftp.example/jobs.txt"_s, EntryKind::Net},
        {u"http://host.example/ftp://mirror"_s, EntryKind::Net},
        {u"http://x.example/?to=mailto:y"_s, EntryKind::Mail},
        {u"news:x http://y"_s, EntryKind::News},
        {u"http:/half.example"_s, EntryKind::Url},
        {u"xnews:y"_s, EntryKind::News},
        {u"nothing at all"_s, EntryKind::Url},
        {QString(), EntryKind::Url},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DirectoryWriter::siteKind(c.address), c.kind) << c.address.toStdString();
}

} // namespace
} // namespace scentry
