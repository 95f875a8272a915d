#pragma once

#include "platform/Shell.h"

#include <QStringList>

namespace scentry::test {

// A shell that records every address it was asked to open and answers with a set result.
class RecordingShell final : public Shell
{
    Q_OBJECT

public:
    int open(const QString& address) override
    {
        opened.append(address);
        return result;
    }

    QStringList opened;
    int result = 42;
};

} // namespace scentry::test
