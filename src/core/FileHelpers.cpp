#include "core/FileHelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace scentry {

QString shortPath(const QString& path)
{
    return path;
}

void KillTempDir(const QString& DelFolder)
{
    const QDir folder(DelFolder);
    const auto everything = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
    const QFileInfoList entries = folder.entryInfoList(everything);
    for (const QFileInfo& entry : entries) {
        if (entry.isSymLink() || !entry.isDir())
            QFile::remove(entry.absoluteFilePath());
    }
    for (const QFileInfo& entry : folder.entryInfoList(everything)) {
        if (entry.isDir() && !entry.isSymLink()) {
            KillTempDir(entry.absoluteFilePath() + QLatin1Char('/'));
            folder.rmdir(entry.fileName());
        }
    }
}

bool writeFileAtomically(const QString& path, const QByteArray& contents)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(contents) != contents.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

qint64 fileSize(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile() ? info.size() : -1;
}

} // namespace scentry
