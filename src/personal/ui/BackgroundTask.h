#pragma once

#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QString>
#include <QTimer>

#include <atomic>
#include <functional>

class QThread;
class QWidget;

namespace scentry {

// Runs one long piece of work on a thread of its own, so that the window goes on painting and
// moving while it runs. A progress dialog, modal to the window, shows once the work has taken a
// moment; finished() comes on the window's thread when the work is over. One piece of work at a
// time.
class BackgroundTask : public QObject
{
    Q_OBJECT

public:
    // Told by the work, on its thread, how much of it is done; a total of 0 while that is not
    // known yet.
    using Progress = std::function<void(int done, int total)>;
    using Work = std::function<void(const Progress&)>;

    explicit BackgroundTask(QWidget* window, QObject* parent = nullptr);
    // Waits for work that still runs: it writes the user's files.
    ~BackgroundTask() override;
    BackgroundTask(const BackgroundTask&) = delete;
    BackgroundTask& operator=(const BackgroundTask&) = delete;

    // Starts the work with the label on its progress dialog; false, and nothing started, while
    // other work runs.
    bool start(const QString& label, Work work);
    bool isRunning() const { return m_thread != nullptr; }

    // How long work runs before its progress shows.
    void setProgressDelay(int milliseconds) { m_progressDelay = milliseconds; }
    // The dialog of the work that runs; null when none does.
    QProgressDialog* progressDialog() const { return m_dialog; }

Q_SIGNALS:
    void finished();

private:
    void showProgress();
    void end();

    QWidget* m_window;
    int m_progressDelay = 500;
    QThread* m_thread = nullptr;
    QPointer<QProgressDialog> m_dialog;
    QTimer m_refresh;
    std::atomic<int> m_done{0};
    std::atomic<int> m_total{0};
};

} // namespace scentry
