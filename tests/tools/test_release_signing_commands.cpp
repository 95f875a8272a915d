/*
 * Runs the tool's keygen, sign-upgrade and sign-update commands and checks the files they leave
 * with the program's own readers and libsodium. A test makes a key first, takes the public half
 * from the printed output, signs an archive built with writeZipArchive(), and reads what then lies
 * beside the archive: a .statement, and for an upgrade a .sig too. The statement lists members and
 * sizes, while the .sig covers the raw bytes of the archive. The last test holds the exit
 * statuses: 2 for wrong arguments, 1 for a command that could not do its work.
 */
#include "archive/ZipWriter.h"
#include "online/SignedStatement.h"
#include "online/UpgradeSignature.h"
#include "support/TestFolder.h"
#include "support/ToolRun.h"

#include <QFile>
#include <QFileInfo>

#include <gmock/gmock.h>

#include <sodium.h>

using namespace Qt::StringLiterals;
using testing::HasSubstr;

namespace scentry {
namespace {

using test::tool;
using test::ToolRun;

// The public key keygen printed: its last line.
QString printedKey(const ToolRun& run)
{
    // Trimmed first: with the final newline left on, the last section would be empty.
    return run.out.trimmed().section(u'\n', -1);
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whether the bare signature verifies the whole archive, as copies older than the statement
// check it.
bool signatureVerifies(const QString& archivePath, const QString& signaturePath, const QString& key)
{
    const std::optional<QByteArray> publicKey = UpgradeSignature::readKeyText(key);
    const QByteArray archive = fileBytes(archivePath);
    const QByteArray signature = fileBytes(signaturePath);
    // These come before the call because libsodium reads crypto_sign_BYTES from the signature
    // pointer, whatever the array holds, and the key is dereferenced below. Calling sodium_init()
    // again is allowed: it returns 1 once the library is set up and is negative only on failure.
    if (!publicKey || signature.size() != crypto_sign_BYTES || sodium_init() < 0)
        return false;
    return crypto_sign_verify_detached(
               reinterpret_cast<const unsigned char*>(signature.constData()),
               reinterpret_cast<const unsigned char*>(archive.constData()),
               static_cast<unsigned long long>(archive.size()),
               reinterpret_cast<const unsigned char*>(publicKey->constData())) == 0;
}

std::vector<ZipMember> directorySources()
{
    // j1.cnv holds one byte, j2.cnv two, and so on to eight for j8.cnv, so the sizes differ and
    // add up to 36.
    std::vector<ZipMember> members;
    for (int n = 1; n <= 8; ++n)
        members.push_back({u"j%1.cnv"_s.arg(n), QByteArray(n, 'c')});
    return members;
}

TEST(ReleaseSigningCommands, aKeyMadeByKeygenSignsReleasesThatVerifyAgainstThePrintedKey)
{
    const test::TestFolder folder;
    const QString keyFile = folder.file(u"signing.key"_s);
    const QString archive = folder.file(u"upgrade.zip"_s);
    ASSERT_TRUE(
        writeZipArchive(archive, {{u"upgrade"_s, "#!/bin/sh\n"}, {u"docs/help.html"_s, "help"}}));

    const ToolRun made = tool({u"keygen"_s, keyFile});
    ASSERT_EQ(made.status, 0) << made.err.toStdString();
    const QString key = printedKey(made);
    EXPECT_TRUE(UpgradeSignature::readKeyText(key).has_value()) << key.toStdString();
    // Read and write for the owner alone, mode 0600. Qt reports the owner's rights a second time
    // as the user's when the current user owns the file.
    EXPECT_EQ(QFile::permissions(keyFile),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    // The newlines on both sides make this a match of a whole line, so the key in the file is
    // exactly the one printed.
    EXPECT_TRUE(folder.read(u"signing.key"_s).contains("\npublic " + key.toLatin1() + "\n"));

    const ToolRun signedRun = tool({u"sign-upgrade"_s, keyFile, archive, u"2.1.0"_s});
    ASSERT_EQ(signedRun.status, 0) << signedRun.err.toStdString();
    EXPECT_THAT(signedRun.out.toStdString(), HasSubstr(key.toStdString()));
    const QString signature = archive + u".sig"_s;
    EXPECT_EQ(QFileInfo(signature).size(), UpgradeSignature::SignatureBytes);
    EXPECT_TRUE(signatureVerifies(archive, signature, key));
    const std::optional<ReleaseStatement> statement =
        readSignedStatement(folder.read(u"upgrade.zip.statement"_s), key);
    ASSERT_TRUE(statement.has_value());
    EXPECT_EQ(statement->kind, u"upgrade"_s);
    EXPECT_EQ(statement->release, u"2.1.0"_s);
    // Members are listed by file name without their folder: docs/help.html becomes help.html. The
    // sizes are the unpacked ones, 10 bytes for "#!/bin/sh" with its newline and 4 for "help".
    EXPECT_EQ(statement->members,
              (std::vector<ArchiveMember>{{u"upgrade"_s, 10}, {u"help.html"_s, 4}}));
    EXPECT_TRUE(archiveMatches(*statement, archive));

    // Another key's signature, or the archive changed afterwards, no longer verify.
    const ToolRun other = tool({u"keygen"_s, folder.file(u"other.key"_s)});
    EXPECT_FALSE(signatureVerifies(archive, signature, printedKey(other)));
    EXPECT_FALSE(readSignedStatement(folder.read(u"upgrade.zip.statement"_s), printedKey(other)));
    // Written over the same path while the signature file and the parsed statement stay as they
    // were. The upgrade member grows from 10 to 19 bytes and help.html is gone, so neither can
    // match.
    ASSERT_TRUE(writeZipArchive(archive, {{u"upgrade"_s, "#!/bin/sh\nrm -rf ~\n"}}));
    EXPECT_FALSE(signatureVerifies(archive, signature, key));
    EXPECT_FALSE(archiveMatches(*statement, archive));
}

TEST(ReleaseSigningCommands, aDirectoryUpdateIsSignedForItsDateAndItsEightSources)
{
    const test::TestFolder folder;
    const QString keyFile = folder.file(u"directory.key"_s);
    const QString archive = folder.file(u"update.zip"_s);
    std::vector<ZipMember> members = directorySources();
    // A member beyond the eight sources: it is absent from the statement below, and
    // archiveMatches() still accepts the archive that holds it.
    members.push_back({u"readme.txt"_s, "not for the program"});
    ASSERT_TRUE(writeZipArchive(archive, members));
    const QString key = printedKey(tool({u"keygen"_s, keyFile}));

    // Given month first and in the twelve-hour form; the statement has to carry it year first with
    // a 24-hour time.
    const ToolRun signedRun =
        tool({u"sign-update"_s, keyFile, archive, u"12/20/2026 8:00:00 AM"_s});

    ASSERT_EQ(signedRun.status, 0) << signedRun.err.toStdString();
    EXPECT_THAT(signedRun.out.toStdString(), HasSubstr("2026-12-20 08:00:00"));
    const std::optional<ReleaseStatement> statement =
        readSignedStatement(folder.read(u"update.zip.statement"_s), key);
    ASSERT_TRUE(statement.has_value());
    EXPECT_EQ(statement->kind, u"directory"_s);
    // The stamps' own format: every locale reads it as the same date.
    EXPECT_EQ(statement->release, u"2026-12-20 08:00:00"_s);
    EXPECT_EQ(statement->memberNames(),
              QStringList({u"j1.cnv"_s, u"j2.cnv"_s, u"j3.cnv"_s, u"j4.cnv"_s, u"j5.cnv"_s,
                           u"j6.cnv"_s, u"j7.cnv"_s, u"j8.cnv"_s}));
    EXPECT_EQ(statement->unpackedSize(), 36);
    EXPECT_TRUE(archiveMatches(*statement, archive));
    // A directory update has no bare signature: no copy ever looked for one.
    EXPECT_FALSE(QFile::exists(archive + u".sig"_s));
}

TEST(ReleaseSigningCommands, twoKeysAreNeverTheSame_andAKeyFileIsNeverOverwritten)
{
    const test::TestFolder folder;
    const QString keyFile = folder.file(u"signing.key"_s);
    const ToolRun first = tool({u"keygen"_s, keyFile});
    // Read before the second keygen, so the comparison shows that the refused run left the old key
    // as it was.
    const QByteArray kept = folder.read(u"signing.key"_s);

    const ToolRun again = tool({u"keygen"_s, keyFile});

    EXPECT_EQ(again.status, 1);
    EXPECT_THAT(again.err.toStdString(), HasSubstr("never overwritten"));
    EXPECT_EQ(folder.read(u"signing.key"_s), kept);
    EXPECT_NE(printedKey(tool({u"keygen"_s, folder.file(u"second.key"_s)})), printedKey(first));
}

TEST(ReleaseSigningCommands, badUsageAndFailures_giveTheirExitStatus)
{
    const test::TestFolder folder;
    const QString keyFile = folder.file(u"signing.key"_s);
    ASSERT_EQ(tool({u"keygen"_s, keyFile}).status, 0);
    const QString archive = folder.file(u"upgrade.zip"_s);
    ASSERT_TRUE(writeZipArchive(archive, {{u"upgrade"_s, "#!/bin/sh\n"}}));
    // Named like an archive, so the refusal has to come from the contents.
    const QString notAnArchive = folder.write(u"notes.zip"_s, "release");
    QByteArray damaged = folder.read(u"signing.key"_s);
    // The word and its space take 7 characters, so + 10 is the fourth character of the secret.
    // Flipping its lowest bit keeps the file's length and layout, so only the value can give the
    // damage away.
    damaged[damaged.lastIndexOf("secret ") + 10] ^= 1;
    const QString damagedKey = folder.write(u"damaged.key"_s, damaged);
    const QString notAKey = folder.write(u"notes.txt"_s, "public x\nsecret y\n");
    // Keep the statuses apart when adding a case: 2 when the number of arguments is wrong, 1 when
    // it is right and the work fails.
    const struct
    {
        QStringList arguments;
        int status;
        const char* complaint;
    } cases[] = {
        {{u"keygen"_s}, 2, "one key file"},
        {{u"keygen"_s, keyFile, archive}, 2, "one key file"},
        {{u"keygen"_s, folder.file(u"none/new.key"_s)}, 1, "cannot create"},
        {{u"sign-upgrade"_s, keyFile, archive}, 2, "a key file, an archive and its version"},
        {{u"sign-upgrade"_s, folder.file(u"none.key"_s), archive, u"2.1.0"_s}, 1, "cannot read"},
        {{u"sign-upgrade"_s, notAKey, archive, u"2.1.0"_s}, 1, "no signing key"},
        {{u"sign-upgrade"_s, damagedKey, archive, u"2.1.0"_s}, 1, "no signing key"},
        {{u"sign-upgrade"_s, keyFile, folder.file(u"none.zip"_s), u"2.1.0"_s}, 1, "cannot read"},
        {{u"sign-upgrade"_s, keyFile, notAnArchive, u"2.1.0"_s}, 1, "as a zip archive"},
        {{u"sign-upgrade"_s, keyFile, archive, u"newest"_s}, 1, "no version like 2.1.0"},
        {{u"sign-update"_s, keyFile, archive}, 2, "a key file, an archive and its date"},
        {{u"sign-update"_s, keyFile, archive, u"soon"_s}, 1, "no date like"},
        {{u"sign-update"_s, notAKey, archive, u"2026-12-20 08:00:00"_s}, 1, "no signing key"},
        // An upgrade's archive holds none of the eight sources.
        {{u"sign-update"_s, keyFile, archive, u"2026-12-20 08:00:00"_s}, 1, "j1.cnv to j8.cnv"},
        {{u"sign-update"_s, keyFile, notAnArchive, u"2026-12-20 08:00:00"_s},
         1,
         "as a zip archive"},
    };
    for (const auto& c : cases) {
        const ToolRun run = tool(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.complaint;
        EXPECT_THAT(run.err.toStdString(), HasSubstr(c.complaint));
        EXPECT_TRUE(run.out.isEmpty()) << c.complaint;
    }
    // Checked once after the loop: several cases name this archive together with a good key, and
    // none may have left a signature or statement beside it.
    EXPECT_FALSE(QFile::exists(archive + u".sig"_s));
    EXPECT_FALSE(QFile::exists(archive + u".statement"_s));
    EXPECT_THAT(tool({u"--help"_s}).out.toStdString(),
                HasSubstr("sign-upgrade KEYFILE ARCHIVE VERSION"));
    EXPECT_THAT(tool({u"--help"_s}).out.toStdString(),
                HasSubstr("sign-update KEYFILE ARCHIVE DATE"));
}

} // namespace
} // namespace scentry
