#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace scentry {

// Reads bookmark exports from disk. Only regular files are read: a pipe could block forever and
// a device never end, and no export comes near MaxBytes.
class ExportFile
{
public:
    static constexpr qint64 MaxBytes = qint64{512} * 1024 * 1024;

    // Why the path cannot be read as an export, found without opening it; empty when it can.
    static QString problemWith(const QString& path);

    // The file's bytes; nothing when it cannot be read, and error() says why.
    std::optional<QByteArray> read(const QString& path);
    const QString& error() const { return m_error; }

private:
    QString m_error;
};

} // namespace scentry
