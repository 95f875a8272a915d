/*
 * Checks how a release statement is written as text, signed, read back and compared with an
 * archive on disk. Most cases start from one sample statement, whose text is altered in one place
 * and then signed again, so that a refusal comes from the content and not from a bad signature.
 * The last test builds its statements from a real zip file and then damages that file.
 */
#include "archive/ZipWriter.h"
#include "online/SignedStatement.h"
#include "support/TestFolder.h"
#include "support/UpgradeRelease.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

// The second member has a space and non-ASCII letters in its name and a size of 0, so that the
// round trip covers these too. The unpacked size is 100 + 0 = 100.
ReleaseStatement sample()
{
    return {u"directory"_s,
            u"12/14/2026 1:00:00 AM"_s,
            4321,
            QByteArray(32, '\x5a'),
            {{u"j1.cnv"_s, 100}, {u"Ünïcode name.txt"_s, 0}}};
}

TEST(ReleaseStatement, aSignedStatementReadsBackAsWritten_andOnlyWithItsKey)
{
    const test::TestSigningKey key;
    const test::TestSigningKey stranger;
    const QByteArray published = key.signedStatement(sample());

    EXPECT_EQ(readSignedStatement(published, key.publicText()), sample());
    EXPECT_EQ(readSignedStatement(published, stranger.publicText()), std::nullopt);
    // A key text that is no key at all gives no statement, just as a wrong key does.
    EXPECT_EQ(readSignedStatement(published, u"not a key"_s), std::nullopt);
    EXPECT_EQ(sample().unpackedSize(), 100);
    EXPECT_EQ(sample().memberNames(), (QStringList{u"j1.cnv"_s, u"Ünïcode name.txt"_s}));
}

// Signed by the right key but not a statement the program can act on: each is refused whole.
TEST(ReleaseStatement, signedTextThatIsNoWholeStatementIsRefused)
{
    const test::TestSigningKey key;
    const QByteArray text = statementText(sample());
    // Signs the body after it was altered, so the signature itself is valid.
    const auto signedText = [&key](const QByteArray& body) {
        return withSignature(body, key.sign(body));
    };
    QByteArray duplicateMember = text;
    // Differs from j1.cnv only in case and size, so names have to be compared without regard to
    // case for this to count as a duplicate.
    duplicateMember.append("member: 5 J1.CNV\n");
    QByteArray repeatedKind = text;
    repeatedKind.append("kind: upgrade\n");
    QByteArray unknownLine = text;
    unknownLine.append("note: more\n");
    // Cuts at the first member line; the members come last, so every other field stays.
    QByteArray noMembers = text.first(text.indexOf("member: "));
    QByteArray shortHash = text;
    // The 64 hex digits of the 32 bytes shrink to 4, which stand for only two bytes.
    shortHash.replace(QByteArray(32, '\x5a').toHex(), "5a5a");
    QByteArray pathMember = text;
    pathMember.replace("member: 100 j1.cnv", "member: 100 ../j1.cnv");
    QByteArray badSize = text;
    badSize.replace("archive-size: 4321", "archive-size: -4321");
    const struct
    {
        const char* label;
        QByteArray published;
    } cases[] = {
        {"a member twice", signedText(duplicateMember)},
        {"the kind twice", signedText(repeatedKind)},
        {"a line of no field", signedText(unknownLine)},
        {"no members", signedText(noMembers)},
        {"a short hash", signedText(shortHash)},
        {"a member with a path", signedText(pathMember)},
        {"a negative size", signedText(badSize)},
        {"text after the signature", signedText(text) + "member: 1 x\n"},
        {"no heading", signedText(text.sliced(text.indexOf('\n') + 1))},
        {"no signature line", text},
        {"empty", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readSignedStatement(c.published, key.publicText()), std::nullopt) << c.label;
    // Fields that cannot be written as one line make no text to sign.
    ReleaseStatement broken = sample();
    // Written as it is, the line break would put "member: 1 evil" on a line of its own and so add
    // a member to the signed text.
    broken.release = u"2.1.0\nmember: 1 evil"_s;
    EXPECT_TRUE(statementText(broken).isEmpty());
}

TEST(ReleaseStatement, anArchiveIsDescribedByItsBytesAndMembers_andMatchesOnlyItself)
{
    const test::TestFolder folder;
    const QString archive = folder.file(u"update.zip"_s);
    ASSERT_TRUE(writeZipArchive(
        archive, {{u"sources/J1.CNV"_s, "one"}, {u"j2.cnv"_s, "second"}, {u"extra.bin"_s, "x"}}));

    // Without a list of names every member is described, and folders are dropped: sources/J1.CNV
    // becomes J1.CNV.
    const std::optional<ReleaseStatement> all =
        describeArchive(archive, u"directory"_s, u"12/14/2026"_s);
    ASSERT_TRUE(all.has_value());
    EXPECT_EQ(all->archiveSize, QFileInfo(archive).size());
    EXPECT_EQ(all->memberNames(), (QStringList{u"J1.CNV"_s, u"j2.cnv"_s, u"extra.bin"_s}));
    EXPECT_TRUE(archiveMatches(*all, archive));

    // With a list, only the named members are described. They are found whatever their case and
    // take the spelling of the list, so J1.CNV is recorded as j1.cnv with the 3 bytes of "one".
    const std::optional<ReleaseStatement> sources =
        describeArchive(archive, u"directory"_s, u"12/14/2026"_s, {u"j1.cnv"_s, u"j2.cnv"_s});
    ASSERT_TRUE(sources.has_value());
    EXPECT_EQ(sources->members, (std::vector<ArchiveMember>{{u"j1.cnv"_s, 3}, {u"j2.cnv"_s, 6}}));
    // One name that the archive lacks is enough to get no statement.
    EXPECT_EQ(describeArchive(archive, u"directory"_s, u"x"_s, {u"j3.cnv"_s}), std::nullopt);
    EXPECT_EQ(describeArchive(folder.file(u"none.zip"_s), u"directory"_s, u"x"_s), std::nullopt);

    QByteArray bytes = folder.read(u"update.zip"_s);
    // Flips a single bit in the middle. The size stays the same, so only a look at the contents
    // can tell the files apart.
    bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 1);
    folder.write(u"update.zip"_s, bytes);
    EXPECT_FALSE(archiveMatches(*all, archive));
    folder.write(u"update.zip"_s, bytes + "more");
    EXPECT_FALSE(archiveMatches(*all, archive));
}

} // namespace
} // namespace scentry
