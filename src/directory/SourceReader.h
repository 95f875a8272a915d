#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace scentry {

class BuildObserver;
class DirectoryWriter;

// Reads one bookmark source file line by line and hands its categories, folders and sites to
// the writer. A line read as a possible description that is not one is kept and processed next.
class SourceReader
{
public:
    explicit SourceReader(QByteArray contents);

    void readInto(DirectoryWriter& writer, BuildObserver& observer);

private:
    // The next line, restored; valid until the next call.
    std::optional<QByteArrayView> nextLine();
    std::optional<QByteArrayView> nextElementLine();
    QString readDescription();

    QByteArray m_contents;
    qsizetype m_next = 0;
    QByteArray m_restored;
    // Kept apart from the scratch buffer, as it outlives the next read.
    QByteArray m_pending;
    bool m_hasPending = false;
};

} // namespace scentry
