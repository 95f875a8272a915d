/*
 * Round-trips bookmark lists through CnvWriter and DirectoryBuilder and compares what the data
 * files then hold with what the input should have become. The input comes from recorded exports, a
 * generator or the starter lists. packAndBuild() writes eight source files into the fixture's
 * folder and builds from them; readBack() then flattens one category of the result, and expected()
 * flattens the input the same way, so both sides are lists of Flat in document order. The last
 * test looks at the generator alone and builds nothing.
 */
#include "CnvWriter.h"
#include "SyntheticDirectory.h"
#include "core/ErrorLog.h"
#include "core/FileSystem.h"
#include "directory/DetailFile.h"
#include "directory/DirectoryBuilder.h"
#include "directory/DirectoryReaders.h"
#include "directory/RecordFile.h"
#include "directory/StoredAddress.h"
#include "personal/bookmarkfile/BookmarkExportReader.h"
#include "support/FixedClock.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

// One entry as the directory holds it, with its depth below its category.
struct Flat
{
    int depth = 0;
    bool isSite = false;
    QString name;
    QString address;
    QString description;

    bool operator==(const Flat&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Flat's namespace;
// without it a failed comparison would print raw bytes.
void PrintTo(const Flat& f, std::ostream* os)
{
    *os << f.depth << (f.isSite ? " site " : " folder ") << f.name.toStdString() << " | "
        << f.address.toStdString() << " | " << f.description.toStdString();
}

QByteArray fixture(const QString& name)
{
    QFile file(QStringLiteral(SCENTRY_SOURCE_DIR) + u"/tests/tools/fixtures/bookmarks/"_s + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the directory should hold of a bookmark file: everything the line form can carry.
void expected(const std::vector<BookmarkNode>& items, int depth, std::vector<Flat>& out)
{
    for (const BookmarkNode& item : items) {
        const bool isSite = item.kind == BookmarkNode::Kind::Site;
        // The writer leaves such a site out, so it is left out here too. Folders are not tested:
        // one whose sites are all dropped is still expected, with nothing below it.
        if (isSite && !CnvWriter::isCarriedScheme(item.address))
            continue;
        // Cleaned before the test for empty, so a description of which cleaning leaves nothing
        // also becomes N/A.
        const QString description = CnvWriter::cleanDescription(item.description).text;
        out.push_back({depth, isSite, CnvWriter::cleanName(item.name).text,
                       isSite ? CnvWriter::cleanAddress(item.address).text : QString(),
                       description.isEmpty() ? u"N/A"_s : description});
        // The folder went in before its children, which gives parent-first order, the order in
        // which readBack() meets the records.
        expected(item.children, depth + 1, out);
    }
}

class PackAndBuild : public testing::Test
{
protected:
    // Packs the files as the tool does and builds them as the first run does.
    BuildReport packAndBuild(const std::array<BookmarkFile, 8>& files)
    {
        for (int n = 1; n <= 8; ++n) {
            // A new writer for each file, so its messages carry that file's label. They add up
            // over repeated calls within one test, so a check that there are none suits a test
            // that packs once.
            CnvWriter writer(u"file %1"_s.arg(n));
            folder.write(DirectoryBuilder::sourceFileName(n), writer.write(files[n - 1]));
            messages += writer.messages();
        }
        BuildObserver quiet;
        const FileSystem disk;
        return DirectoryBuilder(paths, clock, log, quiet, disk)
            .Loadhtml(folder.path(), SourceRemoval::AfterBuild);
    }

    // The entries of the category with the given number, in document order.
    std::vector<Flat> readBack(int categoryNumber) const
    {
        // The results are dereferenced unchecked, so the build must have succeeded; the tests
        // assert that first.
        const auto categories = *readCategories(paths.dataFile(DataFileName::Categories));
        const auto run = readCategoryRun(paths.dataFile(DataFileName::Entries),
                                         categories.at(categoryNumber - 1).entryId);
        FixedRecordReader<IndexRecord> index(paths.dataFile(DataFileName::DetailIndex));
        DetailFileReader details(paths.dataFile(DataFileName::Details));
        QHash<QString, int> depthOf;
        std::vector<Flat> flat;
        for (const EntryRecord& entry : run) {
            if (entry.kind == EntryKind::Category) {
                depthOf[entry.key] = 0;
                continue;
            }
            // A parent has to come before its entries in the run. An entry whose parent was not
            // met gets -99 + 1 = -98, a depth expected() does not produce, so the comparison fails
            // instead of passing by chance.
            const int depth = depthOf.value(entry.parentKey, -99) + 1;
            depthOf[entry.key] = depth;
            // Two steps: the index record for the entry's id gives the position of its detail
            // record, which holds name, address and description.
            const DetailRecord detail = *details.readAt(index.read(entry.entryId).position);
            const bool isSite = entry.kind != EntryKind::Folder;
            flat.push_back({depth, isSite, detail.name,
                            isSite ? StoredAddress::decode(detail.storedAddress) : QString(),
                            detail.description});
        }
        return flat;
    }

    // Members are initialised in this order: paths needs the folder, and log needs both paths and
    // clock.
    test::TestFolder folder;
    AppPaths paths{folder.path()};
    test::FixedClock clock;
    ErrorLog log{paths.errorLogFile(), clock};
    QStringList messages;
};

TEST_F(PackAndBuild, realBrowserExportsKeepEverythingTheFormatCarries)
{
    const QStringList exports =
        QDir(QStringLiteral(SCENTRY_SOURCE_DIR) + u"/tests/tools/fixtures/bookmarks"_s)
            .entryList({u"*.htm"_s}, QDir::Files, QDir::Name);
    // Without a lower bound, a wrong folder would leave the list empty and the loop would pass
    // without checking anything.
    ASSERT_GE(exports.size(), 20);
    for (const QString& name : exports) {
        std::array<BookmarkFile, 8> files;
        // Only the first category holds the export; the other seven have a heading and no items.
        // Each pass builds again in the same folder, over the result of the pass before.
        files[0] = readBookmarkExport(fixture(name));
        for (int n = 1; n < 8; ++n)
            files[n].heading = u"Category %1"_s.arg(n + 1);
        ASSERT_TRUE(packAndBuild(files).succeeded) << name.toStdString();

        std::vector<Flat> want;
        expected(files[0].items, 1, want);
        EXPECT_EQ(readBack(1), want) << name.toStdString();
        const auto categories = *readCategories(paths.dataFile(DataFileName::Categories));
        EXPECT_EQ(categories[0].name, CnvWriter::cleanName(files[0].heading).text);
    }
}

TEST_F(PackAndBuild, aGeneratedDirectoryBuildsWhole)
{
    const auto files = generateDirectory(3000);
    const BuildReport report = packAndBuild(files);
    ASSERT_TRUE(report.succeeded);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    for (int n = 1; n <= 8; ++n) {
        std::vector<Flat> want;
        expected(files[n - 1].items, 1, want);
        EXPECT_EQ(readBack(n), want) << n;
    }
    // The employer groups come from the seventh category, one for each of its top-level items.
    EXPECT_EQ(report.counts.employerGroups, static_cast<int>(files[6].items.size()));
}

TEST_F(PackAndBuild, theStarterDirectoryIsCleanAndComplete)
{
    const QString starter = QStringLiteral(SCENTRY_SOURCE_DIR) + u"/data/starter"_s;
    // Sorted by name, because the position in this list decides the category number.
    const QStringList exports = QDir(starter).entryList({u"*.html"_s}, QDir::Files, QDir::Name);
    ASSERT_EQ(exports.size(), 8);
    std::array<BookmarkFile, 8> files;
    for (int n = 0; n < 8; ++n) {
        QFile file(starter + u'/' + exports[n]);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        files[n] = readBookmarkExport(file.readAll());
    }
    const BuildReport report = packAndBuild(files);
    ASSERT_TRUE(report.succeeded);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();

    const auto categories = *readCategories(paths.dataFile(DataFileName::Categories));
    QStringList headings;
    for (const CategoryRecord& category : categories)
        headings.append(category.name);
    EXPECT_EQ(headings, (QStringList{u"Big Dogs"_s, u"Search Where"_s, u"Hunt What"_s,
                                     u"Job.News"_s, u"Career Esources"_s, u"Treats"_s,
                                     u"Jobs at Employers"_s, u"Recruiters and Agencies"_s}));
    int sites = 0;
    // Kept across the categories, so an address may not recur even in a different one.
    QSet<QString> addresses;
    for (int n = 1; n <= 8; ++n) {
        int inCategory = 0;
        for (const Flat& entry : readBack(n)) {
            if (!entry.isSite)
                continue;
            ++inCategory;
            EXPECT_FALSE(addresses.contains(entry.address)) << entry.address.toStdString();
            addresses.insert(entry.address);
            EXPECT_NE(entry.description, u"N/A"_s) << entry.name.toStdString();
        }
        EXPECT_GT(inCategory, 10) << n;
        sites += inCategory;
    }
    EXPECT_GE(sites, 2500);
    EXPECT_GE(report.counts.employerGroups, 22);
}

TEST(SyntheticDirectory, isTheSameEveryTime_withTheSitesAsked)
{
    const auto first = generateDirectory(5000);
    EXPECT_EQ(generateDirectory(5000), first);

    int sites = 0;
    int deepest = 0;
    QSet<QString> schemes;
    const std::function<void(const std::vector<BookmarkNode>&, int)> walk =
        [&](const std::vector<BookmarkNode>& items, int depth) {
            for (const BookmarkNode& item : items) {
                deepest = std::max(deepest, depth);
                if (item.kind == BookmarkNode::Kind::Site) {
                    ++sites;
                    // The part before the first colon, so an address that starts with "mailto:"
                    // gives mailto.
                    schemes.insert(item.address.section(u':', 0, 0));
                } else {
                    walk(item.children, depth + 1);
                }
            }
        };
    for (const BookmarkFile& file : first)
        walk(file.items, 1);
    EXPECT_EQ(sites, 5000);
    EXPECT_LE(deepest, 4);
    // Equality of the sets works both ways: each of the seven schemes must turn up, and no eighth.
    EXPECT_EQ(schemes, (QSet<QString>{u"http"_s, u"https"_s, u"mailto"_s, u"news"_s, u"telnet"_s,
                                      u"gopher"_s, u"ftp"_s}));
    EXPECT_GE(first[6].items.size(), 10u);
}

} // namespace
} // namespace scentry
