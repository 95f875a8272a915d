#pragma once

#include "platform/WindowList.h"

namespace scentry::test {

// The desktop's windows as a test sets them, the topmost first.
class ListedWindows final : public WindowList
{
public:
    QStringList titles() const override { return listed; }

    QStringList listed;
};

} // namespace scentry::test
