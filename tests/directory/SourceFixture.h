#pragma once

#include "directory/SourceDisguise.h"
#include "platform/Cp1252.h"
#include "support/TestFolder.h"

#include <QStringList>

namespace scentry::test {

// Writes a bookmark source file as the packing tool does: Windows-1252, CR LF, disguised.
inline QString writeSource(const TestFolder& folder, const QString& name, const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += SourceDisguise::disguise(toCp1252(line)) + "\r\n";
    return folder.write(name, bytes);
}

} // namespace scentry::test
