#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace scentry {

struct ZipMember
{
    QString name;
    QByteArray contents;
};

// Writes a new zip archive of the given members (deflated), replacing any file at the path only
// once the archive is complete. Returns false when it could not be written.
bool writeZipArchive(const QString& path, const std::vector<ZipMember>& members);

} // namespace scentry
