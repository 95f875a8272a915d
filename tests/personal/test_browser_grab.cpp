/*
 * Checks how a window title is recognised as a browser's and how copied text turns into a page
 * address. A grab is built around a callable that hands over the copied text. It is fed titles one
 * at a time through browserenum, whose false means "found, stop here", or as a list through
 * enumerate, and the result pairs the title before the browser's mark with the address. The last
 * suite tests readedittext by itself, since it maps text to an address or to nothing without a
 * grab.
 */
#include "personal/BrowserGrab.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

const QString Copied = u"https://jobs.example/opening?id=7"_s;

struct RecognisedTitle
{
    QString windowTitle;
    QString pageTitle;
};

class BrowserTitleTest : public testing::TestWithParam<RecognisedTitle>
{};

TEST_P(BrowserTitleTest, theWindowIsABrowsers_andThePageTitleIsWhatStandsBeforeItsMark)
{
    BrowserGrab grab([] { return Copied; });
    // False ends the enumeration, so a recognised title answers false and a foreign one true.
    EXPECT_FALSE(grab.browserenum(GetParam().windowTitle));
    EXPECT_EQ(grab.page(), (GrabbedPage{GetParam().pageTitle, Copied}));
}

// The text before the mark is kept whole: the Edge row drops only the last part and leaves
// "Openings - Personal". In the last row the Chromium mark stands earlier, yet the cut is made at
// the Google Chrome one.
INSTANTIATE_TEST_SUITE_P(
    EveryBrowser, BrowserTitleTest,
    testing::Values(
        // The two of old keep the blank before the dash.
        RecognisedTitle{u"Jobs - Microsoft Internet Explorer"_s, u"Jobs "_s},
        RecognisedTitle{u"Jobs - Netscape"_s, u"Jobs "_s},
        // A title holding both is the first one's.
        RecognisedTitle{u"Jobs - Netscape - Microsoft Internet Explorer"_s, u"Jobs - Netscape "_s},
        RecognisedTitle{u"Openings \u2014 Mozilla Firefox"_s, u"Openings"_s},
        RecognisedTitle{u"Openings - Mozilla Firefox"_s, u"Openings"_s},
        RecognisedTitle{u"Openings - Google Chrome"_s, u"Openings"_s},
        RecognisedTitle{u"Openings - Chromium"_s, u"Openings"_s},
        RecognisedTitle{u"Openings - Brave"_s, u"Openings"_s},
        RecognisedTitle{u"Openings - Microsoft Edge"_s, u"Openings"_s},
        RecognisedTitle{u"Openings - Personal - Microsoft\u200B Edge"_s, u"Openings - Personal"_s},
        // The old marks come first even where a browser of today's stands earlier.
        RecognisedTitle{u"Learn - Google Chrome - Netscape"_s, u"Learn - Google Chrome "_s},
        RecognisedTitle{u"Chromium news - Chromium - Google Chrome"_s,
                        u"Chromium news - Chromium"_s}));

// Counting the calls of the reader shows that the copied text is not touched until a browser is
// found.
TEST(BrowserGrabTest, otherWindows_goOn_withoutReadingTheAddress)
{
    int reads = 0;
    BrowserGrab grab([&reads] {
        ++reads;
        return Copied;
    });
    // Near misses: a mark with nothing before it, the wrong case, and a dash without its following
    // blank.
    for (const QString& title :
         {u"Terminal"_s, u"Jobs - Notes"_s, u"mozilla firefox"_s, u"Netscape"_s, u""_s,
          u"Jobs -Google Chrome"_s, u"Microsoft Edge"_s})
        EXPECT_TRUE(grab.browserenum(title)) << title.toStdString();
    EXPECT_EQ(grab.page(), GrabbedPage{});
    EXPECT_EQ(reads, 0);
}

TEST(BrowserGrabTest, theTopmostBrowserIsTaken_andTheEnumerationStopsThere)
{
    int reads = 0;
    BrowserGrab grab([&reads] {
        ++reads;
        return Copied;
    });
    // The list runs from the topmost window down, so the third title must neither replace the
    // second nor cause another read.
    const GrabbedPage page =
        grab.enumerate({u"Editor"_s, u"Second - Google Chrome"_s, u"Third - Mozilla Firefox"_s});
    EXPECT_EQ(page, (GrabbedPage{u"Second"_s, Copied}));
    EXPECT_EQ(reads, 1);
}

TEST(BrowserGrabTest, noBrowser_leavesTheTitleEmpty)
{
    BrowserGrab grab([] { return Copied; });
    EXPECT_EQ(grab.enumerate({u"Editor"_s, u"Terminal"_s}), GrabbedPage{});
    // The same grab is used again, and an empty list must give an empty page too.
    EXPECT_EQ(grab.enumerate({}), GrabbedPage{});
}

TEST(BrowserGrabTest, aBrowserWithNothingCopied_givesThePageWithoutAddress)
{
    BrowserGrab grab([] { return QString(); });
    // An empty address does not undo the find: the title is still handed back.
    EXPECT_EQ(grab.enumerate({u"Jobs - Brave"_s}), (GrabbedPage{u"Jobs"_s, {}}));
}

struct CopiedText
{
    QString text;
    // Empty where the text must be turned down.
    QString address;
};

class CopiedAddressTest : public testing::TestWithParam<CopiedText>
{};

TEST_P(CopiedAddressTest, onlyOneLoneWebAddressIsTaken)
{
    EXPECT_EQ(readedittext(GetParam().text), GetParam().address) << GetParam().text.toStdString();
}

// The scheme is matched without regard to case, but the address comes back as it was typed. White
// space is dropped at the ends and refuses the text when it stands inside, which rules out two
// addresses or a sentence around one. A scheme with no host behind it is refused as well.
INSTANTIATE_TEST_SUITE_P(
    Clipboard, CopiedAddressTest,
    testing::Values(
        CopiedText{u"https://jobs.example/a?b=1#c"_s, u"https://jobs.example/a?b=1#c"_s},
        CopiedText{u"http://jobs.example"_s, u"http://jobs.example"_s},
        CopiedText{u"HTTPS://Jobs.Example/Path"_s, u"HTTPS://Jobs.Example/Path"_s},
        CopiedText{u"https://stellen.example/K\u00F6ln"_s, u"https://stellen.example/K\u00F6ln"_s},
        // A copy from the address box may end with a line end.
        CopiedText{u"  https://jobs.example/\r\n"_s, u"https://jobs.example/"_s},
        CopiedText{u"https://jobs.example/a https://jobs.example/b"_s, {}},
        CopiedText{u"https://jobs.example/a\nhttps://jobs.example/b"_s, {}},
        CopiedText{u"See https://jobs.example/a"_s, {}},
        CopiedText{u"ftp://jobs.example/file"_s, {}},
        CopiedText{u"file:///home/user/jobs.html"_s, {}}, CopiedText{u"javascript:alert(1)"_s, {}},
        CopiedText{u"https://"_s, {}}, CopiedText{u"jobs.example/opening"_s, {}},
        CopiedText{u"a few words"_s, {}}, CopiedText{{}, {}}));

} // namespace
} // namespace scentry
