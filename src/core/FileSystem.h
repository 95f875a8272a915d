#pragma once

#include <QByteArray>
#include <QString>

class QFileDevice;

namespace scentry {

// The steps by which the program changes files and folders on the disk, each telling whether it
// was done. The application object makes one and hands it to the stores and the builder. Tests
// hand in one that refuses a step on purpose: an administrator writes into folders whose
// permissions refuse everyone else, so only this way do the failure paths run for everyone.
class FileSystem
{
public:
    FileSystem() = default;
    virtual ~FileSystem() = default;
    FileSystem(const FileSystem&) = delete;
    FileSystem& operator=(const FileSystem&) = delete;

    // Writes all the bytes at the file's position.
    virtual bool write(QFileDevice& file, const QByteArray& bytes) const;
    // Hands what was written to the disk: Qt's buffer first, then the system's.
    virtual bool flush(QFileDevice& file) const;
    // Gives a file or folder a new name, replacing a file that had it.
    virtual bool rename(const QString& from, const QString& to) const;
    // Makes a folder and the folders missing above it; true when it is there.
    virtual bool makeFolder(const QString& path) const;
    // Removes a file, or a link without following it.
    virtual bool removeFile(const QString& path) const;
    // Removes an empty folder.
    virtual bool removeFolder(const QString& path) const;
};

} // namespace scentry
