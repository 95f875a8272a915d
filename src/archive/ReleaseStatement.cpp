/*
 * Describes zip archives and checks files against such descriptions: describeArchive() gathers
 * member list, size and SHA-256, and archiveMatches() compares a file with the last two. Narrowing
 * the member list leaves size and hash alone, so a restricted statement still matches the same
 * whole archive.
 */
#include "archive/ReleaseStatement.h"

#include <QCryptographicHash>
#include <QFile>

#include <algorithm>
#include <numeric>

namespace scentry {

namespace {

// Hashes from the current position to the end, so the file must be open and not yet read from.
std::optional<QByteArray> sha256Of(QFile& file)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return std::nullopt;
    return hash.result();
}

} // namespace

QStringList ReleaseStatement::memberNames() const
{
    QStringList names;
    for (const ArchiveMember& member : members)
        names.append(member.name);
    return names;
}

ReleaseStatement ReleaseStatement::restrictedTo(const QStringList& names) const
{
    ReleaseStatement restricted = *this;
    std::erase_if(restricted.members, [&names](const ArchiveMember& member) {
        // A name that matches no member is passed over here, whereas describeArchive() fails on
        // it.
        return !names.contains(member.name, Qt::CaseInsensitive);
    });
    return restricted;
}

qint64 ReleaseStatement::unpackedSize() const
{
    return std::accumulate(members.cbegin(), members.cend(), qint64{0},
                           [](qint64 sum, const ArchiveMember& m) { return sum + m.size; });
}

std::optional<ReleaseStatement> describeArchive(const QString& archivePath, const QString& kind,
                                                const QString& release,
                                                const QStringList& onlyMembers)
{
    const std::optional<std::vector<ArchiveMember>> members = listArchiveMembers(archivePath);
    QFile archive(archivePath);
    if (!members || !archive.open(QIODevice::ReadOnly))
        return std::nullopt;
    const std::optional<QByteArray> hash = sha256Of(archive);
    if (!hash)
        return std::nullopt;
    ReleaseStatement statement{kind, release, archive.size(), *hash, {}};
    if (onlyMembers.isEmpty()) {
        statement.members = *members;
        return statement;
    }
    for (const QString& wanted : onlyMembers) {
        const auto found = std::find_if(members->cbegin(), members->cend(), [&](const auto& m) {
            return m.name.compare(wanted, Qt::CaseInsensitive) == 0;
        });
        if (found == members->cend())
            return std::nullopt;
        // Takes the caller's spelling with the archive's size: asking for Data.dat finds DATA.DAT
        // and lists it as Data.dat. Of several matches the first counts.
        statement.members.push_back({wanted, found->size});
    }
    return statement;
}

bool archiveMatches(const ReleaseStatement& statement, const QString& archivePath)
{
    QFile archive(archivePath);
    // The size is compared first, so a file of the wrong length is refused without hashing it.
    if (!archive.open(QIODevice::ReadOnly) || archive.size() != statement.archiveSize)
        return false;
    const std::optional<QByteArray> hash = sha256Of(archive);
    return hash && *hash == statement.archiveSha256;
}

} // namespace scentry
