#pragma once

#include "ToolCommands.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace scentry::test {

// What one run of the maintainers' tool printed and the status it exited with.
struct ToolRun
{
    int status = 0;
    QString out;
    QString err;
};

// Runs the tool in this process with the arguments of its command line.
inline ToolRun tool(const QStringList& arguments)
{
    ToolRun run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.status = runTool(arguments, out, err);
    return run;
}

} // namespace scentry::test
