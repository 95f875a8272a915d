/*
 * Checks name search from the typed text to the rows found. The text is split into words, words
 * and names are folded to capitals of the code page, a scan yields the numbers of matching names,
 * and those numbers lead to detail records that become rows. The same search is then run in a
 * single streamed pass over the files, with the table-based result as the yardstick. A table must
 * be sized before it is loaded, because the size limits how much is read. The smaller cases share
 * a fixture directory, while the streamed ones build a large generated one.
 */
#include "directory/RecordFile.h"
#include "directory/Records.h"
#include "platform/Cp1252.h"
#include "search/Cp1252Folding.h"
#include "search/FetchSearch.h"
#include "search/NameScan.h"
#include "search/SearchTable.h"
#include "search/SearchWords.h"
#include "search/StreamedFetch.h"
#include "support/SearchDirectory.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace scentry {
namespace {

TEST(SearchWords, theBoxIsSplitAtBlanks_emptyWordsDropped)
{
    // Blanks alone separate words: a tab stays inside its word, so "a\tb" is one word. Blank-only
    // and null input both give an empty list, which later searches treat as no match.
    const struct
    {
        QString box;
        QStringList words;
    } cases[] = {
        {u"sales"_s, {u"sales"_s}},
        {u"  sales manager  "_s, {u"sales"_s, u"manager"_s}},
        {u"sales  manager"_s, {u"sales"_s, u"manager"_s}},
        {u"   "_s, {}},
        {QString(), {}},
        {u"a\tb"_s, {u"a\tb"_s}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stripconvert(c.box), c.words) << c.box.toStdString();
}

TEST(Cp1252Folding, smallLettersOfTheCodePageBecomeTheirCapitals)
{
    const struct
    {
        QString text;
        QString folded;
    } cases[] = {
        {u"sales Manager"_s, u"SALES MANAGER"_s},
        {u"caf\u00E9 \u00FF \u0161 \u0153 \u017E"_s, u"CAF\u00C9 \u0178 \u0160 \u0152 \u017D"_s},
        // No capital in the code page: these stay.
        {u"\u00DF \u00B5 \u00F7 1-2"_s, u"\u00DF \u00B5 \u00F7 1-2"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(foldedCp1252Text(c.text), toCp1252(c.folded)) << c.text.toStdString();
    // Text with a character outside the code page has no folded form at all, so the result is an
    // empty optional rather than a partial string. The scan relies on this distinction for words
    // that can be in no name.
    EXPECT_EQ(foldedCp1252Text(u"\u4E2D\u6587"_s), std::nullopt);
}

// Names are folded sixteen bytes at a time where the sixteen are ASCII: every byte value, at every
// place of a run longer than two steps, folds as the code page's table says.
TEST(Cp1252Folding, everyByteFoldsTheSameWhereverItStandsInARun)
{
    // These 48 bytes are three full sixteen-byte steps. A non-ASCII byte at place 20, for example,
    // spoils just the middle step, while its neighbours remain pure ASCII.
    const QByteArray plain = "the quick brown fox jumps over the lazy dog@[`{~";
    for (int value = 0; value < 256; ++value) {
        for (qsizetype at = 0; at < plain.size(); ++at) {
            QByteArray bytes = plain;
            bytes[at] = static_cast<char>(value);
            // The fold writes through a bare pointer, so the target must already have the length
            // of the source.
            QByteArray folded(bytes.size(), '\0');
            foldCp1252Into(bytes, folded.data());
            QByteArray expected = bytes;
            // The expected run is folded one byte at a time through the single-byte function,
            // which makes the two ways of folding check each other.
            std::transform(bytes.begin(), bytes.end(), expected.begin(), foldedCp1252);
            ASSERT_EQ(folded, expected) << "byte " << value << " at " << at;
        }
    }
    // The bytes around the small letters stay, in a run long enough for the sixteen-byte step.
    const QByteArray edges = "@[`{ az AZ @[`{ az AZ @[`{ az AZ";
    QByteArray folded(edges.size(), '\0');
    foldCp1252Into(edges, folded.data());
    EXPECT_EQ(folded, "@[`{ AZ AZ @[`{ AZ AZ @[`{ AZ AZ");
}

class SearchTest : public testing::Test
{
protected:
    // The order matters: the directory has to be on disk before the table can load its search
    // file, and the table needs its limits before loading.
    SearchTest()
    {
        test::buildSearchDirectory(folder, clock);
        table.resize(1000, 1000);
        table.loadsearchdata(searchFile());
    }

    QString searchFile() const { return folder.file(u"data/jobsear.dat"_s); }
    QStringList namesFound(const QString& box, SearchMode mode) const
    {
        QStringList names;
        // The scan returns numbers counted from one, and searchNames is indexed by the same
        // numbers. searchRecords counts from zero, so the site with name 1 has its position in
        // searchRecords[0].
        for (const qint32 number : scanNames(table, stripconvert(box), mode))
            names.append(table.searchNames[number]);
        return names;
    }

    test::TestFolder folder;
    test::FixedClock clock;
    SearchTable table;
};

TEST_F(SearchTest, theTableHoldsTheSearchableSitesInFileOrder)
{
    ASSERT_EQ(table.searchCount(), 7);
    EXPECT_EQ(table.searchNames[1], u"Sales Manager Jobs"_s);
    EXPECT_EQ(table.searchNames[7], u"Caf\u00E9 Soci\u00E9t\u00E9 Jobs"_s);
    EXPECT_EQ(table.searchRecords.size(), 7u);
}

TEST_F(SearchTest, anyAndAllFindNamesHoldingTheWords)
{
    // Expected names stand in file order, not in the order of the words: "manager sales" still
    // lists the sales manager site first. The "eng" case matches inside B-eng-al, since words are
    // not anchored to word starts.
    const struct
    {
        const char* label;
        QString box;
        SearchMode mode;
        QStringList names;
    } cases[] = {
        {"either word, any case, each site once",
         u"sales manager"_s,
         SearchMode::Any,
         {u"Sales Manager Jobs"_s, u"Manager of SALES"_s}},
        {"both words, in any order",
         u"manager sales"_s,
         SearchMode::All,
         {u"Sales Manager Jobs"_s, u"Manager of SALES"_s}},
        {"all words or none", u"sales jobs"_s, SearchMode::All, {u"Sales Manager Jobs"_s}},
        {"part of a word", u"eng"_s, SearchMode::Any, {u"Engineering Jobs"_s, u"Bengal Careers"_s}},
        {"names only, never descriptions", u"mentions"_s, SearchMode::Any, {}},
        {"accented letters in either case",
         u"CAF\u00C9 soci\u00E9t\u00C9"_s,
         SearchMode::All,
         {u"Caf\u00E9 Soci\u00E9t\u00E9 Jobs"_s}},
        {"employers and recruiters are not searched", u"corp recruiters"_s, SearchMode::Any, {}},
        {"a word the code page cannot write is in no name", u"\u4E2D jobs"_s, SearchMode::All, {}},
        {"...but the other words still count",
         u"\u4E2D bengal"_s,
         SearchMode::Any,
         {u"Bengal Careers"_s}},
        {"no words, no sites", u"  "_s, SearchMode::Any, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(namesFound(c.box, c.mode), c.names) << c.label;
}

TEST(NameScan, findsTheWordWhereverItFallsInTheScannedBuffer_andNeverAcrossTwoNames)
{
    // Names of every length from 1 to 40, so the words fall at every place of the sixteen-byte
    // steps the scan takes; some hold a near miss (first and last letters right), some end with
    // the start of the word the next one begins with the rest of.
    SearchTable table;
    std::vector<QByteArray> names;
    // Lengths divisible by three get the word inserted a third of the way in, so length 6 gives
    // "QQneedleQQQQ". Length 5 gives "QQQQQnee" followed by a separate name "dle", which would
    // read as a hit if the boundary between names were ignored.
    for (int length = 1; length <= 40; ++length) {
        QByteArray name(length, 'Q');
        if (length % 3 == 0)
            name.replace(length / 3, 0, "needle");
        else if (length % 3 == 1)
            name.replace(0, 0, "NEEBLE");
        else
            name.append("nee");
        names.push_back(name);
        names.push_back(length % 3 == 2 ? QByteArray("dle") : QByteArray("x"));
    }
    names.push_back("ends with the NeEdLe");
    for (const QByteArray& name : names)
        table.searchNames.append(name);
    std::vector<qint32> expected;
    // The reference result comes from a plain search in each name, with one added because site
    // numbers start at one.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i].toUpper().contains("NEEDLE"))
            expected.push_back(static_cast<qint32>(i + 1));
    }
    // Thirteen lengths from 1 to 40 are divisible by three, and the closing name adds one more.
    // The fixed count keeps the test from passing on an empty expectation.
    ASSERT_EQ(expected.size(), 14u);
    EXPECT_EQ(scanNames(table, {u"Needle"_s}, SearchMode::Any), expected);
    // The last name holds the word but no q, so requiring both words drops exactly that one.
    EXPECT_EQ(scanNames(table, {u"needle"_s, u"q"_s}, SearchMode::All),
              std::vector<qint32>(expected.begin(), expected.end() - 1));
}

TEST_F(SearchTest, aSearchListsEachSiteOnce_withItsDescription)
{
    FetchSearch search(folder.file(u"data/jobsite.dat"_s));
    const std::vector<FoundRow> jobs = search.find(table, {u"jobs"_s}, SearchMode::Any);
    ASSERT_EQ(jobs.size(), 4u);
    EXPECT_EQ(jobs[0].name, u"Sales Manager Jobs"_s);
    EXPECT_EQ(jobs[0].description, u"Openings for people who lead sales teams."_s);
    EXPECT_FALSE(jobs[0].news);
    EXPECT_EQ(jobs[2].name, u"Jobs offered"_s);
    EXPECT_TRUE(jobs[2].news);
    EXPECT_EQ(jobs[0].position, table.searchRecords[0]);

    // Retained: only sites not listed yet; the one without a description has an empty cell.
    const std::vector<FoundRow> more = search.find(table, {u"sales"_s}, SearchMode::Any);
    // Two names hold "sales", but the first was already listed by the "jobs" search on the same
    // object, so one row remains. After forgetListed the same words give both again.
    ASSERT_EQ(more.size(), 1u);
    EXPECT_EQ(more[0].name, u"Manager of SALES"_s);
    EXPECT_TRUE(more[0].description.isEmpty());

    search.forgetListed();
    EXPECT_EQ(search.find(table, {u"sales"_s}, SearchMode::Any).size(), 2u);
}

TEST_F(SearchTest, readingStopsAtTheCount_aNegativePosition_orTheEnd)
{
    SearchTable limited;
    limited.resize(3, 1000);
    limited.loadsearchdata(searchFile());
    EXPECT_EQ(limited.searchCount(), 3);

    {
        // The writer lives in its own block and is closed before the file is loaded, so the
        // records are on disk by then.
        FixedRecordWriter<SearchRecord> damaged(folder.file(u"damaged.dat"_s));
        damaged.write(1, {1, 10, u"  First  "_s});
        damaged.write(2, {2, -1, u"Second"_s});
        damaged.write(3, {3, 30, u"Third"_s});
        damaged.close();
    }
    SearchTable stopped;
    stopped.resize(10, 10);
    stopped.loadsearchdata(folder.file(u"damaged.dat"_s));
    // Loading ends at the negative position in the second record, so the third is not taken
    // although its own position is valid. The blanks around the first name are trimmed.
    ASSERT_EQ(stopped.searchCount(), 1);
    EXPECT_EQ(stopped.searchNames[1], u"First"_s);

    SearchTable missing;
    missing.resize(10, 10);
    missing.loadsearchdata(folder.file(u"none.dat"_s));
    // A file that does not exist leaves an empty table, and scanning that table simply finds
    // nothing.
    EXPECT_EQ(missing.searchCount(), 0);
    EXPECT_THAT(scanNames(missing, {u"jobs"_s}, SearchMode::Any), IsEmpty());
}

TEST_F(SearchTest, aDetailThatCannotBeReadEndsTheSearchWithTheRowsBeforeIt)
{
    FetchSearch search(folder.file(u"data/jobsite.dat"_s));
    // The table of a damaged directory points the third find past any record.
    table.searchRecords[3] = -5;
    const std::vector<FoundRow> rows = search.find(table, {u"e"_s}, SearchMode::Any);
    // Index 3 belongs to the fourth site. The three sites ahead of it match "e", and their rows
    // are kept when the fourth detail cannot be read.
    EXPECT_EQ(rows.size(), 3u);
}

// A directory whose searchable names fill several of the blocks a one-pass search reads: names
// of every length, holding the word, a near miss of it, or the start of it, and a site listed in
// two categories.
void buildManyNamesDirectory(const test::TestFolder& folder, const test::FixedClock& clock)
{
    const auto site = [](const QString& address, const QString& name) {
        return u"\t<DT><A HREF=\""_s + address + u"\">"_s + name + u"</A>"_s;
    };
    std::array<QStringList, 8> sources;
    sources[0] = {u"<H1>Big Dogs</H1>"_s, u"<DL><p>"_s};
    // The filler length repeats after 40 sites and the word after 3, so 120 sites cover every
    // pairing of the two. Site 43 has three q's and "needble", for example.
    for (int i = 0; i < 1500; ++i) {
        const QString filler(i % 40, u'q');
        const QString word = i % 3 == 0 ? u"NeEdle"_s : i % 3 == 1 ? u"needble"_s : u"nee"_s;
        sources[0] << site(u"http://site%1.example/"_s.arg(i),
                           filler + word + u" Site %1"_s.arg(i));
        // Three kinds of description arise: site 1 has a text, site 0 has "N/A", and site 7 has no
        // description line.
        if (i % 7 != 0)
            sources[0] << u"\t<DD>Openings of board %1."_s.arg(i);
        else if (i % 14 == 0)
            sources[0] << u"\t<DD>N/A"_s;
    }
    sources[0] << u"</DL><p>"_s;
    // The address and name must equal those generated for i = 3, where the filler is three q's, so
    // that this is the same site in a second category.
    sources[1] = {u"<H1>Search Where</H1>"_s, u"<DL><p>"_s,
                  site(u"http://site3.example/"_s, u"qqqNeEdle Site 3"_s), u"</DL><p>"_s};
    for (int n = 3; n <= 6; ++n)
        sources[static_cast<std::size_t>(n - 1)] = {u"<H1>Category %1</H1>"_s.arg(n)};
    sources[6] = {u"<H1>Jobs at Employers</H1>"_s};
    sources[7] = {u"<H1>Recruiters and Agencies</H1>"_s};
    test::buildDirectory(folder, clock, sources);
}

TEST(StreamedFetch, findsWhatTheTablesSearchFinds_inTheSameOrder)
{
    test::TestFolder folder;
    const test::FixedClock clock;
    buildManyNamesDirectory(folder, clock);
    const QString searchFile = folder.file(u"data/jobsear.dat"_s);
    const QString detailFile = folder.file(u"data/jobsite.dat"_s);
    // The record count is derived from the file size, so the table and the streamed search are
    // given the same limit.
    const qint64 records = QFileInfo(searchFile).size() / SearchRecord::Length;
    ASSERT_GT(records, 1500);
    SearchTable table;
    table.resize(static_cast<qint32>(records), records);
    table.loadsearchdata(searchFile);
    const StreamedFetch streamed(searchFile, static_cast<qint32>(records), detailFile);

    const struct
    {
        QString box;
        SearchMode mode;
    } cases[] = {
        {u"needle"_s, SearchMode::Any},
        {u"NEEDLE site"_s, SearchMode::All},
        {u"needle needble"_s, SearchMode::Any},
        {u"needle needble"_s, SearchMode::All},
        {u"q 7"_s, SearchMode::All},
        {u"nee"_s, SearchMode::Any},
        {u"\u4E2D needle"_s, SearchMode::Any},
        {u"\u4E2D needle"_s, SearchMode::All},
        {u"xylophonist"_s, SearchMode::Any},
        {u"  "_s, SearchMode::Any},
    };
    for (const auto& c : cases) {
        const QStringList words = stripconvert(c.box);
        // A new search object is made for each case, because one that is reused would leave out
        // sites listed by an earlier case.
        std::vector<FoundRow> expected = FetchSearch(detailFile).find(table, words, c.mode);
        // The streamed site supplies no news mark and its rows are built with false, so the mark
        // is cleared here to compare the remaining fields.
        for (FoundRow& row : expected)
            row.news = false;
        std::vector<FoundRow> found;
        EXPECT_TRUE(streamed.run(words, c.mode, [&found](const StreamedSite& site) {
            found.push_back(
                {site.position, fromCp1252(site.name), site.description, false});
        }));
        EXPECT_EQ(found, expected) << c.box.toStdString();
    }
    // Of the 1500 generated names, those with i divisible by three hold the word, which makes 500.
    // This proves that the comparisons above did not merely match empty lists.
    EXPECT_GE(FetchSearch(detailFile).find(table, {u"needle"_s}, SearchMode::Any).size(), 500u);
}

TEST(StreamedFetch, aSiteTheTableHoldsTwiceIsFoundOnce)
{
    test::TestFolder folder;
    const test::FixedClock clock;
    buildManyNamesDirectory(folder, clock);
    QByteArray bytes = folder.read(u"data/jobsear.dat"_s);
    // The first site ("...NeEdle Site 0") again as the third record.
    bytes.insert(2 * SearchRecord::Length, bytes.first(SearchRecord::Length));
    const QString twice = folder.write(u"twice.dat"_s, bytes);
    // Counted after the insertion, so the limit takes in the extra record.
    const auto records = static_cast<qint32>(bytes.size() / SearchRecord::Length);

    std::vector<qint32> positions;
    EXPECT_TRUE(
        StreamedFetch(twice, records, folder.file(u"data/jobsite.dat"_s))
            .run({u"site"_s, u"0"_s}, SearchMode::All,
                 [&positions](const StreamedSite& site) { positions.push_back(site.position); }));
    // Stops here on an empty result, since front() on an empty vector is undefined.
    ASSERT_FALSE(positions.empty());
    // The first hit is the duplicated site, and its copy carries the same position, so a second
    // report would raise this count to two.
    EXPECT_EQ(std::count(positions.begin(), positions.end(), positions.front()), 1);
}

} // namespace
} // namespace scentry
