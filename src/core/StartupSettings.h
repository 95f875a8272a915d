#pragma once

namespace scentry {

class SettingsStore;
struct SettingsCopies;

// Reads the browser choice and the mail settings into the program-wide copies, in the start-up
// order. A check box that is not a number throws (Failure::typeMismatch); the keys after it keep
// the values they had. The browser choice ends as "1" or "0".
void readStartupSettings(const SettingsStore& settings, SettingsCopies& copies);

} // namespace scentry
