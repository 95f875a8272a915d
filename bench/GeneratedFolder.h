#pragma once

#include <QString>
#include <QTemporaryDir>

#include <functional>

namespace scentry::bench {

// A temporary folder filled once when it is made and removed with it. Held in a function's
// static, it is made on first use, so a program pays only for the data its benchmarks read.
class GeneratedFolder
{
public:
    explicit GeneratedFolder(const std::function<void(const QString& path)>& fill)
    {
        fill(m_folder.path());
    }

    QString path() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
};

} // namespace scentry::bench
