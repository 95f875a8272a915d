#pragma once

#include "core/AppPaths.h"

#include <QString>
#include <QStringList>

namespace scentry {

// Where Scentry keeps its program folder. Run from the build tree (or any folder laid out like
// it) the folder is the executable's own. Run from an installed prefix, where share/scentry lies
// beside bin/ and nothing there is the user's to write, each user gets a folder of their own in
// their data folder, seeded from share/scentry.
struct ProgramFolderLocation
{
    QString programFolder;
    // The installed files the user's folder is seeded from; empty outside an installed prefix.
    QString sharedFolder;

    bool installed() const { return !sharedFolder.isEmpty(); }
};

// dataHome is the user's data folder ($XDG_DATA_HOME, usually ~/.local/share).
ProgramFolderLocation locateProgramFolder(const QString& executableFolder, const QString& dataHome);

// The user's data folder as the desktop names it.
QString userDataHome();

// Brings an installed copy's shipped files into the user's program folder, creating it (readable
// by the user only) at the first start: the first-run archive while no directory is built or
// waiting to be built there, and the pictures and documents whenever the installed ones differ,
// as after a package upgrade. The user's directory, Hot Dogs, history and address book are never
// touched. Returns the files that could not be written.
QStringList seedProgramFolder(const AppPaths& programFolder, const AppPaths& sharedFolder);

} // namespace scentry
