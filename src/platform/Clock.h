/*
 * Supplies the current local time through an interface, so callers can be given another clock.
 */
#pragma once

#include <QDateTime>

namespace scentry {

class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

class SystemClock final : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

} // namespace scentry
