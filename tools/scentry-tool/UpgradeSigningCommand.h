#pragma once

#include <QStringList>
#include <QTextStream>

namespace scentry {

// "keygen KEYFILE": makes a new key pair for signing upgrades, writes it to KEYFILE (readable by
// its owner only, never over an existing file) and prints the public key as the setting takes it.
// Returns the exit status.
int keygen(const QStringList& arguments, QTextStream& out, QTextStream& err);

// "sign-upgrade KEYFILE ARCHIVE": writes the detached signature of ARCHIVE by the key in KEYFILE
// to ARCHIVE.sig, the file the update server publishes beside the archive. Returns the exit
// status.
int signUpgrade(const QStringList& arguments, QTextStream& out, QTextStream& err);

} // namespace scentry
