#include "app/ScentryApplication.h"
#include "core/FileHelpers.h"
#include "core/SettingsStore.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Scentry"));
    scentry::ScentryApplication scentry(QApplication::applicationDirPath(),
                                        scentry::SettingsStore::defaultFilePath());
    scentry.start();
    return QApplication::exec();
}
