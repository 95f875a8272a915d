/*
 * Writes and reads the signed text that ties an archive's hash, size and members to a release.
 * statementText and withSignature build it; readSignedStatement splits off the last line, verifies
 * the signature over the exact bytes before it, and only then lets readFields parse them.
 * takeSignedStatement adds the file handling and the check of the kind. Reading is strict: an
 * unknown, repeated or malformed line makes the whole statement count as absent, so callers never
 * see a partly filled one.
 */
#include "online/SignedStatement.h"

#include "online/UpgradeSignature.h"

#include <QFile>

#include <algorithm>
#include <sodium.h>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

// Writer and reader share the heading and the tags, and the signature covers them byte for byte.
// Changing one makes statements already published unreadable.
constexpr QByteArrayView Heading = "Scentry release statement 1\n";
constexpr QByteArrayView KindTag = "kind: ";
constexpr QByteArrayView ReleaseTag = "release: ";
constexpr QByteArrayView SizeTag = "archive-size: ";
constexpr QByteArrayView HashTag = "archive-sha256: ";
constexpr QByteArrayView MemberTag = "member: ";
constexpr QByteArrayView SignatureTag = "signature: ";
constexpr qsizetype Sha256Bytes = 32;

// Refuses empty text and control characters, line breaks among them. A value with a line break
// could otherwise add a field line of its own to the signed text.
bool isOneLine(const QString& text)
{
    return !text.isEmpty() && std::none_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.unicode() < 0x20 || c.unicode() == 0x7f;
    });
}

// A member name the unpacking writes as it stands: one plain file name.
bool isPlainFileName(const QString& name)
{
    // Separators and ".." would lead out of the target folder, and on Windows a colon can name a
    // drive or a stream.
    return isOneLine(name) && name != u"." && name != u".." && !name.contains(u'/') &&
           !name.contains(u'\\') && !name.contains(u':');
}

std::optional<qint64> readSize(QByteArrayView text)
{
    // Eighteen digits are at most 999999999999999999, which fits a qint64, so the conversion
    // cannot overflow. Signs and blanks are refused, so a size is never negative.
    if (text.isEmpty() || text.size() > 18 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return text.toLongLong();
}

// A member line: "SIZE NAME".
std::optional<ArchiveMember> readMember(QByteArrayView text)
{
    // Only the first blank separates, so "12 read me.txt" gives size 12 and the name "read
    // me.txt". Without a blank, indexOf gives -1: the size stays empty and the line is refused.
    const qsizetype blank = text.indexOf(' ');
    const std::optional<qint64> size = blank > 0 ? readSize(text.first(blank)) : std::nullopt;
    const QString name = QString::fromUtf8(text.sliced(blank + 1));
    if (!size || !isPlainFileName(name))
        return std::nullopt;
    return ArchiveMember{name, *size};
}

// The fields of the text between the heading and the signature line; each field but the
// members comes once, and every line is a field.
std::optional<ReleaseStatement> readFields(QByteArrayView text)
{
    if (!text.startsWith(Heading) || !text.endsWith('\n'))
        return std::nullopt;
    ReleaseStatement statement;
    std::optional<qint64> size;
    QList<QByteArrayView> seen;
    // Asked only after the tag has matched, because asking also records the tag. A second "kind: "
    // line gets false, falls through the other branches and ends in the final refusal.
    const auto firstTime = [&seen](QByteArrayView tag) {
        if (seen.contains(tag))
            return false;
        seen.append(tag);
        return true;
    };
    // The last line break is left out, as split would otherwise yield an empty last line, which is
    // no field and would refuse the statement.
    const QByteArray body =
        text.sliced(Heading.size(), text.size() - Heading.size() - 1).toByteArray();
    for (const QByteArray& line : body.split('\n')) {
        if (line.startsWith(KindTag) && firstTime(KindTag)) {
            statement.kind = QString::fromUtf8(line.sliced(KindTag.size()));
        } else if (line.startsWith(ReleaseTag) && firstTime(ReleaseTag)) {
            statement.release = QString::fromUtf8(line.sliced(ReleaseTag.size()));
        } else if (line.startsWith(SizeTag) && firstTime(SizeTag)) {
            size = readSize(QByteArrayView(line).sliced(SizeTag.size()));
        } else if (line.startsWith(HashTag) && firstTime(HashTag)) {
            statement.archiveSha256 = QByteArray::fromHex(line.sliced(HashTag.size()));
        } else if (line.startsWith(MemberTag)) {
            const std::optional<ArchiveMember> member =
                readMember(QByteArrayView(line).sliced(MemberTag.size()));
            // Names differing only in case, such as "Readme.txt" and "README.TXT", are one file on
            // a case-insensitive file system, so the second is refused.
            if (!member || statement.memberNames().contains(member->name, Qt::CaseInsensitive))
                return std::nullopt;
            statement.members.push_back(*member);
        } else {
            return std::nullopt;
        }
    }
    // Catches fields that never came as well as bad ones. The size is held as an optional until
    // here because the struct's default of 0 would hide a missing line.
    if (!size || !isOneLine(statement.kind) || !isOneLine(statement.release) ||
        statement.archiveSha256.size() != Sha256Bytes || statement.members.empty())
        return std::nullopt;
    statement.archiveSize = *size;
    return statement;
}

bool signatureVerifies(QByteArrayView text, const QByteArray& signature, QStringView keyText)
{
    const std::optional<QByteArray> key = UpgradeSignature::readKeyText(keyText);
    // sodium_init returns 1 when the library is already initialised, so only a negative result is
    // a failure. The length is checked first because the verification reads crypto_sign_BYTES
    // bytes from the pointer without knowing the array's size.
    if (!key || signature.size() != crypto_sign_BYTES || sodium_init() < 0)
        return false;
    return crypto_sign_verify_detached(
               reinterpret_cast<const unsigned char*>(signature.constData()),
               reinterpret_cast<const unsigned char*>(text.data()),
               static_cast<unsigned long long>(text.size()),
               reinterpret_cast<const unsigned char*>(key->constData())) == 0;
}

} // namespace

QByteArray statementText(const ReleaseStatement& statement)
{
    if (!isOneLine(statement.kind) || !isOneLine(statement.release) ||
        statement.archiveSha256.size() != Sha256Bytes)
        return {};
    QByteArray text = Heading.toByteArray();
    text += KindTag.toByteArray() + statement.kind.toUtf8() + '\n';
    text += ReleaseTag.toByteArray() + statement.release.toUtf8() + '\n';
    text += SizeTag.toByteArray() + QByteArray::number(statement.archiveSize) + '\n';
    text += HashTag.toByteArray() + statement.archiveSha256.toHex() + '\n';
    for (const ArchiveMember& member : statement.members) {
        if (!isPlainFileName(member.name))
            return {};
        text += MemberTag.toByteArray() + QByteArray::number(member.size) + ' ' +
                member.name.toUtf8() + '\n';
    }
    return text;
}

// The text must end with a line break, as statementText leaves it, so that the signature starts a
// line of its own. The 64 raw bytes become 88 base64 characters.
QByteArray withSignature(const QByteArray& text, const QByteArray& signature)
{
    return text + SignatureTag.toByteArray() + signature.toBase64() + '\n';
}

std::optional<ReleaseStatement> readSignedStatement(const QByteArray& bytes, QStringView keyText)
{
    if (!bytes.endsWith('\n'))
        return std::nullopt;
    // The search starts before the closing line break. In "ab\nsignature: x\n", 16 bytes long, it
    // starts at 14 and finds the break at 2: the signature line starts at 3, and the signed text
    // is the first 3 bytes, break included.
    const qsizetype lineStart = bytes.lastIndexOf('\n', bytes.size() - 2) + 1;
    const QByteArrayView signatureLine =
        QByteArrayView(bytes).sliced(lineStart, bytes.size() - lineStart - 1);
    if (!signatureLine.startsWith(SignatureTag))
        return std::nullopt;
    // By default the decoder skips characters that are not base64; with this option a damaged
    // signature line is refused instead.
    const auto signature =
        QByteArray::fromBase64Encoding(signatureLine.sliced(SignatureTag.size()).toByteArray(),
                                       QByteArray::AbortOnBase64DecodingErrors);
    const QByteArrayView text = QByteArrayView(bytes).first(lineStart);
    if (!signature || !signatureVerifies(text, signature.decoded, keyText))
        return std::nullopt;
    return readFields(text);
}

std::optional<ReleaseStatement> takeSignedStatement(const QString& path, QStringView keyText,
                                                    QStringView kind)
{
    QFile file(path);
    // A missing or unreadable file gives empty bytes, which readSignedStatement refuses for lack
    // of a closing line break. The file is deleted before the check, so a refused statement does
    // not stay either.
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    file.close();
    QFile::remove(path);
    std::optional<ReleaseStatement> statement = readSignedStatement(bytes, keyText);
    // A valid signature alone is not enough: a directory statement signed with the same key must
    // not pass as an upgrade.
    if (!statement || statement->kind != kind)
        return std::nullopt;
    return statement;
}

} // namespace scentry
