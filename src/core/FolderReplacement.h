#pragma once

#include <QString>
#include <QStringList>

namespace scentry {

class FileSystem;

// Replaces a folder's contents by new ones built in a staging folder beside it, in one step:
// at any moment the folder holds the old contents whole or the new ones whole. The new files
// are flushed to the disk first, and then the two folders are exchanged. Where the file system
// cannot exchange folders, the files are replaced one by one (FileByFileSwap), and an
// interruption is completed by the next call of completeInterrupted().
//
// Only the files named as the folder's own are replaced. Everything else in the folder (the
// user's files) is linked or copied into the staging folder before the exchange, never moved,
// so that no interruption loses it. A folder given as a symbolic link is replaced behind the
// link: the staging folder goes beside the link's target, and the link keeps its target.
class FolderReplacement
{
public:
    enum class Outcome
    {
        Replaced,
        OldKept,
        // The old files are being replaced one by one and that stopped: the next start ends it.
        CompletedLater
    };

    FolderReplacement(const QString& folder, QStringList ownedNames, const FileSystem& files);

    // Where the new contents are to be written; empty when the folder cannot be replaced.
    const QString& stagingFolder() const { return m_staging; }
    // Why the last step failed, in words for the user.
    const QString& problem() const { return m_problem; }

    // Completes an interrupted replacement, clears what an earlier build left in the staging
    // folder and creates it afresh. False, with a problem, when the build cannot begin.
    bool prepare();
    // Puts the staging folder's contents in place of the folder's.
    Outcome commit();
    // Removes the staging folder with everything in it, unless it holds a begun replacement.
    void discard() const;
    // Finishes a file-by-file replacement that an interruption left half done; true when there
    // was none or it is now finished.
    bool completeInterrupted();

private:
    bool fail(const QString& problem);
    void removeTree(const QString& path) const;
    QString linkNote() const;
    bool clearStaging();
    bool carryUserEntries(const QString& from, const QString& to, bool topLevel);
    bool carryEntry(const QString& from, const QString& to);
    Outcome exchange();
    Outcome replaceFileByFile();

    QString m_folder;
    QString m_target;
    QString m_staging;
    QStringList m_owned;
    const FileSystem& m_files;
    QString m_problem;
    bool m_linked = false;
};

} // namespace scentry
