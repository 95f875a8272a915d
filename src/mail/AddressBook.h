#pragma once

#include <QString>
#include <QStringList>

namespace scentry {

// The address book "data/jobmail.dat": one address per line, Windows-1252, lines ended by CR LF.
// The lines as the right-click menus list them, each whole line one entry; empty when the book
// does not exist yet.
QStringList readAddressLines(const QString& path);

} // namespace scentry
