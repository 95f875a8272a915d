#pragma once

#include "platform/WindowList.h"

#include <QByteArray>

namespace scentry {

// The windows the X window manager lists in its stacking order (_NET_CLIENT_LIST_STACKING),
// titled by _NET_WM_NAME, or WM_NAME when a window has no UTF-8 title. The display is opened for
// each listing only, so nothing is held while the program waits for the user.
class X11WindowList final : public WindowList
{
public:
    // The display of that name; an empty name means the session's (DISPLAY). On a Wayland session
    // the session's X display lists only programs run through its X server, and the desktop keeps
    // the others' windows to itself: the list is empty there.
    explicit X11WindowList(QByteArray display = {});

    QStringList titles() const override;

private:
    QByteArray m_display;
};

} // namespace scentry
