#pragma once

#include <QStringList>
#include <QTextStream>

namespace scentry {

// "fetch FOLDER [--all] WORD...": the Fetch search over the directory in FOLDER, without a
// window. Returns the exit status.
int fetch(const QStringList& arguments, QTextStream& out, QTextStream& err);

} // namespace scentry
