#pragma once

#include <QStringList>

namespace scentry {

// The desktop's top-level windows as the grab needs them: their titles, the topmost first.
class WindowList
{
public:
    virtual ~WindowList() = default;

    // Empty when the desktop does not let a program list the others' windows.
    virtual QStringList titles() const = 0;
};

} // namespace scentry
