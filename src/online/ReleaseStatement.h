#pragma once

#include "online/UnzipFiles.h"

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
//
// Its text is UTF-8 lines: a heading, "kind: ", "release: ", "archive-size: ", "archive-sha256: "
// (hexadecimal) and one "member: SIZE NAME" per member; the last line, "signature: ", holds the
// Ed25519 signature of everything before it in base64.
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

// The text that is signed: every line but the signature's. Empty when a field cannot be written
// as a line (a line break in the release, a member name that is no plain file name).
QByteArray statementText(const ReleaseStatement& statement);
// The signed statement as published: the text and the signature line.
QByteArray withSignature(const QByteArray& text, const QByteArray& signature);

// The statement in the bytes, when their signature verifies against the key (base64, as the
// settings hold it) and every field reads; nothing otherwise.
std::optional<ReleaseStatement> readSignedStatement(const QByteArray& bytes, QStringView keyText);
// The statement of the kind in the file a download left, read as readSignedStatement reads it;
// the file is gone afterwards.
std::optional<ReleaseStatement> takeSignedStatement(const QString& path, QStringView keyText,
                                                    QStringView kind);

// The statement an archive file makes, with its members (every file in it, or only those named,
// by their names without stored folders); nothing when the archive cannot be read or a named
// member is missing.
std::optional<ReleaseStatement> describeArchive(const QString& archivePath, const QString& kind,
                                                const QString& release,
                                                const QStringList& onlyMembers = {});

// Whether the file is the archive the statement names: its size and SHA-256.
bool archiveMatches(const ReleaseStatement& statement, const QString& archivePath);

} // namespace scentry
