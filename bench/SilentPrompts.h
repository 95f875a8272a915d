#pragma once

#include "platform/Prompts.h"

namespace scentry::bench {

// Prompts that ask nothing: a measured view must never wait for an answer.
class SilentPrompts final : public Prompts
{
public:
    void message(const QString&, const QString&, Icon) override {}
    bool question(const QString&, const QString&) override { return false; }
    bool confirm(const QString&, const QString&) override { return false; }
    QString input(const QString&, const QString&, const QString&) override { return {}; }
};

} // namespace scentry::bench
