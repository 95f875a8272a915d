#pragma once

#include "personal/HotDogStore.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace scentry {

// What a command did with a name the user typed.
struct NameAnswer
{
    enum class Outcome
    {
        Done,
        // Nothing to do: the name is there already, or is the one it had.
        Unchanged,
        Refused
    };

    Outcome outcome = Outcome::Unchanged;
    // Done: the label the node takes. Refused: the message the user is shown.
    QString text;
};

// A yes/no question the user answers before something is deleted.
struct Confirmation
{
    QString title;
    QString text;
};

// The commands that change the Hot Dogs store: folders made, renamed and deleted, bookmarks
// renamed, moved, re-iconed and deleted, the whole store cleared. Names come as the tree shows
// them; blanks at their ends do not count. No folder name leads outside the store and no command
// replaces a folder or bookmark that is there already. File-system failures throw Failure, in
// the numbers of the old run-time errors: 53 when the folder or bookmark is gone, 58 when the
// new name is taken, 75 for any other refusal.
class HotDogOperations
{
public:
    explicit HotDogOperations(HotDogStore store);

    const HotDogStore& store() const { return m_store; }

    // Unchanged when a folder of that name is there already.
    NameAnswer createFolder(QStringView typed) const;
    NameAnswer renameFolder(const QString& folder, QStringView typed) const;
    // The file takes the typed name cleaned, with the same icon number. The node shows the
    // name as typed unless cleaning changed more than the blanks at its ends.
    NameAnswer renameBookmark(const QString& folder, const QString& name, qint16 image,
                              QStringView typed) const;

    void moveBookmark(const QString& folder, const QString& name, qint16 image,
                      const QString& toFolder) const;
    void changeIcon(const QString& folder, const QString& name, qint16 image,
                    qint16 newImage) const;

    void deleteBookmark(const QString& folder, const QString& name, qint16 image) const;
    // Removes a folder that holds nothing.
    // Why the folder cannot be deleted from the tree: it holds what the tree does not show, which
    // the user cannot have meant to delete. Empty when it can.
    QString folderDeletionRefusal(const QString& folder) const;
    void deleteEmptyFolder(const QString& folder) const;
    // Removes a folder with everything in it.
    void deleteFolder(const QString& folder) const;
    // Removes the store's root with every folder and bookmark; the next load makes it afresh.
    void clearAll() const;

private:
    QString folderPath(const QString& folder) const;
    QString bookmarkPath(const QString& folder, const QString& name, qint16 image) const;
    // The name kept inside the bookmark's file follows a rename; its time stays.
    void renameStored(const QString& path, const QString& name) const;

    HotDogStore m_store;
};

// Asked before a folder that holds bookmarks is deleted; children are the bookmarks' labels.
Confirmation folderDeletionQuestion(const QString& folder, const QStringList& children);
// Asked before the whole store is cleared.
QString clearAllQuestion();

} // namespace scentry
