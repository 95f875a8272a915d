/*
 * Copies settings one at a time from the store into the shared copies, so a throw partway leaves
 * new values beside old ones.
 */
#include "core/StartupSettings.h"

#include "core/AppState.h"
#include "core/SettingsStore.h"
#include "core/TextHelpers.h"

using namespace Qt::StringLiterals;

namespace scentry {

void readStartupSettings(const SettingsStore& settings, SettingsCopies& copies)
{
    // Just the exact text "1" counts as on; "true" or " 1" reads as off and does not throw.
    copies.roamlyuse = settings.read(SettingKeys::roamlyuse) == u"1";
    copies.qsub = toInt16(settings.read(SettingKeys::qsub));
    copies.qmess = toInt16(settings.read(SettingKeys::qmess));
    copies.outmailserver = settings.read(SettingKeys::outmailserver);
    copies.mailusername = settings.read(SettingKeys::mailusername);
    copies.qicksub = settings.read(SettingKeys::qicksub);
    copies.qickmess = settings.read(SettingKeys::qickmess);
    copies.confirm = toInt16(settings.read(SettingKeys::confirm));
    copies.promptsub = toInt16(settings.read(SettingKeys::promptsub));
}

} // namespace scentry
