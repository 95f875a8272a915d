#include "platform/ui/FirstExposure.h"

#include <QEvent>
#include <QPointer>
#include <QWindow>

#include <utility>

namespace scentry {

namespace {

// Watches the window for its first exposure; a child of the window, so it goes with it.
class ExposureWatch : public QObject
{
public:
    ExposureWatch(QWindow* window, QObject* context, std::function<void()> then)
        : QObject(window)
        , m_context(context)
        , m_then(std::move(then))
    {
        window->installEventFilter(this);
    }

    // Queued: the window's own handling of the event (its first painting) comes first.
    void callLater()
    {
        if (m_context)
            QMetaObject::invokeMethod(m_context, std::move(m_then), Qt::QueuedConnection);
        deleteLater();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            callLater();
        }
        return false;
    }

private:
    QPointer<QObject> m_context;
    std::function<void()> m_then;
};

} // namespace

void afterFirstExposure(QWindow* window, QObject* context, std::function<void()> then)
{
    if (!window || !context)
        return;
    auto* watch = new ExposureWatch(window, context, std::move(then));
    if (window->isExposed()) {
        window->removeEventFilter(watch);
        watch->callLater();
    }
}

} // namespace scentry
