#pragma once

#include <QStringList>
#include <QTextStream>

namespace scentry {

// The maintainers' command-line tool: turns browser bookmark exports into the directory's
// archive, builds a directory without a window, makes synthetic directories, brings Hot Dogs
// in from and out to bookmark files, and signs program upgrades.
// Returns the process exit status: 0 done, 1 failed, 2 bad usage.
int runTool(const QStringList& arguments, QTextStream& out, QTextStream& err);

QString toolUsage();

} // namespace scentry
