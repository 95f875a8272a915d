/*
 * Declares the Shell that opens addresses through the desktop's own handlers.
 */
#pragma once

#include "platform/Shell.h"

namespace scentry {

class DesktopShell final : public Shell
{
public:
    int open(const QString& address) override;
};

} // namespace scentry
