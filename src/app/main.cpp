/*
 * Locates the program folder, builds the application object on it and enters the event loop; when
 * start() returns false, the process ends with exit code 1.
 */
#include "app/ScentryApplication.h"
#include "core/ProgramFolder.h"
#include "core/SettingsStore.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Scentry"));
    QGuiApplication::setDesktopFileName(QStringLiteral("scentry"));
    const scentry::ProgramFolderLocation location =
        scentry::locateProgramFolder(QApplication::applicationDirPath(), scentry::userDataHome());
    // Declared after the QApplication and so destroyed before it.
    scentry::ScentryApplication scentry(location, scentry::SettingsStore::defaultFilePath());
    if (!scentry.start())
        return 1;
    return QApplication::exec();
}
