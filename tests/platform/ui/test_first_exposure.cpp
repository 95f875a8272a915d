/*
 * Checks that afterFirstExposure runs its callback one time, from the event loop, once the window
 * is exposed, and drops it when the window or the context object is destroyed first. The tests
 * count calls and use finishTurn() to give a surplus call the chance to show itself.
 */
#include "platform/ui/FirstExposure.h"
#include "support/Eventually.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

#include <gmock/gmock.h>

#include <memory>

namespace scentry {
namespace {

// Lets every event that is already due run, as one turn of the event loop does.
void finishTurn()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

TEST(FirstExposure, comesAfterTheWindowIsOnTheScreen_once)
{
    QWidget window;
    // Creates the native window; until then windowHandle() would be null.
    window.winId();
    int calls = 0;
    bool exposedWhenCalled = false;
    afterFirstExposure(window.windowHandle(), &window, [&] {
        ++calls;
        exposedWhenCalled = window.windowHandle()->isExposed();
    });
    finishTurn();
    EXPECT_EQ(calls, 0);
    window.show();
    ASSERT_EVENTUALLY(calls > 0);
    EXPECT_TRUE(exposedWhenCalled);
    // Exposes the window a second time, which must not bring a second call.
    window.hide();
    window.show();
    ASSERT_EVENTUALLY(window.windowHandle()->isExposed());
    finishTurn();
    EXPECT_EQ(calls, 1);
}

TEST(FirstExposure, aWindowAlreadyOnTheScreenIsFollowedAtTheNextTurn)
{
    QWidget window;
    window.show();
    ASSERT_EVENTUALLY(window.windowHandle()->isExposed());
    int calls = 0;
    afterFirstExposure(window.windowHandle(), &window, [&] { ++calls; });
    // Even for an exposed window the callback does not run inside the call that registers it.
    EXPECT_EQ(calls, 0);
    finishTurn();
    EXPECT_EQ(calls, 1);
}

// Closed before it was ever shown, or its follower gone first: nothing follows.
TEST(FirstExposure, nothingFollowsAWindowOrAContextThatWentFirst)
{
    int calls = 0;
    {
        QWidget window;
        window.winId();
        afterFirstExposure(window.windowHandle(), &window, [&] { ++calls; });
    }
    QWidget window;
    window.show();
    auto context = std::make_unique<QObject>();
    afterFirstExposure(window.windowHandle(), context.get(), [&] { ++calls; });
    context.reset();
    ASSERT_EVENTUALLY(window.windowHandle()->isExposed());
    finishTurn();
    // One counter serves both halves, so zero covers the destroyed window and the destroyed
    // context.
    EXPECT_EQ(calls, 0);
}

} // namespace
} // namespace scentry
