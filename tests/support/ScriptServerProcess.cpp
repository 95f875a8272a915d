/*
 * Runs a script as a child process, learning its port from its standard output and ending it
 * through its standard input.
 */
#include "support/ScriptServerProcess.h"

using namespace Qt::StringLiterals;

namespace scentry::test {

namespace {

constexpr int StartTimeoutMs = 15'000;

} // namespace

quint16 ScriptServerProcess::start(const QStringList& scriptAndArguments)
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(u"/usr/bin/python3"_s, scriptAndArguments);
    // One wake-up may bring only part of a line, so the loop waits on, with the full timeout each
    // time. "PORT 2525" gives 2525; any other first line gives 0.
    while (m_process.waitForReadyRead(StartTimeoutMs)) {
        if (!m_process.canReadLine())
            continue;
        const QByteArray line = m_process.readLine().trimmed();
        return line.startsWith("PORT ") ? line.sliced(5).toUShort() : 0;
    }
    return 0;
}

void ScriptServerProcess::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(StartTimeoutMs))
        kill();
}

void ScriptServerProcess::kill()
{
    m_process.kill();
    m_process.waitForFinished();
}

} // namespace scentry::test
