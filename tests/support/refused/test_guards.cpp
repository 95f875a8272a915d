// Built only by the check_test_guards test, which expects the build to fail: in the project's
// GoogleTest targets QTest's assertion macros and GTEST_SKIP do not compile.

#include <gmock/gmock.h>

TEST(TestGuards, refuseWhatCannotFail)
{
    QCOMPARE(1, 2);
    QTRY_VERIFY_WITH_TIMEOUT(false, 100);
    GTEST_SKIP() << "never";
}
