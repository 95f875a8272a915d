/*
 * Builds a folder's new contents under a second name beside it and then swaps the two names. The
 * caller runs prepare(), writes its files into the staging folder and calls commit(), which
 * carries the user's entries over, flushes the tree and exchanges; discard() clears up after a
 * build that was given up. FileByFileSwap is both the fallback for the exchange and the judge of
 * whether a staging folder is still needed, so it is asked before that folder is deleted. The
 * reason for a failure is kept in m_problem.
 */
#include "core/FolderReplacement.h"

#include "core/FileByFileSwap.h"
#include "core/FileHelpers.h"
#include "core/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/syscall.h>
#include <unistd.h>
#if defined(__linux__) && !defined(RENAME_EXCHANGE)
#include <linux/fs.h>
#endif

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

// Hidden and System bring in dot files and links whose target is gone, which would otherwise be
// lost with the old folder.
constexpr auto Everything = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;

QString nativeName(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

std::filesystem::path nativePath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// Each branch answers like the system call: 0, or -1 with errno set. The ENOSYS of the last one is
// taken for a refusal by exchangeFolders(), so a system without the call still gets the
// file-by-file way.
int renameExchange(const char* first, const char* second)
{
#if defined(__linux__) && defined(__GLIBC__) &&                                                    \
    (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 28))
    return ::renameat2(AT_FDCWD, first, AT_FDCWD, second, RENAME_EXCHANGE);
#elif defined(__linux__) && defined(SYS_renameat2)
    // A C library older than the system call has no wrapper for it.
    return static_cast<int>(
        ::syscall(SYS_renameat2, AT_FDCWD, first, AT_FDCWD, second, RENAME_EXCHANGE));
#else
    errno = ENOSYS;
    return -1;
#endif
}

// Refused leads on to the file-by-file way; Failed, as for a missing permission, ends the commit
// with the old contents kept.
enum class Exchange
{
    Done,
    Refused,
    Failed
};

struct ExchangeResult
{
    Exchange result;
    int error;
};

ExchangeResult exchangeFolders(const QString& first, const QString& second)
{
    if (renameExchange(QFile::encodeName(first).constData(),
                       QFile::encodeName(second).constData()) == 0)
        return {Exchange::Done, 0};
    // Saved at once, before another call can overwrite errno.
    const int error = errno;
    // File systems without the exchange (and older kernels) say so with these.
    const bool refused = error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
    return {refused ? Exchange::Refused : Exchange::Failed, error};
}

// Flushes every file and folder of a tree to the disk, the folder itself last.
bool flushTree(const QString& folder)
{
    bool flushed = true;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(Everything)) {
        // isDir() and isFile() follow links, so links are passed over first; otherwise the walk
        // could leave the tree or go round in a circle.
        if (entry.isSymLink())
            continue;
        // The flush stands left of the &&, so one failure does not keep the remaining entries from
        // being flushed.
        if (entry.isDir())
            flushed = flushTree(entry.absoluteFilePath()) && flushed;
        else if (entry.isFile())
            flushed = flushToDisk(entry.absoluteFilePath()) && flushed;
    }
    return flushToDisk(folder) && flushed;
}

QString parentOf(const QString& path)
{
    return QFileInfo(path).absolutePath();
}

} // namespace

FolderReplacement::FolderReplacement(const QString& folder, QStringList ownedNames,
                                     const FileSystem& files)
    : m_folder(folder)
    , m_owned(std::move(ownedNames))
    , m_files(files)
{
    const QFileInfo info(folder);
    m_linked = info.isSymLink();
    // The canonical path follows a chain of links to its end and is empty when nothing is there.
    // m_staging then stays empty too, which makes prepare() fail and discard() do nothing.
    m_target = m_linked ? info.canonicalFilePath() : info.absoluteFilePath();
    if (m_target.isEmpty()) {
        m_problem = u"%1 is a link to %2, which cannot be reached"_s.arg(
            nativeName(folder), nativeName(info.symLinkTarget()));
        return;
    }
    // A sibling normally shares the target's file system, which both the exchange and the hard
    // links need. For /home/a/data it is /home/a/data-new.
    m_staging = m_target + u"-new"_s;
}

bool FolderReplacement::fail(const QString& problem)
{
    m_problem = problem;
    return false;
}

// Reports nothing: clearStaging() looks afterwards whether the path is gone. A plain file or a
// link of that name is refused by removeFolder() and goes through removeFile().
void FolderReplacement::removeTree(const QString& path) const
{
    if (!pathExists(path))
        return;
    KillTempDir(path + u'/', m_files);
    if (!m_files.removeFolder(path))
        m_files.removeFile(path);
}

QString FolderReplacement::linkNote() const
{
    return m_linked ? u" (%1 is a link to it)"_s.arg(nativeName(m_folder)) : QString();
}

bool FolderReplacement::prepare()
{
    // The order matters: an interrupted file-by-file replacement still needs the files in the
    // staging folder, so it is completed before clearStaging() deletes them.
    if (m_target.isEmpty() || !completeInterrupted() || !clearStaging())
        return false;
    // The target is made even for a first build, because an exchange needs both names to exist.
    if (!m_files.makeFolder(m_target) || !QFileInfo(m_target).isDir())
        return fail(u"%1 is not a folder"_s.arg(nativeName(m_target)));
    if (!m_files.makeFolder(m_staging))
        return fail(
            u"no new directory can be made beside %1%2"_s.arg(nativeName(m_target), linkNote()));
    return true;
}

bool FolderReplacement::clearStaging()
{
    removeTree(m_staging);
    if (pathExists(m_staging))
        return fail(
            u"%1 is left from an earlier build and cannot be removed"_s.arg(nativeName(m_staging)));
    return true;
}

FolderReplacement::Outcome FolderReplacement::commit()
{
    // Up to exchange() the target's entries are only read or linked to, so a failure here leaves
    // the old contents whole.
    if (!carryUserEntries(m_target, m_staging, true))
        return Outcome::OldKept;
    // Set after the carrying, since permissions that forbid writing would keep further entries out
    // of the staging folder.
    QFile::setPermissions(m_staging, QFile::permissions(m_target));
    if (!flushTree(m_staging)) {
        fail(u"the new directory cannot be written to the disk in %1"_s.arg(nativeName(m_staging)));
        return Outcome::OldKept;
    }
    return exchange();
}

bool FolderReplacement::carryUserEntries(const QString& from, const QString& to, bool topLevel)
{
    for (const QFileInfo& entry : QDir(from).entryInfoList(Everything)) {
        // Owned names count at the top level only: with a.dat owned, sub/a.dat is still the user's
        // and is carried.
        if (topLevel && m_owned.contains(entry.fileName()))
            continue;
        if (!carryEntry(entry.absoluteFilePath(), to + u'/' + entry.fileName()))
            return fail(u"%1 cannot be carried into the new directory"_s.arg(
                nativeName(entry.absoluteFilePath())));
    }
    return true;
}

// Never overwrites: a name already taken in the staging folder makes the link, the copy and
// mkdir() fail alike, and with them the commit.
bool FolderReplacement::carryEntry(const QString& from, const QString& to)
{
    const QFileInfo info(from);
    std::error_code error;
    // Tested before isDir(), which follows links. The link's text is copied unchanged, and a
    // relative one resolves as before once the staging folder has the target's name.
    if (info.isSymLink()) {
        std::filesystem::copy_symlink(nativePath(from), nativePath(to), error);
    } else if (info.isDir()) {
        return QDir().mkdir(to) && carryUserEntries(from, to, false);
    } else {
        // A second name for the same file costs nothing and cannot be half written.
        std::filesystem::create_hard_link(nativePath(from), nativePath(to), error);
        // Not every file system has hard links, so a refusal leads to a copy, and the result then
        // rests on the copy alone.
        if (error) {
            error.clear();
            std::filesystem::copy_file(nativePath(from), nativePath(to), error);
        }
    }
    return !error;
}

FolderReplacement::Outcome FolderReplacement::exchange()
{
    const ExchangeResult exchanged = exchangeFolders(m_staging, m_target);
    switch (exchanged.result) {
    case Exchange::Done:
        // The parent holds both names. It is flushed before the old contents are deleted, so that
        // a crash does not bring back the old name for a half-deleted folder.
        flushToDisk(parentOf(m_target));
        // The staging folder now holds the old contents.
        removeTree(m_staging);
        return Outcome::Replaced;
    case Exchange::Refused:
        return replaceFileByFile();
    case Exchange::Failed:
        break;
    }
    fail(u"the new directory cannot take the place of %1%2: %3"_s.arg(
        nativeName(m_target), linkNote(), qt_error_string(exchanged.error)));
    return Outcome::OldKept;
}

FolderReplacement::Outcome FolderReplacement::replaceFileByFile()
{
    FileByFileSwap swap(m_staging, m_target, m_owned);
    if (swap.run())
        return Outcome::Replaced;
    fail(swap.problem());
    // Once begun, the swap may have left old and new files side by side, so the old contents can
    // no longer be promised.
    return swap.hasBegun() ? Outcome::CompletedLater : Outcome::OldKept;
}

void FolderReplacement::discard() const
{
    if (!m_staging.isEmpty() && !FileByFileSwap(m_staging, m_target, m_owned).isPending())
        removeTree(m_staging);
}

bool FolderReplacement::completeInterrupted()
{
    if (m_staging.isEmpty())
        return true;
    FileByFileSwap swap(m_staging, m_target, m_owned);
    if (!swap.isPending() || swap.complete())
        return true;
    return fail(u"an earlier replacement of %1 cannot be completed: %2"_s.arg(nativeName(m_target),
                                                                              swap.problem()));
}

} // namespace scentry
