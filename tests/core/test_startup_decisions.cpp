/*
 * Checks which window opens first, decided by the archive in the program folder: a file of more
 * than 100 bytes starts the builder, anything else the main window.
 */
#include "core/StartupDecision.h"
#include "support/TestFolder.h"

#include <QDir>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

TEST(StartupDecision, onlyAnArchiveAboveOneHundredBytesStartsTheBuilder)
{
    const struct
    {
        int size; // -1: no file
        StartWindow expected;
    } cases[] = {
        {-1, StartWindow::MainWindow},  {0, StartWindow::MainWindow},
        {31, StartWindow::MainWindow}, // "Needs to be here to uninstall" and its line end
        {100, StartWindow::MainWindow}, {101, StartWindow::Builder},
        {250000, StartWindow::Builder},
    };
    for (const auto& c : cases) {
        // A fresh folder for each case keeps one case from seeing the archive of another.
        const test::TestFolder folder;
        if (c.size >= 0)
            folder.write(u"mfcvmd.dll"_s, QByteArray(c.size, 'z'));
        EXPECT_EQ(chooseStartWindow(AppPaths(folder.path())), c.expected) << c.size;
    }
}

TEST(StartupDecision, aFolderNamedLikeTheArchiveIsNoArchive)
{
    const test::TestFolder folder;
    // This makes mfcvmd.dll a folder with something in it; whatever size the system reports for it
    // must not count.
    QDir().mkpath(folder.file(u"mfcvmd.dll/inside"_s));
    EXPECT_EQ(chooseStartWindow(AppPaths(folder.path())), StartWindow::MainWindow);
}

} // namespace
} // namespace scentry
