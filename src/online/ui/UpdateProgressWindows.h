#pragma once

#include "online/ui/frmFilecopy.h"
#include "online/ui/frmsearch1.h"

#include <QPointer>

namespace scentry {

class UpdateServer;

// The check and download windows of a command that works with the update server, each while it
// is open.
struct UpdateProgressWindows
{
    QPointer<frmsearch1> checkWindow;
    QPointer<frmFilecopy> downloadWindow;

    // Shows the server's connection and transfer news in whichever window is open, for as long
    // as the context lives.
    void follow(const UpdateServer& server, QObject* context);
    // Closes whichever of the two is open.
    void closeAll();
};

} // namespace scentry
