#pragma once

#include "archive/ReleaseStatement.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

namespace scentry {

// The text of a release statement as the update server publishes it: UTF-8 lines, a heading,
// "kind: ", "release: ", "archive-size: ", "archive-sha256: " (hexadecimal) and one
// "member: SIZE NAME" per member; the last line, "signature: ", holds the Ed25519 signature of
// everything before it in base64.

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

} // namespace scentry
