#pragma once

#include <QStringList>
#include <QTextStream>

namespace scentry {

// "hotdogs import FOLDER FILE" and "hotdogs export FOLDER FILE": a browser's bookmark export into
// the Hot Dogs of the program folder FOLDER, or its Hot Dogs into a bookmark file, as the File
// menu does. Returns the exit status.
int hotdogs(const QStringList& arguments, QTextStream& out, QTextStream& err);

} // namespace scentry
