#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace scentry {

// Replaces a folder's own files one by one with those of a staging folder beside it, for file
// systems that cannot exchange two folders. Each file is renamed over its old one, never deleted
// first, and only then are the folder's own files that the new contents lack removed. A note in
// the staging folder lists the files it brings: once the note is written the replacement only
// goes forward, and one that was interrupted is completed from the note. The folder's other
// files are never touched.
class FileByFileSwap
{
public:
    // ownedNames: every file name the folder's contents may have; the rest is not theirs.
    FileByFileSwap(QString staging, QString target, QStringList ownedNames);

    // Whether a replacement was begun and not finished.
    bool isPending() const;
    // Writes the note, then replaces the files. False, with a problem, when it stopped.
    bool run();
    // Replaces the files the note lists that are still in the staging folder, removes the stale
    // ones and then the staging folder. False, with a problem, when it stopped; the note stays.
    bool complete();
    // Whether the note was written, so that the old contents may be gone in part.
    bool hasBegun() const { return m_begun; }

    const QString& problem() const { return m_problem; }

private:
    QString notePath() const;
    std::optional<QStringList> readNote() const;
    bool moveFiles(const QStringList& brought);
    void removeStale(const QStringList& brought) const;

    QString m_staging;
    QString m_target;
    QStringList m_owned;
    QString m_problem;
    bool m_begun = false;
};

} // namespace scentry
