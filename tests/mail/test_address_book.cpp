/*
 * Sets an address book against its raw bytes on disk, in both directions: bytes are written and
 * the book's answers compared, or the book is changed and the bytes compared. Each call to book()
 * builds a new AddressBook on the same path in the test's own folder. The file therefore links one
 * step of a test to the next, so the order of steps matters.
 */
#include "mail/AddressBook.h"
#include "support/TestFolder.h"

#include <QDir>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace scentry {
namespace {

class AddressBookTest : public testing::Test
{
protected:
    // The folder member is built before this body runs. No book is made here, so a test starts
    // without one.
    AddressBookTest() { QDir().mkpath(folder.file(u"data"_s)); }

    AddressBook book() const { return AddressBook(folder.file(u"data/jobmail.dat"_s)); }
    void write(const QByteArray& bytes) const { folder.write(u"data/jobmail.dat"_s, bytes); }
    QByteArray bytes() const { return folder.read(u"data/jobmail.dat"_s); }

    test::TestFolder folder;
};

TEST_F(AddressBookTest, theMenusReadWholeLines_theToBoxReadsCommaSeparatedItems)
{
    // The hex escape stops at m, which is no hex digit; before a letter from a to f the literal
    // would have to be split.
    write("pat@example.org\r\nsam@example.org, \"lee@example.org\"\r\n  "
          "\"Kim, the recruiter <kim@example.org>\"\r\n\xe9mile@example.org\r\n");
    EXPECT_THAT(book().lines(),
                ElementsAre(u"pat@example.org"_s, u"sam@example.org, \"lee@example.org\""_s,
                            u"  \"Kim, the recruiter <kim@example.org>\""_s,
                            u"\u00e9mile@example.org"_s));
    // Commas inside quotes do not separate: the second line gives two items, the Kim line one, so
    // four lines become five items.
    EXPECT_THAT(book().items(),
                ElementsAre(u"pat@example.org"_s, u"sam@example.org"_s, u"lee@example.org"_s,
                            u"Kim, the recruiter <kim@example.org>"_s,
                            u"\u00e9mile@example.org"_s));
}

TEST_F(AddressBookTest, aMissingBookReadsEmpty_andAppendingMakesIt)
{
    EXPECT_FALSE(book().exists());
    EXPECT_THAT(book().lines(), IsEmpty());
    EXPECT_FALSE(book().contains(u"pat@example.org"_s));

    EXPECT_TRUE(book().append(u"pat@example.org"_s));
    EXPECT_TRUE(book().append(u"\u00e9mile@example.org"_s));
    EXPECT_EQ(bytes(), "pat@example.org\r\n\xe9mile@example.org\r\n");
}

TEST_F(AddressBookTest, anAddressIsKnownWhateverItsCaseAndSurroundingBlanks)
{
    write("Pat@Example.org\r\nsam@example.org, lee@example.org\r\n");
    for (const QString& known :
         {u"pat@example.org"_s, u"  PAT@EXAMPLE.ORG "_s, u"lee@example.org"_s}) {
        EXPECT_TRUE(book().contains(known)) << known.toStdString();
    }
    // Items are compared, so the text of a whole two-address line is not found.
    EXPECT_FALSE(book().contains(u"sam@example.org, lee@example.org"_s));
    EXPECT_FALSE(book().contains(u"pat@example.com"_s));
}

TEST_F(AddressBookTest, aNewBookHoldsTheDefault_andAnOldOneIsLeftAlone)
{
    // True is also the answer when a book already stands, as the second call below shows.
    EXPECT_TRUE(book().createIfMissing(u"friends@maker.example"_s));
    EXPECT_EQ(bytes(), "friends@maker.example\r\n");

    write("pat@example.org\r\n");
    EXPECT_TRUE(book().createIfMissing(u"friends@maker.example"_s));
    EXPECT_EQ(bytes(), "pat@example.org\r\n");
}

TEST_F(AddressBookTest, aRewriteReplacesTheBookWhole_leavingNoTemporaryFile)
{
    write("pat@example.org\r\nsam@example.org\r\nlee@example.org\r\n");
    EXPECT_TRUE(book().rewrite({u"pat@example.org"_s, u"lee@example.org"_s}));
    EXPECT_EQ(bytes(), "pat@example.org\r\nlee@example.org\r\n");
    EXPECT_THAT(QDir(folder.file(u"data"_s)).entryList(QDir::Files | QDir::Hidden),
                ElementsAre(u"jobmail.dat"_s));

    // An empty list leaves zero bytes, not a lone line end.
    EXPECT_TRUE(book().rewrite({}));
    EXPECT_TRUE(bytes().isEmpty());
}

} // namespace
} // namespace scentry
