#pragma once

#include <QString>

#include <functional>

namespace scentry {

struct AppState;
class Shell;

// Opens a Hot Dog bookmark (getkennel): its address goes to the shell and the visit to the
// history, or, while mailing asks for an address, the address goes back to the mail.
class HotDogOpener
{
public:
    // Records a visit: the name it is kept under, the address and the text kept with it.
    using VisitRecorder =
        std::function<void(const QString& name, const QString& address, const QString& text)>;

    HotDogOpener(AppState& state, Shell& shell, VisitRecorder recordVisit);

    // Opens the bookmark file at the path. A missing or damaged file gives empty fields, and an
    // empty address opens nothing.
    void getkennel(const QString& path) const;

private:
    // Whether the shell was asked and did not refuse at once.
    bool openAddress(const QString& address) const;

    AppState& m_state;
    Shell& m_shell;
    VisitRecorder m_recordVisit;
};

} // namespace scentry
