#pragma once

#include "core/FileSystem.h"

#include <QFileDevice>
#include <QFileInfo>
#include <QString>

namespace scentry::test {

// The disk, but for one kind of step that it refuses for everything inside a folder (the folder
// itself included), as a read-only or full disk would, whoever runs the tests. refusals() tells
// how often it refused, so a test can be sure the failure path was taken.
class RefusingFileSystem final : public FileSystem
{
public:
    enum class Step
    {
        Write,
        Flush,
        Rename,
        MakeFolder,
        RemoveFile,
        RemoveFolder
    };

    RefusingFileSystem(Step refused, QString folder)
        : m_refused(refused)
        , m_folder(std::move(folder))
    {}

    int refusals() const { return m_refusals; }

    bool write(QFileDevice& file, const QByteArray& bytes) const override
    {
        return !refuses(Step::Write, file.fileName()) && FileSystem::write(file, bytes);
    }
    bool flush(QFileDevice& file) const override
    {
        return !refuses(Step::Flush, file.fileName()) && FileSystem::flush(file);
    }
    bool rename(const QString& from, const QString& to) const override
    {
        return !refuses(Step::Rename, from, to) && FileSystem::rename(from, to);
    }
    bool makeFolder(const QString& path) const override
    {
        // A folder that is there already needs no change, which nothing refuses.
        return QFileInfo(path).isDir() ||
               (!refuses(Step::MakeFolder, path) && FileSystem::makeFolder(path));
    }
    bool removeFile(const QString& path) const override
    {
        return !refuses(Step::RemoveFile, path) && FileSystem::removeFile(path);
    }
    bool removeFolder(const QString& path) const override
    {
        return !refuses(Step::RemoveFolder, path) && FileSystem::removeFolder(path);
    }

private:
    bool inside(const QString& path) const
    {
        return path == m_folder || path.startsWith(m_folder + u'/');
    }
    bool refuses(Step step, const QString& path, const QString& other = {}) const
    {
        if (step != m_refused || !(inside(path) || (!other.isEmpty() && inside(other))))
            return false;
        ++m_refusals;
        return true;
    }

    Step m_refused;
    QString m_folder;
    mutable int m_refusals = 0;
};

} // namespace scentry::test
