#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>

namespace scentry::test {

// Everything below a folder, hidden entries included: each folder's relative path with an empty
// value, each file's with its bytes. Two snapshots compare equal only when nothing on the disk
// changed.
inline QMap<QString, QByteArray> folderSnapshot(const QString& root)
{
    QMap<QString, QByteArray> entries;
    const QDir base(root);
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry = it.nextFileInfo();
        const QString relative = base.relativeFilePath(entry.absoluteFilePath());
        if (entry.isDir()) {
            entries.insert(relative + u'/', {});
            continue;
        }
        QFile file(entry.absoluteFilePath());
        entries.insert(relative, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    return entries;
}

// The paths that differ between two snapshots: added, removed or changed. Readable where a
// comparison of the snapshots themselves would print every file's bytes.
inline QStringList changedPaths(const QMap<QString, QByteArray>& before,
                                const QMap<QString, QByteArray>& after)
{
    QStringList changed;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!after.contains(it.key()) || after.value(it.key()) != it.value())
            changed.append(it.key());
    }
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (!before.contains(it.key()))
            changed.append(it.key());
    }
    return changed;
}

} // namespace scentry::test
