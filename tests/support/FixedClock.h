#pragma once

#include "platform/Clock.h"

namespace scentry::test {

// A clock that always reads the day and time it was set to.
class FixedClock final : public Clock
{
public:
    explicit FixedClock(QDateTime now = QDateTime(QDate(2026, 12, 12), QTime(9, 30, 15)))
        : m_now(std::move(now))
    {}
    void set(QDateTime now) { m_now = std::move(now); }
    QDateTime now() const override { return m_now; }

private:
    QDateTime m_now;
};

} // namespace scentry::test
