#pragma once

#include "platform/WindowList.h"

namespace scentry::bench {

// A desktop that lists no windows.
class NoWindows final : public WindowList
{
public:
    QStringList titles() const override { return {}; }
};

} // namespace scentry::bench
