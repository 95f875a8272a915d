/*
 * Carries out the tool's commands: runTool matches the first word, hands the remaining words to a
 * handler and returns its exit status. Packing reads and converts all the bookmark exports in
 * memory before it writes a zip archive or loose source files. Generating goes the other way,
 * writing made-up directories as exports that packing can take in the same order. Building runs
 * the program's own installer on a folder and reports its outcome. The handlers defined here share
 * one pair of streams, with results and progress on the first and problems on the second.
 */
#include "ToolCommands.h"

#include "CnvWriter.h"
#include "FetchCommand.h"
#include "HotDogsCommand.h"
#include "ReleaseSigningCommands.h"
#include "SyntheticDirectory.h"
#include "ToolStatus.h"
#include "archive/ZipWriter.h"
#include "core/ErrorLog.h"
#include "core/FileHelpers.h"
#include "core/FileSystem.h"
#include "core/StartupDecision.h"
#include "core/TextHelpers.h"
#include "directory/DirectoryBuilder.h"
#include "directory/DirectoryInstall.h"
#include "personal/bookmarkfile/BookmarkExportReader.h"
#include "personal/bookmarkfile/BookmarkExportWriter.h"
#include "personal/bookmarkfile/ExportFile.h"
#include "platform/Clock.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

using ToolStatus::BadUsage;
using ToolStatus::Done;
using ToolStatus::Failed;

// The largest count generate accepts, itself included; it fits an int, so the parsed number can be
// compared with it directly.
constexpr int MaxGeneratedSites = 10'000'000;

// Holds references to streams that belong to runTool's caller, so it must not outlive that call. A
// const Streams still allows writing, because const does not reach through the references.
struct Streams
{
    QTextStream& out;
    QTextStream& err;
};

// Lets the handlers here pass their Streams as they are, and returns BadUsage from the shared
// function.
int usageError(const Streams& io, const QString& problem)
{
    // The qualification is needed: within this unnamed namespace the bare name finds this overload
    // first, and it takes no QTextStream.
    return scentry::usageError(io.err, problem);
}

// Expects a number from 1 to 8, since it indexes the headings at number - 1. The two-digit prefix
// keeps names in category order when sorted and distinct even if two headings came out alike.
QString exportFileName(int number)
{
    QString name =
        QString::fromUtf16(CategoryHeadings[static_cast<std::size_t>(number - 1)]).toLower();
    // Characters are replaced one for one and runs are not merged: a heading "Sales & Marketing"
    // with number 3 would give "03-sales---marketing.html".
    for (QChar& c : name) {
        if (!c.isLetterOrNumber())
            c = u'-';
    }
    return u"%1-%2.html"_s.arg(number, 2, 10, QChar(u'0')).arg(name);
}

// Counts the entries of kind Site that forEachBookmark visits; other kinds, such as folders, add
// nothing, so a file of empty folders gives 0.
int siteCount(const BookmarkFile& file)
{
    int sites = 0;
    forEachBookmark(file.items, [&sites](const BookmarkNode& entry, int) {
        sites += entry.kind == BookmarkNode::Kind::Site ? 1 : 0;
    });
    return sites;
}

// Converts one export into source file number n; nothing when it cannot be read.
std::optional<ZipMember> convertExport(const QString& path, int n, const Streams& io)
{
    ExportFile file;
    const std::optional<QByteArray> contents = file.read(path);
    if (!contents) {
        io.err << "scentry-tool: cannot read " << path << ": " << file.error() << "\n";
        return std::nullopt;
    }
    // The reader and the writer are given the file name without its folders.
    const QString name = QFileInfo(path).fileName();
    BookmarkExportReader reader(name);
    const std::optional<BookmarkFile> bookmarks = reader.read(*contents);
    if (!bookmarks) {
        io.err << path << ": " << reader.error() << "\n";
        return std::nullopt;
    }
    // An export that parses but holds no site is refused, which stops the whole pack rather than
    // leaving one category empty.
    if (siteCount(*bookmarks) == 0) {
        io.err << path << ": no bookmarks found\n";
        return std::nullopt;
    }
    // A missing heading is only a warning; conversion goes on and the source file is still made.
    if (bookmarks->heading.isEmpty())
        io.err << path << ": no <H1> or <TITLE>: the category has no heading\n";
    for (const QString& message : reader.messages())
        io.err << message << "\n";
    CnvWriter writer(name);
    // The name comes from the position n, not from the export's own name, so the order of the
    // paths on the command line decides which category a file becomes. The writer's messages are
    // read after this line because write runs here.
    ZipMember member{DirectoryBuilder::sourceFileName(n), writer.write(*bookmarks)};
    for (const QString& message : writer.messages())
        io.err << message << "\n";
    return member;
}

// Converts the eight exports; empty when one of them could not be read. Each path is looked
// at before any is read, so that nothing is read or written for a list with a wrong one.
std::optional<std::vector<ZipMember>> convertExports(const QStringList& files, const Streams& io)
{
    for (const QString& path : files) {
        const QString problem = ExportFile::problemWith(path);
        if (!problem.isEmpty()) {
            io.err << "scentry-tool: cannot read " << path << ": " << problem << "\n";
            return std::nullopt;
        }
    }
    std::vector<ZipMember> members;
    // Needs at least SourceCount paths, which pack has checked. The first failure drops the
    // members already converted, so the caller gets all of them or none.
    for (int n = 1; n <= DirectoryBuilder::SourceCount; ++n) {
        std::optional<ZipMember> member = convertExport(files[n - 1], n, io);
        if (!member)
            return std::nullopt;
        members.push_back(std::move(*member));
    }
    return members;
}

// Handles both forms of the command, which differ in where the output goes. Nothing is created or
// written until every export has been converted, so a bad export leaves the destination as it was.
int pack(const QStringList& arguments, const Streams& io)
{
    QStringList rest = arguments;
    QString cnvFolder;
    // The option is recognised only as the first argument; anywhere else it counts as an ordinary
    // path.
    if (!rest.isEmpty() && rest.front() == u"--cnv") {
        if (rest.size() < 2)
            return usageError(io, u"--cnv needs a folder"_s);
        cnvFolder = rest[1];
        rest = rest.mid(2);
    }
    // The archive form has one extra argument, the archive itself: with eight sources it needs 9
    // arguments, while the folder form needs 8 once the option and its folder are removed.
    const int expected = DirectoryBuilder::SourceCount + (cnvFolder.isEmpty() ? 1 : 0);
    if (rest.size() != expected)
        return usageError(io, u"pack takes %1 eight bookmark files, one per category"_s.arg(
                                  cnvFolder.isEmpty() ? u"an archive and"_s : u"--cnv DIR and"_s));
    // In the archive form the first argument is the output, so it must be kept out of the list of
    // files to read.
    const QStringList files = cnvFolder.isEmpty() ? rest.mid(1) : rest;
    const auto members = convertExports(files, io);
    // The conversion has already printed the reason, so only the status is left to return.
    if (!members)
        return Failed;
    if (cnvFolder.isEmpty()) {
        if (!writeZipArchive(rest.front(), *members)) {
            io.err << "scentry-tool: cannot write " << rest.front() << "\n";
            return Failed;
        }
        io.out << "Packed " << members->size() << " source files into " << rest.front() << "\n";
        return Done;
    }
    // mkpath also makes missing parent folders and succeeds when the folder already exists.
    if (!QDir().mkpath(cnvFolder)) {
        io.err << "scentry-tool: cannot create " << cnvFolder << "\n";
        return Failed;
    }
    // Each file is replaced atomically, but the set is not: a failure part-way leaves the files
    // written before it in place.
    for (const ZipMember& member : *members) {
        if (!writeFileAtomically(cnvFolder + u'/' + member.name, member.contents)) {
            io.err << "scentry-tool: cannot write " << cnvFolder << "/" << member.name << "\n";
            return Failed;
        }
    }
    io.out << "Wrote " << members->size() << " source files into " << cnvFolder << "\n";
    return Done;
}

// Prints the build's progress the way the first-run window shows it.
class ConsoleProgress : public BuildObserver
{
public:
    // Keeps a reference to the stream, which must outlive this object.
    explicit ConsoleProgress(QTextStream& out)
        : m_out(out)
    {}
    void sourceStarted(int fileNumber) override
    {
        m_out << "Now building the database " << signedNumberText(fileNumber) << " of 8\n";
        // QTextStream buffers its output; without the flush the progress lines could appear late,
        // well after the step they announce.
        m_out.flush();
    }

private:
    QTextStream& m_out;
};

int build(const QStringList& arguments, const Streams& io)
{
    if (arguments.size() != 1)
        return usageError(io, u"build takes one folder"_s);
    // Made absolute so that the paths derived from it do not depend on the working directory, and
    // so that messages show the full location.
    const QString folder = QDir(arguments.front()).absolutePath();
    if (!QFileInfo(folder).isDir()) {
        io.err << "scentry-tool: no folder " << folder << "\n";
        return Failed;
    }
    // The installer is declared after the objects it is given, so it is destroyed before them;
    // keep that order.
    const AppPaths paths(folder);
    const SystemClock clock;
    const ErrorLog log(paths.errorLogFile(), clock);
    ConsoleProgress progress(io.out);
    const FileSystem disk;
    DirectoryInstall installer(paths, clock, log, progress, disk);
    // Chosen before the installer touches the folder. The Builder window means the first-run
    // archive is installed; any other answer builds from the source files already there.
    const bool firstRun = chooseStartWindow(paths) == StartWindow::Builder;
    const DirectoryInstallReport report =
        firstRun ? installer.installFirstRunArchive() : installer.buildFromSources();
    // Unpacking is checked first, so a failure there is reported with the archive's path and code
    // instead of as a failed build.
    if (!report.unpacked()) {
        io.err << "scentry-tool: cannot unpack " << paths.firstRunArchive() << " (code "
               << report.unzipResult << ")\n";
        return Failed;
    }
    if (!report.build.succeeded) {
        // The specific problem may be empty; the general line below is printed either way and
        // tells which database the user is left with.
        if (!report.build.problem.isEmpty())
            io.err << report.build.problem << "\n";
        io.err << (report.build.previousKept
                       ? "scentry-tool: the database could not be built; the previous one is kept\n"
                       : "scentry-tool: the database could not be built; the new one is put in "
                         "place at the next start\n");
        return Failed;
    }
    const DirectoryCounts& counts = report.build.counts;
    io.out << "Built " << paths.dataFolder() << ": " << counts.categories << " categories, "
           << counts.entries << " entries, " << counts.searchable << " searchable sites, "
           << counts.employerGroups << " employer groups\n";
    return Done;
}

int generate(const QStringList& arguments, const Streams& io)
{
    if (arguments.size() != 2)
        return usageError(io, u"generate takes a number of sites and a folder"_s);
    bool isNumber = false;
    const int sites = arguments[0].toInt(&isNumber);
    // toInt clears isNumber for text such as "1e3" and for values beyond an int. Values that
    // parse, such as 0 or 10000001, are caught by the range test.
    if (!isNumber || sites < 1 || sites > MaxGeneratedSites)
        return usageError(io, u"the number of sites must be 1 to %1"_s.arg(MaxGeneratedSites));
    const QString& folder = arguments[1];
    if (!QDir().mkpath(folder)) {
        io.err << "scentry-tool: cannot create " << folder << "\n";
        return Failed;
    }
    // The whole directory is built in memory before the first file is written, so memory use grows
    // with the number of sites.
    const auto files = generateDirectory(sites);
    for (int n = 1; n <= 8; ++n) {
        const QString path = folder + u'/' + exportFileName(n);
        if (!writeFileAtomically(path,
                                 writeBookmarkExport(files[static_cast<std::size_t>(n - 1)]))) {
            io.err << "scentry-tool: cannot write " << path << "\n";
            return Failed;
        }
        // A path is printed once its file is written, so after a failure the output lists the
        // finished files. The order is the category order pack expects.
        io.out << path << "\n";
    }
    return Done;
}

} // namespace

// Must be kept in step with the commands runTool accepts and the values in ToolStatus. The
// literals join into one string, and the suffix on the last applies to all of it.
QString toolUsage()
{
    return u"Usage: scentry-tool COMMAND ...\n"
           u"\n"
           u"Commands:\n"
           u"  pack ARCHIVE FILE1 ... FILE8\n"
           u"      Reads eight bookmark files in the Netscape bookmark file format (browser\n"
           u"      exports), one per category in category order, and writes the builder's\n"
           u"      source files j1.cnv to j8.cnv into the zip archive ARCHIVE.\n"
           u"  pack --cnv DIR FILE1 ... FILE8\n"
           u"      The same, writing the eight source files into DIR instead.\n"
           u"  build FOLDER\n"
           u"      Does in FOLDER what Scentry's first start does: unpacks FOLDER/mfcvmd.dll\n"
           u"      when it is the archive, then builds data/ and update.txt from the j*.cnv\n"
           u"      files in FOLDER.\n"
           u"  generate N DIR\n"
           u"      Writes a made-up directory of N sites as eight bookmark files into DIR.\n"
           u"  fetch FOLDER [--all] WORD...\n"
           u"      Searches the site names of the directory in FOLDER as Scentry's Fetch\n"
           u"      does: sites whose names hold any of the words (with --all, every word).\n"
           u"      Prints one line per site: its key, its name and its description, with\n"
           u"      tabs between them, then \"Found: \" and the count.\n"
           u"  hotdogs import FOLDER FILE\n"
           u"      Brings the bookmarks of a browser's export FILE into the Hot Dogs of the\n"
           u"      program folder FOLDER, as File, Import Bookmarks does: one Hot Dogs\n"
           u"      folder per export folder holding bookmarks, named by its path. Prints\n"
           u"      how many were imported, into how many folders, and how many were left\n"
           u"      out (scripts, places and addresses longer than 350 characters).\n"
           u"  hotdogs export FOLDER FILE\n"
           u"      Writes the Hot Dogs of the program folder FOLDER into FILE as a bookmark\n"
           u"      file that browsers import, as File, Export Hot Dogs does.\n"
           u"  keygen KEYFILE\n"
           u"      Makes a new key pair for signing upgrades or directory updates and writes\n"
           u"      it to KEYFILE, which must not exist yet; prints the public key as the\n"
           u"      settings upgradekey and updatekey in [Server] take it.\n"
           u"  sign-upgrade KEYFILE ARCHIVE VERSION\n"
           u"      Signs with the key in KEYFILE the statement that the upgrade archive\n"
           u"      ARCHIVE is release VERSION, with its size, SHA-256 and members, into\n"
           u"      ARCHIVE.statement, and the archive itself into ARCHIVE.sig; both are\n"
           u"      published beside it, as upgrade.zip.statement and upgrade.zip.sig.\n"
           u"  sign-update KEYFILE ARCHIVE DATE\n"
           u"      Signs with the key in KEYFILE the statement that the directory archive\n"
           u"      ARCHIVE (holding j1.cnv to j8.cnv) is the directory of DATE, the date\n"
           u"      update1.txt announces, with its size, SHA-256 and sources, into\n"
           u"      ARCHIVE.statement; it is published beside it as update.zip.statement.\n"
           u"  --help\n"
           u"      Shows this text.\n"
           u"\n"
           u"Exit status: 0 done, 1 failed, 2 bad usage.\n"_s;
}

// Command names are matched exactly, including case. The streams are not flushed here.
int runTool(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    const Streams io{out, err};
    if (arguments.isEmpty())
        return usageError(io, u"no command given"_s);
    const QString& command = arguments.front();
    // Handlers receive the arguments without the command word, so their own first argument is at
    // index 0.
    const QStringList rest = arguments.mid(1);
    // Help that was asked for is a success and goes to the output stream, while a missing or
    // unknown command goes to the error stream with BadUsage.
    if (command == u"--help" || command == u"-h" || command == u"help") {
        out << toolUsage();
        return Done;
    }
    if (command == u"pack")
        return pack(rest, io);
    if (command == u"build")
        return build(rest, io);
    if (command == u"generate")
        return generate(rest, io);
    // The program in main.cpp answers fetch itself before starting the commands program; this
    // branch serves runTool when it is given the command directly.
    if (command == u"fetch")
        return fetch(rest, out, err);
    if (command == u"hotdogs")
        return hotdogs(rest, out, err);
    if (command == u"keygen")
        return keygen(rest, out, err);
    if (command == u"sign-upgrade")
        return signUpgrade(rest, out, err);
    if (command == u"sign-update")
        return signUpdate(rest, out, err);
    return usageError(io, u"unknown command '%1'"_s.arg(command));
}

} // namespace scentry
