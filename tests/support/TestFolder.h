#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace scentry::test {

// A temporary program folder for one test, removed afterwards.
class TestFolder
{
public:
    TestFolder();

    QString path() const { return m_dir.path(); }
    QString file(const QString& relative) const { return m_dir.filePath(relative); }

    // Writes a file (creating its folders) and returns its path.
    QString write(const QString& relative, const QByteArray& contents) const;
    QByteArray read(const QString& relative) const;

private:
    QTemporaryDir m_dir;
};

} // namespace scentry::test
