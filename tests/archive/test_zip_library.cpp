/*
 * Checks that the zip library is loaded at run time either with its full set of functions or not
 * at all. functionsSet turns the function table into flags, which the tests compare with fifteen
 * equal ones: true for the system's library, false for a refused one. A refusal must also give its
 * cause in loadError().
 */
#include "archive/ZipLibrary.h"
#include "support/UnusableLibrary.h"

#include <gtest/gtest.h>

namespace scentry {
namespace {

// A function added to ZipFunctions needs a flag here and a higher count in both comparisons.
std::vector<bool> functionsSet(const ZipFunctions& zip)
{
    return {zip.open != nullptr,
            zip.close != nullptr,
            zip.discard != nullptr,
            zip.getNumEntries != nullptr,
            zip.statInit != nullptr,
            zip.statIndex != nullptr,
            zip.fileGetExternalAttributes != nullptr,
            zip.fopenIndex != nullptr,
            zip.fread != nullptr,
            zip.fclose != nullptr,
            zip.getError != nullptr,
            zip.errorCodeZip != nullptr,
            zip.sourceBuffer != nullptr,
            zip.sourceFree != nullptr,
            zip.fileAdd != nullptr};
}

TEST(ZipLibrary, theSystemsLibraryOpensWithEveryFunctionTheArchivesUse)
{
    const ZipLibrary zip;
    ASSERT_TRUE(zip.isLoaded()) << zip.loadError().toStdString();
    EXPECT_TRUE(zip.loadError().isEmpty());
    EXPECT_EQ(functionsSet(zip), std::vector<bool>(15, true));
    // A real call through the table: opening a missing file must return null and change error from
    // 0 to ZIP_ER_NOENT.
    int error = 0;
    EXPECT_EQ(zip.open("/nonexistent/archive.zip", ZIP_RDONLY, &error), nullptr);
    EXPECT_EQ(error, ZIP_ER_NOENT);
}

using test::UnusableLibrary;

class UnusableZip : public testing::TestWithParam<UnusableLibrary>
{};

// Neither a missing library nor another one in its place is used; each says why.
TEST_P(UnusableZip, isNotUsedAndSaysWhy)
{
    const ZipLibrary zip(GetParam().fileName);
    EXPECT_FALSE(zip.isLoaded());
    EXPECT_TRUE(zip.loadError().contains(QLatin1StringView(GetParam().said)))
        << zip.loadError().toStdString();
    EXPECT_EQ(functionsSet(zip), std::vector<bool>(15, false));
}

// The second library is zlib, which loads but lacks zip_open, so its refusal comes from the
// function lookup.
INSTANTIATE_TEST_SUITE_P(
    ZipLibrary, UnusableZip,
    testing::Values(UnusableLibrary{"libscentry-no-such-zip.so.4", "libscentry-no-such-zip.so.4"},
                    UnusableLibrary{"libz.so.1", "libz.so.1 has no zip_open"}));

} // namespace
} // namespace scentry
