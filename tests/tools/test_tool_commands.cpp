#include "ToolCommands.h"
#include "core/AppPaths.h"
#include "directory/DirectoryReaders.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using testing::HasSubstr;

namespace scentry {
namespace {

struct ToolRun
{
    int status = 0;
    QString out;
    QString err;
};

ToolRun tool(const QStringList& arguments)
{
    ToolRun run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.status = runTool(arguments, out, err);
    return run;
}

QStringList exportsIn(const QString& folder)
{
    QStringList paths;
    for (const QString& name : QDir(folder).entryList({u"*.html"_s}, QDir::Files, QDir::Name))
        paths.append(folder + u'/' + name);
    return paths;
}

TEST(ToolCommands, helpAndBadUsage)
{
    const ToolRun help = tool({u"--help"_s});
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.out.toStdString(), HasSubstr("pack ARCHIVE FILE1 ... FILE8"));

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

TEST(ToolCommands, unreadableInputFailsWithAMessage)
{
    const test::TestFolder folder;
    QStringList missing;
    for (int n = 1; n <= 8; ++n)
        missing.append(folder.file(u"absent%1.html"_s.arg(n)));
    const ToolRun pack = tool(QStringList{u"pack"_s, folder.file(u"a.zip"_s)} + missing);
    EXPECT_EQ(pack.status, 1);
    EXPECT_THAT(pack.err.toStdString(), HasSubstr("cannot read"));

    folder.write(u"program/mfcvmd.dll"_s, QByteArray(300, 'x'));
    const ToolRun build = tool({u"build"_s, folder.file(u"program"_s)});
    EXPECT_EQ(build.status, 1);
    EXPECT_THAT(build.err.toStdString(), HasSubstr("cannot unpack"));

    const ToolRun empty = tool({u"build"_s, folder.file(u"nothing"_s)});
    EXPECT_EQ(empty.status, 1);
}

} // namespace
} // namespace scentry
