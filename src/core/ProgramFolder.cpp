/*
 * Chooses the folder the program works in and keeps an installed copy's user folder supplied.
 * locateProgramFolder() decides by whether the installed shared folder exists; seedProgramFolder()
 * copies from a shared folder into a program folder, writing only what is missing or differs. A
 * failed copy does not stop the others: its target joins the returned list, and an empty list
 * means success.
 */
#include "core/ProgramFolder.h"

#include "core/FileHelpers.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <optional>

namespace scentry {

namespace {

// A file that cannot be opened gives nullopt and an empty one an empty array, so an empty shipped
// file is still copied.
std::optional<QByteArray> contentsOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool createPrivateFolder(const QString& path)
{
    // A folder already there keeps the permissions it has.
    if (QFileInfo(path).isDir())
        return true;
    return QDir().mkpath(path) &&
           QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner);
}

// Copies what differs, so an unchanged folder costs a read and no write.
bool copyIfDifferent(const QString& from, const QString& to)
{
    const std::optional<QByteArray> shipped = contentsOf(from);
    if (!shipped)
        return false;
    // A target that cannot be read compares unequal and is written anew.
    if (QFileInfo(to).isFile() && contentsOf(to) == shipped)
        return true;
    return QDir().mkpath(QFileInfo(to).absolutePath()) && writeFileAtomically(to, *shipped);
}

void refreshFolder(const QString& from, const QString& to, QStringList& failures)
{
    const QDir source(from);
    QDirIterator files(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString shipped = files.next();
        // The path below the source is kept: from/en/a.html goes to to/en/a.html. Files that only
        // the target has are not looked at.
        const QString target = to + u'/' + source.relativeFilePath(shipped);
        if (!copyIfDifferent(shipped, target))
            failures.append(target);
    }
}

// The same rule the build tree's layout follows: an archive already there, built into a
// directory or waiting for its build, is never replaced.
bool wantsFirstRunArchive(const AppPaths& programFolder)
{
    return !pathExists(programFolder.firstRunArchive()) &&
           !QFileInfo::exists(programFolder.dataFile(u"jobcat.dat"));
}

} // namespace

ProgramFolderLocation locateProgramFolder(const QString& executableFolder, const QString& dataHome)
{
    const QString shared = AppPaths::installedSharedFolder(executableFolder);
    // The empty sharedFolder returned here is what makes installed() false.
    if (!QFileInfo(shared).isDir())
        return {executableFolder, {}};
    return {AppPaths::userProgramFolder(dataHome), shared};
}

QString userDataHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QStringList seedProgramFolder(const AppPaths& programFolder, const AppPaths& sharedFolder)
{
    // Without this folder no copy could succeed, so it is the only failure reported.
    if (!createPrivateFolder(programFolder.appFolder()))
        return {programFolder.appFolder()};
    QStringList failures;
    if (wantsFirstRunArchive(programFolder) &&
        !copyIfDifferent(sharedFolder.firstRunArchive(), programFolder.firstRunArchive()))
        failures.append(programFolder.firstRunArchive());
    refreshFolder(sharedFolder.gifsFolder(), programFolder.gifsFolder(), failures);
    refreshFolder(sharedFolder.docsFolder(), programFolder.docsFolder(), failures);
    return failures;
}

} // namespace scentry
