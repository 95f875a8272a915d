/*
 * Picks the builder only when the first-run archive is strictly larger than the threshold;
 * otherwise the main window opens.
 */
#include "app/StartupDecision.h"

#include "app/FileHelpers.h"

namespace scentry {

StartWindow chooseStartWindow(const AppPaths& paths)
{
    return fileSize(paths.firstRunArchive()) > FirstRunArchiveThreshold ? StartWindow::Builder
                                                                        : StartWindow::MainWindow;
}

} // namespace scentry
