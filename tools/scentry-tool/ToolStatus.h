#pragma once

#include <QString>
#include <QTextStream>

namespace scentry {

// What the tool's commands give back as the process exit status.
namespace ToolStatus {
inline constexpr int Done = 0;
inline constexpr int Failed = 1;
inline constexpr int BadUsage = 2;
} // namespace ToolStatus

// Tells of a command line the tool cannot take; returns BadUsage.
inline int usageError(QTextStream& err, const QString& problem)
{
    err << "scentry-tool: " << problem << "\n"
        << "Try 'scentry-tool --help'.\n";
    return ToolStatus::BadUsage;
}

} // namespace scentry
