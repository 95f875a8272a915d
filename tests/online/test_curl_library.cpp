/*
 * Checks that CurlLibrary finds the system's libcurl at run time with its function pointers set,
 * and that an unsuitable file leaves it unloaded with an error that names the cause.
 */
#include "online/CurlLibrary.h"
#include "support/UnusableLibrary.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

TEST(CurlLibrary, theSystemsLibraryOpensWithEveryFunctionTheTransfersUse)
{
    const CurlLibrary curl;
    // Stops here on failure, because the calls below go through the loaded pointers.
    ASSERT_TRUE(curl.isLoaded()) << curl.loadError().toStdString();
    EXPECT_TRUE(curl.loadError().isEmpty());
    for (const bool resolved :
         {curl.easyInit != nullptr, curl.easyCleanup != nullptr, curl.easySetopt != nullptr,
          curl.easyGetinfo != nullptr, curl.easyEscape != nullptr, curl.easyStrerror != nullptr,
          curl.free != nullptr, curl.multiInit != nullptr, curl.multiCleanup != nullptr,
          curl.multiAddHandle != nullptr, curl.multiRemoveHandle != nullptr,
          curl.multiPerform != nullptr, curl.multiPoll != nullptr, curl.multiInfoRead != nullptr,
          curl.multiWakeup != nullptr})
        EXPECT_TRUE(resolved);
    CURL* handle = curl.easyInit();
    ASSERT_NE(handle, nullptr);
    char* escaped = curl.easyEscape(handle, "a b/c", 5);
    EXPECT_STREQ(escaped, "a%20b%2Fc");
    // libcurl allocated the escaped text, so it goes back through curl.free and not through the
    // program's own free.
    curl.free(escaped);
    curl.easyCleanup(handle);
}

using test::UnusableLibrary;

class UnusableCurl : public testing::TestWithParam<UnusableLibrary>
{};

// Neither a missing library nor another one in its place is used; each says why.
TEST_P(UnusableCurl, isNotUsedAndSaysWhy)
{
    const CurlLibrary curl(GetParam().fileName);
    EXPECT_FALSE(curl.isLoaded());
    EXPECT_TRUE(curl.loadError().contains(QLatin1StringView(GetParam().said)))
        << curl.loadError().toStdString();
}

// The first name has no file behind it. The second library can be opened but lacks curl_easy_init,
// so opening a file is not enough to count as loaded.
INSTANTIATE_TEST_SUITE_P(
    CurlLibrary, UnusableCurl,
    testing::Values(UnusableLibrary{"libscentry-no-such-curl.so.4", "libscentry-no-such-curl.so.4"},
                    UnusableLibrary{"libz.so.1", "libz.so.1 has no curl_easy_init"}));

} // namespace
} // namespace scentry
