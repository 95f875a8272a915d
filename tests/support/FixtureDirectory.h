/*
 * Writes eight category source files into a test folder and has DirectoryBuilder turn them into a
 * directory there. One function takes the lines of any eight sources, encodes them and runs the
 * build; the other supplies a fixed set of lines and hands it to the first. Tests that look up
 * nodes by index or by title depend on the order and wording of that fixed set, so a changed line
 * can reach far.
 */
#pragma once

#include "core/AppPaths.h"
#include "core/ErrorLog.h"
#include "core/FileSystem.h"
#include "directory/DirectoryBuilder.h"
#include "directory/SourceDisguise.h"
#include "platform/Cp1252.h"
#include "support/FixedClock.h"
#include "support/TestFolder.h"

#include <QStringList>

#include <array>

namespace scentry::test {

using namespace Qt::StringLiterals;

// A directory built by the real builder from the eight source files' lines.
inline void buildDirectory(const TestFolder& folder, const FixedClock& clock,
                           const std::array<QStringList, 8>& sources)
{
    // File names count from 1 and the array from 0: sources[2] becomes j3.cnv. An empty list still
    // writes its file, with no bytes in it.
    for (int n = 1; n <= 8; ++n) {
        QByteArray bytes;
        // Each line is converted to code page 1252 and disguised on its own; the line end is added
        // afterwards, so CR LF stays undisguised in the file.
        for (const QString& line : sources[static_cast<std::size_t>(n - 1)])
            bytes += SourceDisguise::disguise(toCp1252(line)) + "\r\n";
        folder.write(u"j%1.cnv"_s.arg(n), bytes);
    }
    BuildObserver quiet;
    // The build gets a log file of its own, apart from the scerror.txt that the window fixtures
    // read back as the error log.
    const ErrorLog log(folder.file(u"build-log.txt"_s), clock);
    const FileSystem disk;
    // The builder is a temporary that works on the locals above, so they must be declared before
    // it. Sources are read from the same folder that AppPaths is given.
    DirectoryBuilder(AppPaths(folder.path()), clock, log, quiet, disk)
        .Loadhtml(folder.path(), SourceRemoval::AfterBuild);
}

// A small directory built by the real builder: two ordinary categories, then five empty ones,
// the employers (category 7) with three groups, and the recruiters.
inline void buildFixtureDirectory(const TestFolder& folder, const FixedClock& clock)
{
    std::array<QStringList, 8> sources;
    const auto write = [&](int n, const QStringList& lines) {
        sources[static_cast<std::size_t>(n - 1)] = lines;
    };
    // The tabs follow the nesting: one inside the category's list, two inside Boards. This
    // category mixes http, mailto, https and file links, and Quiet folder has neither a
    // description nor a list of its own.
    write(1, {u"<H1>Big Dogs</H1>"_s, u"<DD>The biggest boards."_s, u"<DL><p>"_s,
              u"\t<DT><H3>Boards</H3>"_s, u"\t<DD>General job boards."_s, u"\t<DL><p>"_s,
              u"\t\t<DT><A HREF=\"http://www.dice.com/\">Dice</A>"_s, u"\t\t<DD>Technology jobs."_s,
              u"\t\t<DT><A HREF=\"mailto:jobs@example.org\">Mail the pack</A>"_s,
              u"\t\t<DD>Ask us anything."_s, u"\t</DL><p>"_s, u"\t<DT><H3>Quiet folder</H3>"_s,
              u"\t<DT><A HREF=\"https://www.usajobs.gov/\">USAJOBS</A>"_s,
              u"\t<DT><A HREF=\"file:///etc/passwd\">Not a site</A>"_s,
              u"\t<DD>A local file that must never open."_s, u"</DL><p>"_s});
    write(2, {u"<H1>Search Where</H1>"_s, u"<DL><p>"_s,
              u"\t<DT><A HREF=\"news:misc.jobs.offered\">Jobs offered</A>"_s, u"</DL><p>"_s});
    // Categories 3 to 6 consist of their heading alone, with no list after it.
    for (int n = 3; n <= 6; ++n)
        write(n, {u"<H1>Category %1</H1>"_s.arg(n)});
    // Retail Banks sits inside Banks and gives the directory its deepest link, at three tabs. The
    // three outer groups are not in alphabetical order, so a test can tell source order from
    // sorted order.
    write(7, {u"<H1>Jobs at Employers</H1>"_s,
              u"<DL><p>"_s,
              u"\t<DT><H3>Banks</H3>"_s,
              u"\t<DD>Banks hire too."_s,
              u"\t<DL><p>"_s,
              u"\t\t<DT><A HREF=\"https://bank.example/careers\">First Bank</A>"_s,
              u"\t\t<DT><H3>Retail Banks</H3>"_s,
              u"\t\t<DL><p>"_s,
              u"\t\t\t<DT><A HREF=\"https://retail.example/jobs\">Retail Bank</A>"_s,
              u"\t\t</DL><p>"_s,
              u"\t</DL><p>"_s,
              u"\t<DT><H3>Airlines</H3>"_s,
              u"\t<DL><p>"_s,
              u"\t\t<DT><A HREF=\"https://air.example/careers\">Air Example</A>"_s,
              u"\t</DL><p>"_s,
              u"\t<DT><H3>Hospitals</H3>"_s,
              u"\t<DL><p>"_s,
              u"\t\t<DT><A HREF=\"https://care.example/\">Care Example</A>"_s,
              u"\t</DL><p>"_s,
              u"</DL><p>"_s});
    write(8, {u"<H1>Recruiters and Agencies</H1>"_s, u"<DL><p>"_s,
              u"\t<DT><A HREF=\"https://recruit.example/\">Recruit Example</A>"_s, u"</DL><p>"_s});
    buildDirectory(folder, clock, sources);
}

} // namespace scentry::test
