/*
 * Checks how version text is read into three numbers and compared with a fixed running version,
 * plus the version the build itself reports.
 */
#include "online/UpgradeVersion.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

constexpr ProgramVersion Running{2, 0, 13};

TEST(UpgradeVersion, versionsAreComparedNumberByNumber)
{
    // Missing numbers count as zero, so "2.1" beats 2.0.13 and "2.0" does not; "2.0.9" loses
    // because 9 is less than 13. Text that is no version is never offered.
    const struct
    {
        QString server;
        bool offered;
    } cases[] = {
        {u"2.0.14"_s, true},   {u"2.1.0"_s, true},      {u"2.1"_s, true},
        {u"3"_s, true},        {u"10.0.0"_s, true},     {u" 2 . 1 . 0 "_s, true},
        {u"2.0.13"_s, false},  {u"2.0.9"_s, false},     {u"1.99.99"_s, false},
        {u"2.0"_s, false},     {u"02.00.013"_s, false}, {u""_s, false},
        {u"2.0.14b"_s, false}, {u"2..14"_s, false},     {u"2.0.14.1"_s, false},
        {u"-3.0.0"_s, false},  {u"+3.0.0"_s, false},    {u"99999999999.0.0"_s, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isNewerVersion(c.server, Running), c.offered) << c.server.toStdString();
}

TEST(UpgradeVersion, aVersionReadsAsItsThreeNumbers)
{
    EXPECT_EQ(readProgramVersion(u"2.1.0"), (ProgramVersion{2, 1, 0}));
    EXPECT_EQ(readProgramVersion(u"4"), (ProgramVersion{4, 0, 0}));
    // Spaces vanish before reading, so "1 3" becomes 13.
    EXPECT_EQ(readProgramVersion(u"2.0.1 3"), (ProgramVersion{2, 0, 13}));
    EXPECT_EQ(readProgramVersion(u"version 2"), std::nullopt);
}

TEST(UpgradeVersion, theRunningVersionIsTheBuildsOwn)
{
    // Must change along with the build's version.
    EXPECT_EQ(programVersion().text(), u"2.0.13"_s);
}

} // namespace
} // namespace scentry
