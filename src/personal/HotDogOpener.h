#pragma once

#include <QString>

#include <functional>

namespace scentry {

struct AppState;
class Shell;

// Opens a Hot Dog bookmark (getkennel): its address goes to the shell and the visit to the
// history.
class HotDogOpener
{
public:
    // Records a visit: the name it is kept under, the address and the text kept with it.
    using VisitRecorder =
        std::function<void(const QString& name, const QString& address, const QString& text)>;

    HotDogOpener(AppState& state, Shell& shell, VisitRecorder recordVisit);

    // What became of an opening.
    enum class Outcome
    {
        Opened,
        // A missing or damaged file, or one without an address.
        NothingToOpen,
        // The address is of a kind the directory never opens either (a local file, a script).
        Refused
    };

    // Opens the bookmark file at the path. A missing or damaged file gives empty fields, and an
    // empty address opens nothing. Only the kinds of address the directory opens are handed on.
    Outcome getkennel(const QString& path) const;
    // The address of the bookmark file at the path as a mail carries it: without blanks, empty
    // for a missing or damaged file.
    static QString mailAddress(const QString& path);

private:
    // Whether the shell was asked and did not refuse at once.
    bool openAddress(const QString& address) const;

    AppState& m_state;
    Shell& m_shell;
    VisitRecorder m_recordVisit;
};

} // namespace scentry
