/*
 * Writes and reads whole files below a temporary folder, as raw bytes with no newline conversion.
 */
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace scentry::test {

TestFolder::TestFolder() = default;

QString TestFolder::write(const QString& relative, const QByteArray& contents) const
{
    const QString path = file(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile out(path);
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        out.write(contents);
    return path;
}

QByteArray TestFolder::read(const QString& relative) const
{
    QFile in(file(relative));
    // A file that cannot be opened reads the same as an empty one.
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

} // namespace scentry::test
