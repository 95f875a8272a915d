/*
 * Gathers the keys in one array, so that callers can go through them without naming each; a newly
 * declared key joins that walk only when it is listed here.
 */
#include "core/SettingKeys.h"

#include <array>

namespace scentry::SettingKeys {

std::span<const SettingKey> all()
{
    // Static, so the returned span stays valid after the call.
    static constexpr std::array keys = {
        MainLeft,     MainTop,       MainWidth,   roamlyuse,      adson,           outmailserver,
        mailusername, qsub,          qmess,       promptsub,      qicksub,         qickmess,
        confirm,      closemail,     smtpport,    smtpsecurity,   smtpuser,        smtppassword,
        sendLeft,     sendTop,       updateHost,  updatePassword, webHost,         makerHost,
        updatePort,   updateTimeout, updateStall, updateCaFile,   archiveMaxBytes, upgradeKey,
        updateKey};
    return keys;
}

} // namespace scentry::SettingKeys
