/*
 * Carries out the tree's commands as changes on disk, keeping no state but the store it works
 * through. Names coming from the tree are checked and turned into paths first, while typed names
 * go through the naming rules and may be answered with a refusal instead of a Failure. Renames,
 * moves and icon changes all end in one rename that refuses a taken name. Deletions go through the
 * store's file system object. The questions and refusal texts at the end only build wording, so a
 * caller has to ask them before it deletes.
 */
#include "personal/HotDogOperations.h"

#include "core/Failure.h"
#include "core/FileHelpers.h"
#include "core/FileSystem.h"
#include "core/TextHelpers.h"
#include "personal/HotDogFile.h"
#include "personal/HotDogNames.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <utility>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

// The file name carries the icon in two digits, and the store does not list a bookmark with three,
// so an icon of 100 would make the bookmark vanish from the tree.
constexpr qint16 LargestIcon = 99;

Failure notFound()
{
    return {u"File not found"_s, 53};
}

Failure alreadyExists()
{
    return {u"File already exists"_s, 58};
}

Failure accessError()
{
    return {u"Path/File access error"_s, 75};
}

// A rename that never replaces what has the new name, folders included (a plain rename would
// put a folder in the place of an empty one).
void renameWithoutReplacing(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    // The flag makes the kernel test for the new name and rename in one step. It fails with EEXIST
    // when the name is taken.
    int result =
        ::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE);
    if (result != 0 && (errno == EINVAL || errno == ENOSYS)) {
        // A file system that cannot refuse by itself: the name is tested first.
        if (pathExists(to))
            throw alreadyExists();
        result = ::rename(source.constData(), target.constData());
    }
    if (result == 0)
        return;
    // ENOENT can also mean that the target's folder is missing. Only when the source itself is
    // gone is this error 53; otherwise it ends as 75 below.
    if (errno == ENOENT && !pathExists(from))
        throw notFound();
    // ENOTEMPTY comes from the plain rename, when the target is a folder that holds something.
    if (errno == EEXIST || errno == ENOTEMPTY)
        throw alreadyExists();
    throw accessError();
}

// A name the tree shows for a folder or a bookmark, as the disk has it: it must not lead out of
// its folder.
void requireName(const QString& name)
{
    // The store trims names when it builds paths, so the test has to be on the trimmed name: " ..
    // " would otherwise pass here and become ".." in the path.
    const QString trimmed = trimBlanks(name);
    if (trimmed.isEmpty() || trimmed == u"." || trimmed == u".." || trimmed.contains(u'/') ||
        trimmed.contains(QChar(u'\0')))
        throw accessError();
}

} // namespace

HotDogOperations::HotDogOperations(HotDogStore store)
    : m_store(std::move(store))
{}

QString HotDogOperations::folderPath(const QString& folder) const
{
    requireName(folder);
    return m_store.folderPath(folder);
}

QString HotDogOperations::bookmarkPath(const QString& folder, const QString& name,
                                       qint16 image) const
{
    requireName(folder);
    requireName(name);
    return m_store.bookmarkPath(folder, name, image);
}

NameAnswer HotDogOperations::createFolder(QStringView typed) const
{
    const QString refusal = folderNameRefusal(typed);
    if (!refusal.isEmpty())
        return {NameAnswer::Outcome::Refused, refusal};
    const QString name = trimBlanks(typed);
    const QString path = m_store.root() + u'/' + name;
    if (pathExists(path))
        return {NameAnswer::Outcome::Unchanged, {}};
    if (!m_store.files().makeFolder(path))
        throw accessError();
    // The label keeps the blanks as typed. It still leads to the folder, because the store trims
    // names whenever it builds a path.
    return {NameAnswer::Outcome::Done, typed.toString()};
}

NameAnswer HotDogOperations::renameFolder(const QString& folder, QStringView typed) const
{
    const QString refusal = folderNameRefusal(typed);
    if (!refusal.isEmpty())
        return {NameAnswer::Outcome::Refused, refusal};
    const QString from = folderPath(folder);
    const QString to = m_store.folderPath(trimBlanks(typed));
    // Typing " Jobs " for "Jobs" gives the same path. Renaming it onto itself would be refused as
    // a name already taken, so it is skipped and counts as done.
    if (from != to)
        renameWithoutReplacing(from, to);
    return {NameAnswer::Outcome::Done, typed.toString()};
}

NameAnswer HotDogOperations::renameBookmark(const QString& folder, const QString& name,
                                            qint16 image, QStringView typed) const
{
    // Both refusals come before the rename, so a refused name leaves the file and its record as
    // they were.
    const QString stem = bookmarkStem(typed, image);
    if (stem.isEmpty())
        return {NameAnswer::Outcome::Refused, BookmarkNameRefusal};
    const QString from = bookmarkPath(folder, name, image);
    HotDogRecord renamed = readHotDog(from);
    renamed.sitenam = trimBlanks(typed);
    // The record is tried with the trimmed name rather than the stem, since that is what will be
    // stored in it.
    if (!keepsWhole(renamed))
        return {NameAnswer::Outcome::Refused, BookmarkNameLengthRefusal};
    const QString to = m_store.bookmarkPath(folder, stem, image);
    if (from != to)
        renameWithoutReplacing(from, to);
    // This runs even when the path did not change: a typed name may clean to the stem the file
    // already has and still differ from the name in the record. It must follow the rename, as it
    // works on the new path.
    renameStored(to, trimBlanks(typed));
    // The node's label must lead back to the file: as typed only when the file is named so.
    return {NameAnswer::Outcome::Done, stem == trimBlanks(typed) ? typed.toString() : stem};
}

void HotDogOperations::renameStored(const QString& path, const QString& name) const
{
    const QFileInfo file(path);
    // A damaged file is left as it is rather than written anew with empty fields.
    if (file.size() < HotDogRecord::HeaderLength)
        return;
    // Taken before the write below, which gives the file a new time.
    const QDateTime visited = file.lastModified();
    HotDogRecord record = readHotDog(path);
    record.sitenam = name;
    if (!writeFileAtomically(m_store.files(), path, encodeHotDogRecord(record)))
        throw accessError();
    // The file's time is the bookmark's last visit, which a rename does not change.
    QFile written(path);
    // ReadWrite opens the file without emptying it; WriteOnly alone would truncate the record just
    // written.
    if (written.open(QIODevice::ReadWrite))
        written.setFileTime(visited, QFileDevice::FileModificationTime);
}

void HotDogOperations::moveBookmark(const QString& folder, const QString& name, qint16 image,
                                    const QString& toFolder) const
{
    const QString from = bookmarkPath(folder, name, image);
    // The target folder's name passes the same check as the source's. Dropping a bookmark on its
    // own folder gives equal paths and changes nothing.
    const QString to = bookmarkPath(toFolder, name, image);
    if (from != to)
        renameWithoutReplacing(from, to);
}

void HotDogOperations::changeIcon(const QString& folder, const QString& name, qint16 image,
                                  qint16 newImage) const
{
    // Zero is refused too: the store reads "Jobs.00" as a file without an icon number, which the
    // next load would delete.
    if (newImage < 1 || newImage > LargestIcon)
        throw Failure(u"Invalid procedure call or argument"_s, 5);
    // The icon lives only in the file name here, so going from 5 to 12 renames "Jobs.05" to
    // "Jobs.12" and leaves the contents alone.
    const QString from = bookmarkPath(folder, name, image);
    const QString to = bookmarkPath(folder, name, newImage);
    if (from != to)
        renameWithoutReplacing(from, to);
}

void HotDogOperations::deleteBookmark(const QString& folder, const QString& name,
                                      qint16 image) const
{
    const QString path = bookmarkPath(folder, name, image);
    // The disk is asked only after a failure, to tell a file that resists removal (75) from one
    // that is already gone (53).
    if (!m_store.files().removeFile(path))
        throw pathExists(path) ? accessError() : notFound();
}

void HotDogOperations::deleteEmptyFolder(const QString& folder) const
{
    const QString path = folderPath(folder);
    if (!m_store.files().removeFolder(path))
        throw pathExists(path) ? accessError() : notFound();
}

void HotDogOperations::deleteFolder(const QString& folder) const
{
    const QString path = folderPath(folder);
    if (!pathExists(path))
        throw notFound();
    // The contents go first and the folder itself after them. A failure of that second step is
    // reported as 75, when contents may already be gone.
    KillTempDir(path + u'/', m_store.files());
    if (!m_store.files().removeFolder(path))
        throw accessError();
}

QString HotDogOperations::folderDeletionRefusal(const QString& folder) const
{
    // Bookmarks shown are few enough to name in a box; what is unseen is named, not deleted.
    constexpr qsizetype Named = 5;
    // A caller asks this before deleteFolder, which does not look for unseen entries itself.
    const QStringList unseen = m_store.unlistedEntries(folder);
    if (unseen.isEmpty())
        return {};
    // first() must not be asked for more than the list holds, hence the smaller of the two counts.
    // Seven unseen entries give five names and " and 2 more".
    QString names = unseen.first(std::min(unseen.size(), Named)).join(u", "_s);
    if (unseen.size() > Named)
        names += u" and %1 more"_s.arg(unseen.size() - Named);
    // Both values go in with one arg() call, which fills the places in a single pass, so a folder
    // named "%2" is shown as it is.
    return u"The folder \"%1\" also holds what Hot Dogs do not show: %2. Nothing was deleted; "
           u"move or remove these with your file manager first."_s.arg(folder.trimmed(), names);
}

void HotDogOperations::clearAll() const
{
    const QString root = m_store.root();
    // A store that was never made counts as cleared, not as a failure.
    if (!pathExists(root))
        return;
    KillTempDir(root + u'/', m_store.files());
    if (!m_store.files().removeFolder(root))
        throw accessError();
}

Confirmation folderDeletionQuestion(const QString& folder, const QStringList& children)
{
    // A box taller than the screen would hide its buttons: past a screenful only a count.
    constexpr qsizetype Listed = 20;
    QString text = u"You are about to delete the folder ( "_s + folder + u" ) containing: \n"_s;
    // With 25 children the first 20 are listed, then "and 5 more".
    for (const QString& child : children.first(std::min(children.size(), Listed)))
        text += child + u'\n';
    if (children.size() > Listed)
        text += u"and %1 more\n"_s.arg(children.size() - Listed);
    text += u"\nDo you wish to continue?"_s;
    return {u"Warning Deleting all files under "_s + folder, text};
}

QString clearAllQuestion()
{
    return u"Are you sure you want to delete\rall of your bookmarks\rin Hot Dogs?"_s;
}

} // namespace scentry
