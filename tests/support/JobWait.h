#pragma once

#include "online/FtpClient.h"
#include "online/UpdateServer.h"

#include <QObject>
#include <QTest>

#include <chrono>
#include <optional>
#include <tuple>
#include <type_traits>

namespace scentry::test {

inline constexpr std::chrono::milliseconds JobTimeout{30000};

// Runs start, then lets events run until the sender emits the signal; its arguments, or none
// when it never came.
template <typename Sender, typename... Args, typename Start>
auto emissionAfter(const Sender* sender, void (Sender::*signal)(Args...), const Start& start,
                   std::chrono::milliseconds timeout = JobTimeout)
    -> std::optional<std::tuple<std::decay_t<Args>...>>
{
    std::optional<std::tuple<std::decay_t<Args>...>> received;
    const QObject context;
    QObject::connect(sender, signal, &context, [&received](const Args&... args) {
        if (!received)
            received.emplace(args...);
    });
    start();
    // A signal that never came is told by the empty answer.
    [[maybe_unused]] const bool came = QTest::qWaitFor([&received] { return received.has_value(); },
                                                       static_cast<int>(timeout.count()));
    return received;
}

// The first argument of the signal the sender emits once start has run; none when it never came.
template <typename Sender, typename Arg, typename Start>
std::optional<std::decay_t<Arg>> resultAfter(const Sender* sender, void (Sender::*signal)(Arg),
                                             const Start& start,
                                             std::chrono::milliseconds timeout = JobTimeout)
{
    const auto emitted = emissionAfter(sender, signal, start, timeout);
    if (!emitted)
        return std::nullopt;
    return std::get<0>(*emitted);
}

// Lets events run until the sender emits the signal; its arguments, or none when it never came.
template <typename Sender, typename... Args>
auto nextEmission(const Sender* sender, void (Sender::*signal)(Args...),
                  std::chrono::milliseconds timeout = JobTimeout)
{
    return emissionAfter(
        sender, signal, [] {}, timeout);
}

// Whether a job that was just started ends well.
inline bool succeeds(FtpJob* job)
{
    const auto outcome = nextEmission(job, &FtpJob::finished);
    return outcome && std::get<0>(*outcome);
}

// Whether a request the client was just asked for was started and ends well.
inline bool succeeds(FtpClient& client, bool started)
{
    if (!started)
        return false;
    const auto outcome = nextEmission(&client, &FtpClient::finished);
    return outcome && std::get<0>(*outcome);
}

} // namespace scentry::test
