#pragma once

#include <QProcess>
#include <QStringList>

namespace scentry::test {

// A test server written in Python, run by Debian's interpreter: it prints "PORT <n>" once it
// listens and ends when its standard input closes.
class ScriptServerProcess
{
public:
    // Starts the script and waits for its port; 0 when it did not come up.
    quint16 start(const QStringList& scriptAndArguments);
    // Closes its input and waits for it to end, killing it when it does not.
    void stop();
    // Ends it at once, as a crash would.
    void kill();

private:
    QProcess m_process;
};

} // namespace scentry::test
