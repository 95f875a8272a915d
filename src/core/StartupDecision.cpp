/*
 * Picks the first window by the archive's size alone: 100 still opens the main window, 101 the
 * builder.
 */
#include "core/StartupDecision.h"

#include "core/FileHelpers.h"

namespace scentry {

StartWindow chooseStartWindow(const AppPaths& paths)
{
    return fileSize(paths.firstRunArchive()) > FirstRunArchiveThreshold ? StartWindow::Builder
                                                                        : StartWindow::MainWindow;
}

} // namespace scentry
