#pragma once

#include <QStringList>
#include <QTextStream>

namespace scentry {

// "keygen KEYFILE": makes a new key pair for signing upgrades, writes it to KEYFILE (readable by
// its owner only, never over an existing file) and prints the public key as the setting takes it.
// Returns the exit status.
int keygen(const QStringList& arguments, QTextStream& out, QTextStream& err);

// "sign-upgrade KEYFILE ARCHIVE VERSION": signs with the key in KEYFILE the statement that
// ARCHIVE is release VERSION (its size, SHA-256 and members), written to ARCHIVE.statement, and
// ARCHIVE itself into ARCHIVE.sig, for copies older than the statement. The update server
// publishes both beside the archive. Returns the exit status.
int signUpgrade(const QStringList& arguments, QTextStream& out, QTextStream& err);

} // namespace scentry
