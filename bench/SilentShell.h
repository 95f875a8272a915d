#pragma once

#include "platform/Shell.h"

namespace scentry::bench {

// A shell that opens nothing and reports success.
class SilentShell final : public Shell
{
public:
    int open(const QString&) override { return FirstSuccess; }
};

} // namespace scentry::bench
