#pragma once

#include <QString>

namespace scentry {

// A navigation about to happen in a picture button or the banner. Handlers may replace the
// address (the navigation goes there instead), clear the frame name, or cancel it.
struct Navigation
{
    QString address;
    QString frame;
    bool cancel = false;
};

} // namespace scentry
