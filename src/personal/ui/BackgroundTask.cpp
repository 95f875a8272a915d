#include "personal/ui/BackgroundTask.h"

#include <QThread>

#include <utility>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

constexpr int RefreshMilliseconds = 100;

} // namespace

BackgroundTask::BackgroundTask(QWidget* window, QObject* parent)
    : QObject(parent)
    , m_window(window)
{
    m_refresh.setInterval(RefreshMilliseconds);
    connect(&m_refresh, &QTimer::timeout, this, &BackgroundTask::showProgress);
}

BackgroundTask::~BackgroundTask()
{
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
}

bool BackgroundTask::start(const QString& label, Work work)
{
    if (m_thread)
        return false;
    m_done = 0;
    m_total = 0;
    m_thread = QThread::create([this, work = std::move(work)] {
        work([this](int done, int total) {
            m_total.store(total, std::memory_order_relaxed);
            m_done.store(done, std::memory_order_relaxed);
        });
    });
    connect(m_thread, &QThread::finished, this, &BackgroundTask::end);
    // No cancel button: what was written stays, and half an import helps nobody.
    m_dialog = new QProgressDialog(label, QString(), 0, 0, m_window);
    m_dialog->setWindowTitle(u"Scentry"_s);
    m_dialog->setWindowModality(Qt::WindowModal);
    m_dialog->setAutoReset(false);
    m_dialog->setAutoClose(false);
    // At its first value the dialog starts counting the time until it shows.
    m_dialog->setValue(0);
    m_dialog->setMinimumDuration(m_progressDelay);
    m_refresh.start();
    m_thread->start();
    return true;
}

void BackgroundTask::showProgress()
{
    const QPointer<QProgressDialog> dialog = m_dialog;
    if (!dialog)
        return;
    const int total = m_total.load(std::memory_order_relaxed);
    if (total > 0 && dialog->maximum() != total)
        dialog->setRange(0, total);
    // A modal dialog lets the window's events run here, the end of the work among them.
    dialog->setValue(total > 0 ? m_done.load(std::memory_order_relaxed) : 0);
}

void BackgroundTask::end()
{
    m_refresh.stop();
    m_thread->wait();
    m_thread->deleteLater();
    m_thread = nullptr;
    if (m_dialog) {
        m_dialog->hide();
        // It may be inside its own setValue() right now.
        m_dialog->deleteLater();
    }
    m_dialog = nullptr;
    Q_EMIT finished();
}

} // namespace scentry
