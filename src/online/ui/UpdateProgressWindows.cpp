/*
 * Carries the server's signals into whichever progress windows are open, and closes them on
 * request.
 */
#include "online/ui/UpdateProgressWindows.h"

#include "online/UpdateServer.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace scentry {

// Call this once per object, since a second call would double the connections. The lambdas capture
// this object, so it must outlive the deliveries made to context.
void UpdateProgressWindows::follow(const UpdateServer& server, QObject* context)
{
    QObject::connect(&server, &UpdateServer::connectionFailed, context, [this] {
        // The pointer is tested when the signal arrives, so a window opened after follow is served
        // too.
        if (checkWindow)
            checkWindow->close();
    });
    QObject::connect(&server, &UpdateServer::connectionEstablished, context, [this] {
        if (checkWindow)
            checkWindow->Label2->setText(u"Connection established"_s);
    });
    QObject::connect(&server, &UpdateServer::bytesShown, context, [this](const QString& text) {
        if (downloadWindow)
            downloadWindow->Label2->setText(text);
    });
    QObject::connect(&server, &UpdateServer::sizeAnnounced, context, [this](const QString& text) {
        if (downloadWindow)
            downloadWindow->Label1->setText(text);
    });
}

void UpdateProgressWindows::closeAll()
{
    if (checkWindow)
        checkWindow->close();
    if (downloadWindow)
        downloadWindow->close();
}

} // namespace scentry
