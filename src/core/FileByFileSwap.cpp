/*
 * Moves a staging folder's files over a target folder's in steps that can be repeated after an
 * interruption. run() records the names in a note and passes on to complete(), which works from
 * the note alone; a later object with the same folders can therefore call complete() directly when
 * isPending() is true.
 */
#include "core/FileByFileSwap.h"

#include "core/FileHelpers.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

constexpr QStringView NoteName = u".replacing";

QString nativeName(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

FileByFileSwap::FileByFileSwap(QString staging, QString target, QStringList ownedNames)
    : m_staging(std::move(staging))
    , m_target(std::move(target))
    , m_owned(std::move(ownedNames))
{}

QString FileByFileSwap::notePath() const
{
    return m_staging + u'/' + NoteName.toString();
}

bool FileByFileSwap::isPending() const
{
    return QFile::exists(notePath());
}

bool FileByFileSwap::run()
{
    QStringList brought;
    // Only owned names are noted. Other files in the staging folder are not moved and go when that
    // folder is removed.
    for (const QString& name : std::as_const(m_owned)) {
        if (QFile::exists(m_staging + u'/' + name))
            brought.append(name);
    }
    // The note must be on the disk before the first file moves, since it alone tells a later run
    // what was new. If that fails it is removed, so nothing is pending and the target is still
    // untouched.
    if (!writeFileAtomically(notePath(), brought.join(u'\n').toUtf8()) || !flushToDisk(m_staging)) {
        QFile::remove(notePath());
        m_problem = u"the new files cannot be noted in %1"_s.arg(nativeName(m_staging));
        return false;
    }
    m_begun = true;
    return complete();
}

std::optional<QStringList> FileByFileSwap::readNote() const
{
    QFile note(notePath());
    if (!note.open(QIODevice::ReadOnly))
        return std::nullopt;
    // An empty note gives an empty list, not one empty name; every owned file in the target then
    // counts as stale.
    return QString::fromUtf8(note.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

bool FileByFileSwap::complete()
{
    const std::optional<QStringList> brought = readNote();
    if (!brought) {
        m_problem = u"%1 cannot be read"_s.arg(nativeName(notePath()));
        return false;
    }
    // Set here as well because a resumed replacement does not pass through run().
    m_begun = true;
    if (!moveFiles(*brought))
        return false;
    removeStale(*brought);
    // The target is flushed before the note goes; otherwise a crash could lose the renames
    // together with the record needed to repeat them.
    flushToDisk(m_target);
    // Without the note, what is left in the staging folder is only an unfinished build's.
    QFile::remove(notePath());
    flushToDisk(m_staging);
    removeFolderTree(m_staging);
    return true;
}

bool FileByFileSwap::moveFiles(const QStringList& brought)
{
    for (const QString& name : brought) {
        const QString staged = m_staging + u'/' + name;
        // A file no longer in the staging folder was moved before an interruption.
        if (QFile::exists(staged) && !replaceFile(staged, m_target + u'/' + name)) {
            // Stopping keeps the note. If "b" of "a", "b", "c" fails, "a" is already in the
            // target, and the next complete() skips it and tries "b" again.
            m_problem = u"%1 cannot replace the old one"_s.arg(nativeName(staged));
            return false;
        }
    }
    return true;
}

void FileByFileSwap::removeStale(const QStringList& brought) const
{
    for (const QString& name : std::as_const(m_owned)) {
        // Compared with the note, not the staging folder, which the moved files have already left.
        if (!brought.contains(name))
            QFile::remove(m_target + u'/' + name);
    }
}

} // namespace scentry
