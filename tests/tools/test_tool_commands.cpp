/*
 * Runs the tool's help, generate, pack, build and fetch commands and checks exit status, output
 * and the files left on disk. The commands hand over through a temporary folder: generate writes
 * eight exports, pack turns them into one archive or into j1.cnv to j8.cnv, and build makes the
 * directory from those. Several pack tests start from packableExports(), eight small files that
 * pack, and replace some of them, so that a failure or a message comes from a replaced one. Fetch
 * is tested last, on a directory that a helper builds.
 */
#include "CnvWriter.h"
#include "core/AppPaths.h"
#include "directory/DirectoryReaders.h"
#include "personal/bookmarkfile/ExportFile.h"
#include "platform/Cp1252.h"
#include "support/SearchDirectory.h"
#include "support/TestFolder.h"
#include "support/ToolRun.h"

#include <QDir>
#include <QFile>

#include <gmock/gmock.h>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using testing::HasSubstr;

namespace scentry {
namespace {

using test::tool;
using test::ToolRun;

QStringList exportsIn(const QString& folder)
{
    QStringList paths;
    // Sorted by name, because pack numbers its sources by the order of its arguments; entryList()
    // returns bare names, so the folder is put in front.
    for (const QString& name : QDir(folder).entryList({u"*.html"_s}, QDir::Files, QDir::Name))
        paths.append(folder + u'/' + name);
    return paths;
}

TEST(ToolCommands, helpAndBadUsage)
{
    const ToolRun help = tool({u"--help"_s});
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.out.toStdString(), HasSubstr("pack ARCHIVE FILE1 ... FILE8"));

    // Each of these is a usage error and exits with 2, even the count of 0, which is a number but
    // asks for no sites.
    const struct
    {
        QStringList arguments;
        const char* complaint;
    } cases[] = {
        {{}, "no command"},
        {{u"unpack"_s}, "unknown command"},
        {{u"pack"_s, u"a.zip"_s, u"1.html"_s}, "eight bookmark files"},
        {{u"pack"_s, u"--cnv"_s}, "--cnv needs a folder"},
        {{u"build"_s}, "one folder"},
        {{u"generate"_s, u"many"_s, u"dir"_s}, "number of sites"},
        {{u"generate"_s, u"0"_s, u"dir"_s}, "number of sites"},
    };
    for (const auto& c : cases) {
        const ToolRun run = tool(c.arguments);
        EXPECT_EQ(run.status, 2) << c.complaint;
        EXPECT_THAT(run.err.toStdString(), HasSubstr(c.complaint));
    }
}

TEST(ToolCommands, generatePackAndBuildMakeAWorkingProgramFolder)
{
    const test::TestFolder folder;
    ASSERT_EQ(tool({u"generate"_s, u"800"_s, folder.file(u"exports"_s)}).status, 0);
    const QStringList exports = exportsIn(folder.file(u"exports"_s));
    ASSERT_EQ(exports.size(), 8);

    const QString program = folder.file(u"program"_s);
    QDir().mkpath(program);
    const ToolRun pack = tool(QStringList{u"pack"_s, program + u"/mfcvmd.dll"_s} + exports);
    ASSERT_EQ(pack.status, 0) << pack.err.toStdString();

    const ToolRun build = tool({u"build"_s, program});
    ASSERT_EQ(build.status, 0) << build.err.toStdString();
    EXPECT_THAT(build.out.toStdString(), HasSubstr("Now building the database  8 of 8"));
    EXPECT_THAT(build.out.toStdString(), HasSubstr("8 categories"));
    // The sites of the first six categories are the searchable ones.
    EXPECT_THAT(build.out.toStdString(), HasSubstr("440 searchable sites"));
    // The archive that pack wrote is gone: after the build, the file of that name holds one line
    // of text.
    EXPECT_EQ(folder.read(u"program/mfcvmd.dll"_s),
              QByteArray("Needs to be here to uninstall\r\n"));
    EXPECT_TRUE(QFile::exists(program + u"/update.txt"_s));
    EXPECT_EQ(readCategories(AppPaths(program).dataFile(DataFileName::Categories))->size(), 8u);
}

TEST(ToolCommands, packCanWriteTheSourceFilesIntoAFolder)
{
    const test::TestFolder folder;
    ASSERT_EQ(tool({u"generate"_s, u"50"_s, folder.file(u"exports"_s)}).status, 0);
    const ToolRun pack = tool(QStringList{u"pack"_s, u"--cnv"_s, folder.file(u"cnv"_s)} +
                              exportsIn(folder.file(u"exports"_s)));
    ASSERT_EQ(pack.status, 0);
    for (int n = 1; n <= 8; ++n)
        EXPECT_TRUE(folder.read(u"cnv/j%1.cnv"_s.arg(n)).startsWith("<H1>")) << n;
}

TEST(ToolCommands, aMissingSourceFailsTheBuild_namesIt_andKeepsThePreviousDirectory)
{
    const test::TestFolder folder;
    ASSERT_EQ(tool({u"generate"_s, u"50"_s, folder.file(u"exports"_s)}).status, 0);
    // Kept in a variable because it runs twice: before the first build, and again to put the eight
    // sources in place for the build that has to fail.
    const QStringList pack = QStringList{u"pack"_s, u"--cnv"_s, folder.file(u"program"_s)} +
                             exportsIn(folder.file(u"exports"_s));
    ASSERT_EQ(tool(pack).status, 0);
    ASSERT_EQ(tool({u"build"_s, folder.file(u"program"_s)}).status, 0);
    const QByteArray categories = folder.read(u"program/data/jobcat.dat"_s);
    const QByteArray employers = folder.read(u"program/data/jobsidx.dat"_s);
    ASSERT_EQ(tool(pack).status, 0);
    // With the sources freshly packed, j3.cnv is the only one absent, so the message has to name
    // it.
    QFile::remove(folder.file(u"program/j3.cnv"_s));

    const ToolRun build = tool({u"build"_s, folder.file(u"program"_s)});
    EXPECT_EQ(build.status, 1);
    EXPECT_THAT(build.err.toStdString(),
                HasSubstr("The database could not be built: j3.cnv is missing or holds no "
                          "category.\nscentry-tool: the database could not be built; the "
                          "previous one is kept\n"));
    EXPECT_EQ(folder.read(u"program/data/jobcat.dat"_s), categories);
    EXPECT_EQ(folder.read(u"program/data/jobsidx.dat"_s), employers);
}

TEST(ToolCommands, unreadableInputFailsWithAMessage)
{
    const test::TestFolder folder;
    QStringList missing;
    for (int n = 1; n <= 8; ++n)
        missing.append(folder.file(u"absent%1.html"_s.arg(n)));
    const ToolRun pack = tool(QStringList{u"pack"_s, folder.file(u"a.zip"_s)} + missing);
    EXPECT_EQ(pack.status, 1);
    EXPECT_THAT(pack.err.toStdString(), HasSubstr("cannot read"));

    // 300 bytes that are no archive, under the archive's name: build has to fail at unpacking, not
    // at a missing file.
    folder.write(u"program/mfcvmd.dll"_s, QByteArray(300, 'x'));
    const ToolRun build = tool({u"build"_s, folder.file(u"program"_s)});
    EXPECT_EQ(build.status, 1);
    EXPECT_THAT(build.err.toStdString(), HasSubstr("cannot unpack"));

    const ToolRun empty = tool({u"build"_s, folder.file(u"nothing"_s)});
    EXPECT_EQ(empty.status, 1);
}

// Eight small exports that pack, one site each; the tests put a bad one in their place.
QStringList packableExports(const test::TestFolder& folder)
{
    // A second call writes the same eight names again, so a loop can start each case from
    // unspoiled files. File 3, for example, has the heading "Category 3" and one link, "Site 3".
    QStringList paths;
    for (int n = 1; n <= 8; ++n) {
        const QByteArray number = QByteArray::number(n);
        paths.append(folder.write(u"in/%1.html"_s.arg(n),
                                  "<H1>Category " + number +
                                      "</H1>\n<DL><p>\n<DT><A HREF=\"https://" + number +
                                      ".example/\">Site " + number + "</A>\n</DL><p>\n"));
    }
    return paths;
}

TEST(ToolCommands, packReadsOnlyRegularFiles_andWritesNothingOtherwise)
{
    const test::TestFolder folder;
    const QString pipe = folder.file(u"pipe.html"_s);
    // Opening a pipe for reading blocks while it has no writer, so a tool that opened it before
    // looking at its type would hang here instead of failing.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString large = folder.write(u"large.html"_s, "<H1>Large</H1>");
    ASSERT_TRUE(QFile(large).resize(ExportFile::MaxBytes + 1)); // sparse: takes no disk space
    const QString directory = folder.file(u"folder.html"_s);
    ASSERT_TRUE(QDir().mkpath(directory));
    const struct
    {
        QString path;
        const char* reason;
    } cases[] = {
        {pipe, "it is a pipe, not a file"},
        {u"/dev/zero"_s, "it is a device, not a file"},
        {directory, "it is a folder"},
        {large, "it is larger than 512 MB"},
    };
    for (const auto& c : cases) {
        QStringList exports = packableExports(folder);
        // The last of the eight, so seven good files come before it; even so, no archive may be
        // left behind.
        exports[7] = c.path;
        const QString archive = folder.file(u"out.zip"_s);
        const ToolRun pack = tool(QStringList{u"pack"_s, archive} + exports);
        EXPECT_EQ(pack.status, 1) << c.reason;
        EXPECT_THAT(pack.err.toStdString(), HasSubstr("scentry-tool: cannot read " +
                                                      c.path.toStdString() + ": " + c.reason));
        EXPECT_FALSE(QFile::exists(archive)) << c.reason;
    }
}

TEST(ToolCommands, anExportWithoutLinks_failsWithNoBookmarksFound)
{
    const test::TestFolder folder;
    QByteArray binary;
    // 131 is odd, so the values run through all 256 bytes, zero included, before they repeat: 7,
    // 138, 13 and so on, sixteen rounds in 4096 bytes. The content is the same on each run.
    for (int i = 0; i < 4096; ++i)
        binary.append(static_cast<char>((i * 131 + 7) % 256));
    // The JSON has a link, but not in the export format, and the last entry has a folder but no
    // link; neither may count as holding bookmarks.
    const QByteArray contents[] = {
        {},
        binary,
        "Dear hiring manager,\nplease find my resume attached.\n",
        R"({"roots": {"bookmark_bar": {"children": [{"name": "Jobs", "type": "url", )"
        R"("url": "https://jobs.example/"}]}}, "version": 1})",
        "<H1>Only folders</H1><DL><p><DT><H3>Empty</H3><DL><p></DL><p></DL><p>",
    };
    for (const QByteArray& content : contents) {
        QStringList exports = packableExports(folder);
        exports[2] = folder.write(u"nothing.html"_s, content);
        const ToolRun pack =
            tool(QStringList{u"pack"_s, u"--cnv"_s, folder.file(u"cnv"_s)} + exports);
        EXPECT_EQ(pack.status, 1) << content.left(40).toStdString();
        EXPECT_THAT(pack.err.toStdString(),
                    HasSubstr(exports[2].toStdString() + ": no bookmarks found\n"));
        EXPECT_FALSE(QFile::exists(folder.file(u"cnv"_s)));
    }
}

TEST(ToolCommands, anExportInAnUnknownCharacterSet_failsNamingIt)
{
    const test::TestFolder folder;
    QStringList exports = packableExports(folder);
    exports[4] =
        folder.write(u"klingon.html"_s, "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; "
                                        "charset=x-klingon\">\n<H1>tlhIngan</H1><DL><p><DT><A "
                                        "HREF=\"https://k.example/\">Qapla'</A></DL><p>");
    const ToolRun pack = tool(QStringList{u"pack"_s, folder.file(u"out.zip"_s)} + exports);
    EXPECT_EQ(pack.status, 1);
    EXPECT_THAT(pack.err.toStdString(),
                HasSubstr(exports[4].toStdString() +
                          ": cannot read the character set \"x-klingon\" the file declares"));
    EXPECT_FALSE(QFile::exists(folder.file(u"out.zip"_s)));
}

TEST(ToolCommands, packWritesEachCharacterSetsText_andNamesEveryEntryItChanged)
{
    const test::TestFolder folder;
    QStringList exports = packableExports(folder);
    // Opens a list and its first link; each user adds the name and the closing tags. A hex escape
    // in a name ends at the first character that is no hex digit, so a letter from A to F right
    // after one would be swallowed.
    const QByteArray list = "<DL><p>\n<DT><A HREF=\"https://a.example/\">";
    // In windows-1251 these six bytes spell the six Cyrillic letters of the message below;
    // Windows-1252 has none of them, so six question marks are written.
    exports[0] = folder.write(u"russian.html"_s, "<META CHARSET=\"windows-1251\"><H1>Jobs</H1>" +
                                                     list + "\xD0\xE0\xE1\xEE\xF2\xE0</A></DL>");
    // 0x8A is ä in Mac Roman, and Windows-1252 has that letter too, so the name is converted
    // without a message.
    exports[1] = folder.write(u"mac.html"_s, "<META CHARSET=\"x-mac-roman\"><H1>Jobs</H1>" + list +
                                                 "J\x8Ager</A></DL>");
    // The first name is valid UTF-8. In the second, the lone E9 byte is not, so it becomes U+FFFD,
    // which Windows-1252 lacks and which is then written as a question mark: two changes, two
    // messages.
    exports[2] = folder.write(u"stray.html"_s, "<H1>Jobs</H1>" + list +
                                                   "M\xC3\xBCnchen</A>\n<DT><A "
                                                   "HREF=\"https://b.example/\">Caf\xE9</A></DL>");
    // An ordinary web page: its links stand in a ul, not a DL, and the second holds only an image,
    // so it takes its name from the host in its address.
    exports[3] =
        folder.write(u"page.html"_s, "<h1>Links</h1><ul><li><a href=\"https://c.example/\">C</a>"
                                     "<li><a href=\"https://d.example/\"><img src=d.png></a></ul>");
    // The first four bytes are U+1D401, a mathematical bold B, which is written as a plain B; the
    // three before " jobs" are U+200B, a zero-width space, which is dropped.
    exports[4] = folder.write(
        u"styled.html"_s, "<H1>Jobs</H1>" + list + "\xF0\x9D\x90\x81old\xE2\x80\x8B jobs</A></DL>");
    const ToolRun pack = tool(QStringList{u"pack"_s, u"--cnv"_s, folder.file(u"cnv"_s)} + exports);
    ASSERT_EQ(pack.status, 0) << pack.err.toStdString();

    // A line that starts with a tab is looked for in the source file, the others on the error
    // stream. The place in the array is the number of the source less one.
    const QStringList expected[] = {
        {u"\t<DT><A HREF=\"https://a.example/\">"_s + QString(6, u'?') + u"</A>"_s,
         u"russian.html: converted site \"Работа\": characters outside Windows-1252 replaced by "
         u"\"?\""_s},
        {u"\t<DT><A HREF=\"https://a.example/\">Jäger</A>"_s},
        {u"\t<DT><A HREF=\"https://a.example/\">München</A>"_s,
         u"\t<DT><A HREF=\"https://b.example/\">Caf?</A>"_s,
         u"stray.html: converted site \"Caf\uFFFD\": bytes that are not valid UTF-8 replaced"_s,
         u"stray.html: converted site \"Caf\uFFFD\": characters outside Windows-1252 replaced by "
         u"\"?\""_s},
        {u"\t<DT><A HREF=\"https://c.example/\">C</A>"_s,
         u"\t<DT><A HREF=\"https://d.example/\">d.example</A>"_s,
         u"page.html: 2 links stand outside the bookmark lists; they are kept as sites"_s,
         u"page.html: converted site \"d.example\": it had no name; named after its address"_s},
        {u"\t<DT><A HREF=\"https://a.example/\">Bold jobs</A>"_s,
         u"styled.html: converted site \"\U0001D401old\u200B jobs\": invisible formatting "
         u"characters dropped; styled or full-width characters written plainly"_s},
    };
    const QStringList errors = pack.err.split(u'\n');
    for (int n = 1; n <= 5; ++n) {
        const QString cnv = fromCp1252(folder.read(u"cnv/j%1.cnv"_s.arg(n)));
        for (const QString& line : expected[n - 1]) {
            if (line.startsWith(u'\t'))
                EXPECT_TRUE(cnv.contains(line + u"\r\n"_s)) << line.toStdString();
            else
                EXPECT_TRUE(errors.contains(line)) << line.toStdString();
        }
    }
    // Nothing else was changed.
    EXPECT_EQ(errors.size(), 7) << pack.err.toStdString();
}

TEST(ToolCommands, anExportOfFiftyThousandNestedFolders_packs)
{
    // Deep enough that code which called itself once for each level would risk running out of
    // stack.
    constexpr int Depth = 50000;
    QByteArray deep = "<H1>Deep</H1>\n<DL><p>\n";
    for (int level = 1; level <= Depth; ++level)
        deep += "<DT><H3>Level " + QByteArray::number(level) + "</H3>\n<DL><p>\n";
    deep += "<DT><A HREF=\"https://deep.example/\">Bottom</A>\n";
    // Starts at 0, not 1: there are 50,001 lists to close, one for each level and the outer one.
    for (int level = 0; level <= Depth; ++level)
        deep += "</DL><p>\n";
    const test::TestFolder folder;
    QStringList exports = packableExports(folder);
    exports[0] = folder.write(u"deep.html"_s, deep);
    const ToolRun pack = tool(QStringList{u"pack"_s, u"--cnv"_s, folder.file(u"cnv"_s)} + exports);
    ASSERT_EQ(pack.status, 0) << pack.err.left(1000).toStdString();
    const QByteArray cnv = folder.read(u"cnv/j1.cnv"_s);
    EXPECT_TRUE(cnv.contains(QByteArray(CnvWriter::MaxDepth, '\t') +
                             "<DT><A HREF=\"https://deep.example/\">Bottom</A>\r\n"));
    // Levels 100 to 50000 are left out, and the message names Level 99, the deepest that is kept,
    // as the place where the entries went.
    EXPECT_THAT(pack.err.toStdString(),
                HasSubstr("deep.html: left out folder \"Level 50000\": folders nest at most 99 "
                          "deep; its entries are kept in \"Level 99\"\n"));
}

} // namespace
} // namespace scentry

namespace scentry {
namespace {

TEST(ToolCommands, fetchPrintsTheFindsAndTheCount_andSaysWhatItCannotSearch)
{
    test::TestFolder folder;
    const test::FixedClock clock;
    test::buildSearchDirectory(folder, clock);

    // The two spaces are inside one argument: --all asks for both words, and the gap may not count
    // as a word of its own.
    const ToolRun both = tool({u"fetch"_s, folder.path(), u"--all"_s, u"sales  jobs"_s});
    EXPECT_EQ(both.status, 0);
    const QStringList lines = both.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(u"s"_s));
    EXPECT_TRUE(
        lines[0].endsWith(u"\tSales Manager Jobs\tOpenings for people who lead sales teams."_s));
    EXPECT_EQ(lines[1], u"Found:  1"_s);
    // Without --all and with one word the search finds more: two finds and the count, each on its
    // own line.
    EXPECT_EQ(tool({u"fetch"_s, folder.path(), u"sales"_s}).out.count(u'\n'), 3);

    const struct
    {
        const char* label;
        QStringList arguments;
        int status;
        const char* said;
    } cases[] = {
        {"no words", {u"fetch"_s, folder.path()}, 2, "words to search for"},
        {"no data folder", {u"fetch"_s, folder.file(u"elsewhere"_s), u"x"_s}, 1, "no data folder"},
    };
    for (const auto& c : cases) {
        const ToolRun run = tool(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.label;
        EXPECT_THAT(run.err.toStdString(), HasSubstr(c.said)) << c.label;
    }

    // Without its table every search finds nothing; without the count it cannot start.
    QFile::remove(folder.file(u"data/jobsear.dat"_s));
    const ToolRun empty = tool({u"fetch"_s, folder.path(), u"sales"_s});
    EXPECT_EQ(empty.status, 0);
    EXPECT_EQ(empty.out, u"Found:  0\n"_s);
    // jobsear.dat is still gone here, so the error has to name the count file and not the missing
    // table.
    QFile::remove(folder.file(u"data/srchcnt.dat"_s));
    const ToolRun uncounted = tool({u"fetch"_s, folder.path(), u"sales"_s});
    EXPECT_EQ(uncounted.status, 1);
    EXPECT_THAT(uncounted.err.toStdString(), HasSubstr("srchcnt.dat"));
}

} // namespace
} // namespace scentry
