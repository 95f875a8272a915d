/*
 * Unpacks small archives into a temporary folder and checks the result code together with what is
 * on disk afterwards. Ordinary archives come from writeZipArchive(), while RawArchive talks to
 * libzip directly to store links and names as given. The tests share one archive path and one
 * target folder, so a later step in a test overwrites the archive of the one before. A refusal has
 * to leave the target empty, and so the file listing matters as much as the code.
 */
#include "archive/UnzipFiles.h"
#include "archive/ZipWriter.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>

#include <gmock/gmock.h>
#include <zip.h>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

// Writes archives that no honest tool writes: links and arbitrary raw names.
class RawArchive
{
public:
    explicit RawArchive(const QString& path)
    {
        int error = 0;
        // ZIP_TRUNCATE discards what the file held before, so a test can build several archives at
        // the same path.
        m_archive =
            zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    }
    // libzip writes the file in zip_close(). The object must therefore go out of scope before the
    // archive is read, which is why the tests build it inside a block of its own.
    ~RawArchive()
    {
        if (m_archive)
            zip_close(m_archive);
    }

    zip_int64_t add(const char* name, const QByteArray& contents)
    {
        // libzip reads the buffer when the archive is closed, and the 0 passed below leaves its
        // ownership here. The copy has to live until then; growth of the vector does not move the
        // bytes that a QByteArray points to.
        m_keep.push_back(contents);
        zip_source_t* source = zip_source_buffer(m_archive, m_keep.back().constData(),
                                                 static_cast<zip_uint64_t>(contents.size()), 0);
        // ZIP_FL_ENC_RAW stores the name's bytes as they stand. The result is the index of the new
        // member.
        return zip_file_add(m_archive, name, source, ZIP_FL_ENC_RAW);
    }
    // A zip archive stores a symbolic link as a member whose contents are the path it points to.
    // What makes it a link is the Unix file mode, kept in the upper 16 bits of the external
    // attributes.
    void addLink(const char* name, const QByteArray& target)
    {
        const zip_int64_t index = add(name, target);
        zip_file_set_external_attributes(m_archive, static_cast<zip_uint64_t>(index), 0,
                                         ZIP_OPSYS_UNIX, (S_IFLNK | 0777u) << 16);
    }

private:
    zip_t* m_archive = nullptr;
    std::vector<QByteArray> m_keep;
};

class UnzipTest : public testing::Test
{
protected:
    // The archive has no zip extension, so unpacking has to go by the contents of the file.
    QString archive() const { return folder.file(u"m1.dll"_s); }
    QString target() const { return folder.file(u"target"_s); }
    // Sorted by name, so the result can be compared with a fixed list. A target folder that does
    // not exist gives an empty list too.
    QStringList extracted() const
    {
        return QDir(target()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                        QDir::Name);
    }
    // Everything in the test folder outside the target, except the archive itself.
    QStringList outside() const
    {
        QStringList entries =
            QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        entries.removeAll(u"m1.dll"_s);
        entries.removeAll(u"target"_s);
        return entries;
    }

    test::TestFolder folder;
};

TEST_F(UnzipTest, everyMemberLandsDirectlyInTheTargetFolder)
{
    // Folders in a name are dropped, so sources/deep/j2.cnv lands as j2.cnv, and the entry for the
    // folder itself leaves nothing behind.
    ASSERT_TRUE(writeZipArchive(
        archive(), {{u"j1.cnv"_s, "one"}, {u"sources/deep/j2.cnv"_s, "two"}, {u"sources/"_s, {}}}));
    EXPECT_EQ(unzipFiles(archive(), target()), UnzipResult::Ok);
    EXPECT_EQ(extracted(), (QStringList{u"j1.cnv"_s, u"j2.cnv"_s}));
    EXPECT_EQ(folder.read(u"target/j2.cnv"_s), QByteArray("two"));
}

TEST_F(UnzipTest, existingFilesAreReplacedWithoutAQuestion)
{
    // The old contents are longer than the new, so writing over them without cutting the file
    // would leave a tail.
    folder.write(u"target/j1.cnv"_s, "old and longer contents");
    ASSERT_TRUE(writeZipArchive(archive(), {{u"j1.cnv"_s, "new"}}));
    EXPECT_EQ(unzipFiles(archive(), target()), UnzipResult::Ok);
    EXPECT_EQ(folder.read(u"target/j1.cnv"_s), QByteArray("new"));
}

TEST_F(UnzipTest, namesThatPointElsewhereAreFlattenedIntoTheTarget)
{
    {
        // The names cover both kinds of slash, an absolute path, and a drive letter with and
        // without a slash. Each is cut to its last part: D:escape5.txt becomes escape5.txt.
        RawArchive raw(archive());
        raw.add("../escape1.txt", "a");
        raw.add("/tmp/escape2.txt", "b");
        raw.add("C:\\Windows\\escape3.txt", "c");
        raw.add("a\\..\\..\\escape4.txt", "d");
        raw.add("D:escape5.txt", "e");
    }
    EXPECT_EQ(unzipFiles(archive(), target()), UnzipResult::Ok);
    EXPECT_EQ(extracted(), (QStringList{u"escape1.txt"_s, u"escape2.txt"_s, u"escape3.txt"_s,
                                        u"escape4.txt"_s, u"escape5.txt"_s}));
    EXPECT_TRUE(outside().isEmpty());
    // A file of this name may be there for other reasons, so it counts just when it was changed
    // within the last five seconds.
    EXPECT_FALSE(
        QFile::exists(u"/tmp/escape2.txt"_s) &&
        QFileInfo(u"/tmp/escape2.txt"_s).lastModified().secsTo(QDateTime::currentDateTime()) < 5);
}

TEST_F(UnzipTest, unsafeMembersRefuseTheWholeArchive)
{
    // In the second case sub/.. would be cut to "..", and in the third the name is "." from the
    // start; neither can name a file in the target.
    const struct
    {
        const char* label;
        std::function<void(RawArchive&)> fill;
    } cases[] = {
        {"link",
         [](RawArchive& a) {
             a.add("j1.cnv", "x");
             a.addLink("j2.cnv", "/etc/passwd");
         }},
        {"dotdot",
         [](RawArchive& a) {
             a.add("j1.cnv", "x");
             a.add("sub/..", "y");
         }},
        {"dot", [](RawArchive& a) { a.add(".", "y"); }},
        {"control", [](RawArchive& a) { a.add("j1\n.cnv", "y"); }},
    };
    for (const auto& c : cases) {
        {
            RawArchive raw(archive());
            c.fill(raw);
        }
        EXPECT_EQ(unzipFiles(archive(), target()), UnzipResult::BadArchive) << c.label;
        // The first two cases begin with a harmless j1.cnv. Its absence shows that the members are
        // checked before the first one is written.
        EXPECT_TRUE(extracted().isEmpty()) << c.label;
    }
}

TEST_F(UnzipTest, aLinkAlreadyInTheTargetIsReplaced_notFollowed)
{
    folder.write(u"precious.txt"_s, "user data");
    QDir().mkpath(target());
    ASSERT_TRUE(QFile::link(folder.file(u"precious.txt"_s), folder.file(u"target/j1.cnv"_s)));
    ASSERT_TRUE(writeZipArchive(archive(), {{u"j1.cnv"_s, "new"}}));

    EXPECT_EQ(unzipFiles(archive(), target()), UnzipResult::Ok);
    // Writing through the link would have changed this file; the link itself has to give way to a
    // new one.
    EXPECT_EQ(folder.read(u"precious.txt"_s), QByteArray("user data"));
    EXPECT_EQ(folder.read(u"target/j1.cnv"_s), QByteArray("new"));
}

TEST_F(UnzipTest, archivesBeyondTheLimitsAreRefusedBeforeWriting)
{
    // Four mebibytes of zeros pack into a few kilobytes, which gives an archive that is small on
    // disk and large when unpacked.
    const QByteArray zeros(4 * 1024 * 1024, '\0');
    ASSERT_TRUE(writeZipArchive(archive(), {{u"j1.cnv"_s, "small"}, {u"bomb.bin"_s, zeros}}));

    UnzipLimits ratio;
    ratio.maxRatio = 100;
    EXPECT_EQ(unzipFiles(archive(), target(), ratio), UnzipResult::TooLarge);
    UnzipLimits total;
    // One mebibyte allowed against a member of four.
    total.maxTotalBytes = 1024 * 1024;
    EXPECT_EQ(unzipFiles(archive(), target(), total), UnzipResult::TooLarge);
    UnzipLimits members;
    members.maxMembers = 1;
    EXPECT_EQ(unzipFiles(archive(), target(), members), UnzipResult::TooLarge);
    // Plain zeros pack better than a thousand to one: refused as they stand.
    EXPECT_EQ(unzipFiles(archive(), target()), UnzipResult::TooLarge);
    // j1.cnv is small and comes first, yet it is not written: the limits are applied to the whole
    // archive beforehand.
    EXPECT_TRUE(extracted().isEmpty());

    UnzipLimits generous;
    // Just the ratio is raised. Size and member count are within the default limits, so the same
    // archive now unpacks.
    generous.maxRatio = 100000;
    EXPECT_EQ(unzipFiles(archive(), target(), generous), UnzipResult::Ok);
    EXPECT_EQ(extracted().size(), 2);
}

// An update takes only the members it needs: the rest, however many and however large, is
// never written nor counted; a wanted member is written under its wanted name.
TEST_F(UnzipTest, onlyTheNamedMembersAreUnpacked_theRestPassedOverUnwritten)
{
    const QByteArray mebibyteOfZeros(1024 * 1024, '\0');
    // The wanted name j1.cnv matches this member although its folder and its letter case differ.
    std::vector<ZipMember> members{{u"sources/J1.CNV"_s, "one"}, {u"j2.cnv"_s, "two"}};
    // Forty members of one mebibyte stand against the total of 1024 bytes set below, so the call
    // can succeed just when members passed over are not counted.
    for (int i = 0; i < 40; ++i)
        members.push_back({u"padding%1.bin"_s.arg(i), mebibyteOfZeros});
    members.push_back({u"run-me.sh"_s, "#!/bin/sh\n"});
    ASSERT_TRUE(writeZipArchive(archive(), members));

    UnzipLimits sources;
    // j3.cnv is not in the archive; a wanted member that is missing is no error.
    sources.onlyMembers = QStringList{u"j1.cnv"_s, u"j2.cnv"_s, u"j3.cnv"_s};
    sources.maxTotalBytes = 1024;
    EXPECT_EQ(unzipFiles(archive(), target(), sources), UnzipResult::Ok);
    EXPECT_EQ(extracted(), (QStringList{u"j1.cnv"_s, u"j2.cnv"_s}));
    EXPECT_EQ(folder.read(u"target/j1.cnv"_s), QByteArray("one"));

    // The members passed over are still checked: a hostile one refuses the archive.
    {
        RawArchive raw(archive());
        raw.add("j1.cnv", "one");
        raw.addLink("elsewhere", "/etc/passwd");
    }
    EXPECT_EQ(unzipFiles(folder.file(u"m1.dll"_s), folder.file(u"second"_s), sources),
              UnzipResult::BadArchive);
    // The folder itself is missing, so the refusal comes before the target is created.
    EXPECT_FALSE(QFile::exists(folder.file(u"second"_s)));
}

TEST_F(UnzipTest, missingEmptyOrDamagedArchivesGiveANonZeroCode)
{
    EXPECT_EQ(unzipFiles(folder.file(u"absent.zip"_s), target()), UnzipResult::NotFound);
    // A file that is not a zip archive gives the same code as a missing one.
    folder.write(u"m1.dll"_s, "this is not a zip archive at all");
    EXPECT_EQ(unzipFiles(archive(), target()), UnzipResult::NotFound);

    ASSERT_TRUE(writeZipArchive(archive(), {}));
    // An archive without members must not pass as a success; the exact code is left open.
    EXPECT_NE(unzipFiles(archive(), target()), UnzipResult::Ok);

    QByteArray text;
    for (int i = 0; i < 2000; ++i)
        text += "line " + QByteArray::number(i) + " of a bookmark source\r\n";
    ASSERT_TRUE(writeZipArchive(archive(), {{u"j1.cnv"_s, text}}));
    QByteArray bytes = folder.read(u"m1.dll"_s);
    // The directory of a zip archive stands at its end, so cutting the file in half loses it along
    // with part of the data.
    folder.write(u"m1.dll"_s, bytes.first(bytes.size() / 2));
    EXPECT_NE(unzipFiles(archive(), target()), UnzipResult::Ok);

    // The array still holds the whole file, so this byte is the one damage. The local header takes
    // 30 bytes and the name six, which puts offset 60 beyond both.
    bytes[60] = static_cast<char>(bytes[60] ^ 0x5A); // inside the compressed data
    folder.write(u"m1.dll"_s, bytes);
    EXPECT_NE(unzipFiles(archive(), target()), UnzipResult::Ok);
    // The damage shows up while the data is being unpacked, and even then no partial file may stay
    // in the target.
    EXPECT_TRUE(extracted().isEmpty());
}

} // namespace
} // namespace scentry
