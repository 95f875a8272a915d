#pragma once

namespace scentry {

struct AppState;
class Clock;
class ErrorLog;
class FileSystem;
class Prompts;
class SecretStore;
class SettingsStore;
class Shell;
class WindowList;

// The services the application object creates once and hands to every window and controller.
struct Services
{
    AppState& state;
    SettingsStore& settings;
    const ErrorLog& log;
    Shell& shell;
    Prompts& prompts;
    const Clock& clock;
    SecretStore& secrets;
    const WindowList& windows;
    const FileSystem& files;
};

} // namespace scentry
