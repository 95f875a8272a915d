#pragma once

#include "archive/UnzipFiles.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

namespace scentry {

// What the maintainers sign about an archive they publish on the update server: what it is, which
// release (a program version, or the directory's date), the archive's size and SHA-256, and the
// members the program may take from it with their sizes. A signature of the archive alone would
// let an older signed archive pass for a newer release; the statement binds the two.
// How it is written and signed is the update server's business (online/SignedStatement.h).
struct ReleaseStatement
{
    static constexpr QStringView UpgradeKind = u"upgrade";
    static constexpr QStringView DirectoryKind = u"directory";

    QString kind;
    QString release;
    qint64 archiveSize = 0;
    // The raw 32 bytes.
    QByteArray archiveSha256;
    std::vector<ArchiveMember> members;

    QStringList memberNames() const;
    // The same statement listing only the members named here (regardless of case).
    ReleaseStatement restrictedTo(const QStringList& names) const;
    // What the members unpack to, all told.
    qint64 unpackedSize() const;

    bool operator==(const ReleaseStatement&) const = default;
};

// The statement an archive file makes, with its members (every file in it, or only those named,
// by their names without stored folders); nothing when the archive cannot be read or a named
// member is missing.
std::optional<ReleaseStatement> describeArchive(const QString& archivePath, const QString& kind,
                                                const QString& release,
                                                const QStringList& onlyMembers = {});

// Whether the file is the archive the statement names: its size and SHA-256.
bool archiveMatches(const ReleaseStatement& statement, const QString& archivePath);

} // namespace scentry
