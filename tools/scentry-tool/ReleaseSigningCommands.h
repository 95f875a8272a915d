#pragma once

#include <QStringList>
#include <QTextStream>

namespace scentry {

// "keygen KEYFILE": makes a new key pair for signing upgrades or directory updates, writes it to
// KEYFILE (readable by its owner only, never over an existing file) and prints the public key as
// the settings take it. Returns the exit status.
int keygen(const QStringList& arguments, QTextStream& out, QTextStream& err);

// "sign-upgrade KEYFILE ARCHIVE VERSION": signs with the key in KEYFILE the statement that
// ARCHIVE is release VERSION (its size, SHA-256 and members), written to ARCHIVE.statement, and
// ARCHIVE itself into ARCHIVE.sig, for copies older than the statement. The update server
// publishes both beside the archive. Returns the exit status.
int signUpgrade(const QStringList& arguments, QTextStream& out, QTextStream& err);

// "sign-update KEYFILE ARCHIVE DATE": signs with the key in KEYFILE the statement that ARCHIVE is
// the directory of DATE (the date "update1.txt" announces), with its size, SHA-256 and eight
// source members, written to ARCHIVE.statement. Returns the exit status.
int signUpdate(const QStringList& arguments, QTextStream& out, QTextStream& err);

} // namespace scentry
