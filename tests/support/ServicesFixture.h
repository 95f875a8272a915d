#pragma once

#include "core/AppState.h"
#include "core/ErrorLog.h"
#include "core/FileSystem.h"
#include "core/Services.h"
#include "core/SettingsStore.h"
#include "support/FixedClock.h"
#include "support/ListedWindows.h"
#include "support/MemorySecretStore.h"
#include "support/RecordingShell.h"
#include "support/ScriptedPrompts.h"
#include "support/TestFolder.h"
#include "support/WindowCleanup.h"

#include <gmock/gmock.h>

namespace scentry::test {

// The services the application object hands to windows and controllers, with test doubles for
// the shell, the prompts and the clock, over a temporary program folder. Windows a test leaves
// open are deleted after it.
class ServicesFixture : public testing::Test
{
protected:
    ServicesFixture() { state.appFolder = folder.path(); }
    ~ServicesFixture() override { deleteTopLevelWindows(); }

    TestFolder folder;
    AppState state;
    SettingsStore settings{folder.file(QStringLiteral("Scentry.ini"))};
    FixedClock clock;
    ErrorLog log{folder.file(QStringLiteral("scerror.txt")), clock};
    RecordingShell shell;
    ScriptedPrompts prompts;
    MemorySecretStore secretStore;
    ListedWindows windows;
    FileSystem files;
    Services services{state, settings, log, shell, prompts, clock, secretStore, windows, files};
};

} // namespace scentry::test
