#include "platform/ui/FirstExposure.h"

#include <QEvent>
#include <QPointer>
#include <QWindow>

#include <utility>

namespace scentry {

namespace {

// Queued: the window's own handling of the event (its first painting) comes first.
void callLater(QObject* context, std::function<void()> then)
{
    QMetaObject::invokeMethod(context, std::move(then), Qt::QueuedConnection);
}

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            if (m_context)
                callLater(m_context, std::move(m_then));
            deleteLater();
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
    if (window->isExposed())
        callLater(context, std::move(then));
    else
        new ExposureWatch(window, context, std::move(then));
}

} // namespace scentry
