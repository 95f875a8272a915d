/*
 * Runs the hotdogs commands of the tool and checks exit status, printed text and the files left
 * behind. An import turns a bookmark file into Hot Dogs folders under "bookmark" in a program
 * folder, and an export turns those back into one file. Each test works in its own TestFolder.
 */
#include "personal/HotDogExport.h"
#include "personal/HotDogFile.h"
#include "support/FilesBelow.h"
#include "support/TestFolder.h"
#include "support/ToolRun.h"

#include <QDir>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using testing::HasSubstr;

namespace scentry {
namespace {

using test::filesBelow;
using test::readAll;
using test::tool;
using test::ToolRun;

// Gives the path, not the contents, since the tool opens the file itself.
QString fixture(const QString& name)
{
    return QStringLiteral(SCENTRY_SOURCE_DIR) + u"/tests/tools/fixtures/bookmarks/"_s + name;
}

TEST(HotDogsCommand, importThenExport_roundTripsABrowserExportThroughTheTool)
{
    const test::TestFolder folder;
    const QString program = folder.file(u"program"_s);
    // The program folder has to exist first: an import into a missing one fails with "no folder",
    // as the table in the next test shows.
    ASSERT_TRUE(QDir().mkpath(program));

    const ToolRun imported =
        tool({u"hotdogs"_s, u"import"_s, program, fixture(u"firefox_nested.htm"_s)});
    EXPECT_EQ(imported.status, 0) << imported.err.toStdString();
    EXPECT_THAT(imported.out.toStdString(),
                HasSubstr("Imported 21 bookmarks into 7 Hot Dogs folders, 3 left out ("));
    // Opening one imported file by its full path pins down how folder and file names are formed,
    // and that the address ends up in the search field.
    EXPECT_EQ(readHotDog(program + u"/bookmark/Dev - PHP/Survive The Deep End  PHP Security — "
                                   u"Survive The Deep End  PHP Security    v1 0a1.07"_s)
                  .search,
              u"http://phpsecurity.readthedocs.io/en/latest/index.html"_s);

    const QString exported = folder.file(u"hotdogs.html"_s);
    const ToolRun written = tool({u"hotdogs"_s, u"export"_s, program, exported});
    EXPECT_EQ(written.status, 0) << written.err.toStdString();
    EXPECT_EQ(written.out, u"Exported 21 bookmarks from 7 Hot Dogs folders.\n"_s);
    // The same bytes as the menu's export.
    const QString byLibrary = folder.file(u"library.html"_s);
    ASSERT_TRUE(HotDogExport(program + u"/bookmark"_s).run(byLibrary).succeeded());
    EXPECT_EQ(readAll(exported), readAll(byLibrary));

    // The export holds just the 21 bookmarks that were taken in, so a second import leaves out
    // none and must give the same files as the first.
    const QString second = folder.file(u"second"_s);
    ASSERT_TRUE(QDir().mkpath(second));
    const ToolRun again = tool({u"hotdogs"_s, u"import"_s, second, exported});
    EXPECT_EQ(again.status, 0);
    EXPECT_THAT(again.out.toStdString(),
                HasSubstr("Imported 21 bookmarks into 7 Hot Dogs folders, 0 left out."));
    EXPECT_EQ(filesBelow(second), filesBelow(program));
}

TEST(HotDogsCommand, badUsageAndFailures_giveTheirExitStatus)
{
    const test::TestFolder folder;
    const QString program = folder.path();
    const QString empty = fixture(u"empty.htm"_s);
    // Status 2 stands for a command line of the wrong shape, status 1 for a well-formed command
    // that could not be carried out.
    const struct
    {
        QStringList arguments;
        int status;
        const char* complaint;
    } cases[] = {
        {{u"hotdogs"_s}, 2, "import or export"},
        {{u"hotdogs"_s, u"import"_s, program}, 2, "import or export"},
        {{u"hotdogs"_s, u"copy"_s, program, empty}, 2, "import or export"},
        {{u"hotdogs"_s, u"import"_s, program, empty, u"more"_s}, 2, "import or export"},
        {{u"hotdogs"_s, u"import"_s, folder.file(u"none"_s), empty}, 1, "no folder"},
        {{u"hotdogs"_s, u"export"_s, folder.file(u"none"_s), empty}, 1, "no folder"},
        {{u"hotdogs"_s, u"import"_s, program, empty}, 1, "No bookmarks found"},
        {{u"hotdogs"_s, u"import"_s, program, folder.file(u"gone.html"_s)}, 1, "Cannot read"},
        {{u"hotdogs"_s, u"export"_s, program, folder.file(u"gone/x.html"_s)}, 1, "Cannot write"},
    };
    for (const auto& c : cases) {
        const ToolRun run = tool(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.complaint;
        EXPECT_THAT(run.err.toStdString(), HasSubstr(c.complaint));
        // Complaints go to the error output alone, so a script that reads the normal output gets
        // nothing from a failed run here.
        EXPECT_TRUE(run.out.isEmpty()) << c.complaint;
    }
    EXPECT_THAT(tool({u"--help"_s}).out.toStdString(), HasSubstr("hotdogs import FOLDER FILE"));
}

TEST(HotDogsCommand, anImportThatStops_printsWhatWasDone_andFails)
{
    const test::TestFolder folder;
    // A plain file takes the name of the folder meant for bookmarks that lie outside any folder.
    // "Jobs" is written before the loose bookmark meets it, which is why one bookmark in one
    // folder is still reported.
    folder.write(u"bookmark/Imported"_s, "a file where the folder would go");
    const QString file = folder.write(
        u"in.html"_s, "<DL><p><DT><H3>Jobs</H3><DL><p><DT><A HREF=\"http://1.example/\">One</A>"
                      "</DL><p><DT><A HREF=\"http://2.example/\">Loose</A></DL><p>");

    const ToolRun run = tool({u"hotdogs"_s, u"import"_s, folder.path(), file});

    // The status is 1 although a summary is printed: work done before the stop stays and is
    // counted, but the run as a whole failed.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, u"Imported 1 bookmark into 1 Hot Dogs folder, 0 left out.\n"_s);
    EXPECT_THAT(run.err.toStdString(), HasSubstr("\"Imported\"; the import stopped"));
}

} // namespace
} // namespace scentry
