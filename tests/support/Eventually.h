/*
 * Waits on a condition while Qt's event loop keeps running, and turns the outcome into a gtest
 * assertion result that carries its own failure text. The functions do the waiting; the macros
 * wrap the tested expression in a lambda, so that it is evaluated afresh at each poll, and add its
 * source text to the message. The ASSERT forms leave the calling function on failure, the EXPECT
 * forms let it go on.
 */
#pragma once

#include <QTest>

#include <gmock/gmock.h>

#include <chrono>
#include <functional>

namespace scentry::test {

// An upper bound, not a fixed delay: a wait ends soon after its condition holds, so the full 5000
// ms are spent on waits that fail.
inline constexpr std::chrono::milliseconds EventuallyTimeout{5000};

// Lets events run (deferred deletions included) until the condition holds.
inline testing::AssertionResult eventually(const std::function<bool()>& condition,
                                           std::chrono::milliseconds timeout = EventuallyTimeout)
{
    if (QTest::qWaitFor(condition, static_cast<int>(timeout.count())))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "still false after " << timeout.count() << " ms";
}

// Lets events run until what `read` returns equals `expected`; a failure tells the last value.
template <typename Read, typename Expected>
testing::AssertionResult eventuallyEqual(const Read& read, const Expected& expected,
                                         std::chrono::milliseconds timeout = EventuallyTimeout)
{
    // This first read gives last its type and a value; each poll then overwrites it, so the
    // failure text shows what the deciding poll saw, without reading again.
    auto last = read();
    const bool met = QTest::qWaitFor(
        [&] {
            last = read();
            return last == expected;
        },
        static_cast<int>(timeout.count()));
    if (met)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "still " << testing::PrintToString(last) << " instead of "
           << testing::PrintToString(expected) << " after " << timeout.count() << " ms";
}

} // namespace scentry::test

// Waits for a condition and names it when it never came. An optional last argument is the
// time-out as a std::chrono duration.
#define ASSERT_EVENTUALLY(condition, ...)                                                          \
    ASSERT_TRUE(::scentry::test::eventually(                                                       \
        [&] { return static_cast<bool>(condition); } __VA_OPT__(, ) __VA_ARGS__))                  \
        << "waited for: " #condition
#define EXPECT_EVENTUALLY(condition, ...)                                                          \
    EXPECT_TRUE(::scentry::test::eventually(                                                       \
        [&] { return static_cast<bool>(condition); } __VA_OPT__(, ) __VA_ARGS__))                  \
        << "waited for: " #condition
// The expected expression is evaluated once, before the wait, and the actual one at each poll.
// __VA_OPT__ adds the comma before the time-out only when one is given. A braced list with bare
// commas would be split into several macro arguments, so it needs parentheses.
#define ASSERT_EVENTUALLY_EQ(actual, expected, ...)                                                \
    ASSERT_TRUE(::scentry::test::eventuallyEqual([&] { return (actual); },                         \
                                                 (expected)__VA_OPT__(, ) __VA_ARGS__))            \
        << "waited for: " #actual " == " #expected
#define EXPECT_EVENTUALLY_EQ(actual, expected, ...)                                                \
    EXPECT_TRUE(::scentry::test::eventuallyEqual([&] { return (actual); },                         \
                                                 (expected)__VA_OPT__(, ) __VA_ARGS__))            \
        << "waited for: " #actual " == " #expected
