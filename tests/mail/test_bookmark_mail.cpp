/*
 * Runs a table of settings through the three functions that compose a bookmark mail and compares
 * the route and texts they return. Each row turns the three flags on or off and holds the mail
 * expected of each command for the same name, address and recipient. Nothing is sent; the
 * functions return a plain BookmarkMail value.
 */
#include "core/AppState.h"
#include "mail/BookmarkMail.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

using Route = BookmarkMail::Route;

const QString Name = u"Dice"_s;
const QString Address = u"http://www.dice.com/"_s;
const QString To = u"pat@example.org"_s;

// Both quick texts are filled in whatever the flags say, so an expected mail without them shows
// that the flag decides, not an empty text. For example, options(0, 0, 1) must give the quick
// message but no subject.
SettingsCopies options(qint16 promptsub, qint16 qsub, qint16 qmess)
{
    SettingsCopies settings;
    settings.promptsub = promptsub;
    settings.qsub = qsub;
    settings.qmess = qmess;
    settings.qicksub = u"I pawmark'd this page for your job hunt. "_s;
    settings.qickmess = u"Have a look"_s;
    return settings;
}

// The braces of an expected mail stand for route, recipient, subject and message, in that order.
struct Case
{
    const char* mode;
    SettingsCopies settings;
    BookmarkMail selected;
    BookmarkMail directory;
    BookmarkMail hotDog;
};

TEST(BookmarkMailTest, eachModeComposesTheMailOfEachCommand)
{
    const QString subject = u"I pawmark'd this page for your job hunt. "_s;
    const QString withMessage = u"Have a look\r\n \r\n"_s;
    const QString named = Name + u"\r\n"_s + Address;
    // In the first row promptsub wins over the other two flags: the mails go to the window without
    // quick texts. In the last row, {} expects a default BookmarkMail, so neither the directory
    // nor the hot dog command composes anything.
    const Case cases[] = {
        {"promptsub",
         options(1, 1, 1),
         {Route::SendEmailWindow, {}, {}, named},
         {Route::SendEmailWindow, To, {}, named},
         {Route::SendEmailWindow, To, {}, Address}},
        {"qsub",
         options(0, 1, 0),
         {Route::SendEmailWindow, {}, {}, named},
         {Route::QuickSend, To, subject, Address},
         {Route::QuickSend, To, subject, Address}},
        // The name stands twice in the window: first, and again before the address.
        {"qsub and qmess",
         options(0, 1, 1),
         {Route::SendEmailWindow, {}, {}, Name + u"\r\n"_s + withMessage + named},
         {Route::QuickSend, To, subject, withMessage + named},
         {Route::QuickSend, To, subject, withMessage + Address}},
        {"qmess",
         options(0, 0, 1),
         {Route::SendEmailWindow, {}, {}, Name + u"\r\n"_s + withMessage + named},
         {Route::QuickSend, To, {}, withMessage + named},
         {Route::QuickSend, To, {}, withMessage + Address}},
        {"none", options(0, 0, 0), {Route::SendEmailWindow, {}, {}, named}, {}, {}},
    };
    for (const Case& c : cases) {
        // Names the row in a failure, since the checks below share their lines among the rows.
        SCOPED_TRACE(c.mode);
        const BookmarkMail selected = selectedBookmarkMail(c.settings, Name, Address);
        EXPECT_EQ(selected.route, c.selected.route);
        EXPECT_EQ(selected.message, c.selected.message);
        const BookmarkMail directory = directoryBookmarkMail(c.settings, To, Name, Address);
        EXPECT_EQ(directory.route, c.directory.route);
        EXPECT_EQ(directory.to, c.directory.to);
        EXPECT_EQ(directory.subject, c.directory.subject);
        EXPECT_EQ(directory.message, c.directory.message);
        const BookmarkMail hotDog = hotDogMail(c.settings, To, Address);
        EXPECT_EQ(hotDog.route, c.hotDog.route);
        EXPECT_EQ(hotDog.to, c.hotDog.to);
        EXPECT_EQ(hotDog.subject, c.hotDog.subject);
        EXPECT_EQ(hotDog.message, c.hotDog.message);
    }
}

} // namespace
} // namespace scentry
