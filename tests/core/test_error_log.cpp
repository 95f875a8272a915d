/*
 * Checks the text file that failures are written to, byte by byte, and runGuarded(), which turns
 * exceptions into records in it. A record is a date line followed by a line with description,
 * number and tag. The clock is fixed, so the expected date can be computed instead of read back.
 */
#include "core/ErrorLog.h"
#include "core/Failure.h"
#include "core/TextHelpers.h"
#include "support/FixedClock.h"
#include "support/TestFolder.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

class ErrorLogTest : public testing::Test
{
protected:
    QByteArray logged() const { return folder.read(u"scerror.txt"_s); }
    // Reads the clock at the time of the call, so after clock.set() it gives the date line of the
    // later record.
    QByteArray dateLine() const { return generalDateText(clock.now()).toLatin1() + "\r\n"; }

    test::TestFolder folder;
    test::FixedClock clock;
    // Declared after the folder and the clock, because members are built in this order and the log
    // needs both.
    ErrorLog log{folder.file(u"scerror.txt"_s), clock};
};

TEST_F(ErrorLogTest, firstFailureCreatesTheFileWithExactlyTwoLines)
{
    EXPECT_EQ(log.logError(u"formload", u"Subscript out of range", 9), 0);
    EXPECT_EQ(logged(), dateLine() + "Subscript out of range 9 formload\r\n");
}

TEST_F(ErrorLogTest, numberIsPrintedWithItsSignPlaceAndOneTrailingBlank)
{
    // The place before the number holds a blank or a minus, so 0 stands apart from the text while
    // -5 touches it. One blank follows in either case.
    const struct
    {
        qint32 number;
        QByteArray line;
    } cases[] = {
        {0, "File not found 0 geturldata"},
        {-5, "File not found-5 geturldata"},
        {2147483647, "File not found 2147483647 geturldata"},
        {-2147483647 - 1, "File not found-2147483648 geturldata"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorLog::recordLine(u"geturldata", u"File not found", c.number).toLatin1(),
                  c.line);
    }
}

TEST_F(ErrorLogTest, lineBreaksInsideARecordBecomeBlanks_soARecordStaysTwoLines)
{
    // Each character is replaced on its own, so \r\n turns into two blanks. The tag is treated
    // like the description.
    log.logError(u"geturl\ndata", u"Refused http://x.example/\r\n01/01/2000 forged\rline", 5);
    EXPECT_EQ(logged(),
              dateLine() + "Refused http://x.example/  01/01/2000 forged line 5 geturl data\r\n");
}

TEST_F(ErrorLogTest, failuresAreAppendedInOrder)
{
    log.logError(u"filesetup", u"Path/File access error", 75);
    // Moves on by more than a minute, so the second record needs a date line of its own.
    clock.set(clock.now().addSecs(61));
    log.logError(u"timer2", u"Overflow", 6);

    const QList<QByteArray> lines = logged().split('\n');
    ASSERT_EQ(lines.size(), 5); // four lines and the empty rest after the last line end
    // The split at \n leaves the \r at the end of each line.
    EXPECT_EQ(lines[1], "Path/File access error 75 filesetup\r");
    EXPECT_EQ(lines[2] + '\n', dateLine());
    EXPECT_EQ(lines[3], "Overflow 6 timer2\r");
}

TEST_F(ErrorLogTest, textIsWrittenInWindows1252)
{
    // The euro sign tells the encodings apart: Windows-1252 has it at 0x80, and Latin-1 has no
    // place for it.
    log.logError(u"item1", u"Caf\u00E9 \u20AC", 1);
    EXPECT_TRUE(logged().endsWith("Caf\xE9 \x80 1 item1\r\n"));
}

TEST_F(ErrorLogTest, aLogThatCannotBeWrittenIsSilentlyLost)
{
    // The parent folders do not exist, so the file cannot be opened; the caller still gets the
    // usual 0.
    const ErrorLog nowhere(folder.file(u"no/such/folder/scerror.txt"_s), clock);
    EXPECT_EQ(nowhere.logError(u"formload", u"Anything", 1), 0);
}

TEST_F(ErrorLogTest, guardedStepLogsItsFailureUnderItsTag_andLeaves)
{
    bool afterFailure = false;
    const bool completed = runGuarded(log, u"getregistery", [&] {
        throw Failure::typeMismatch();
        afterFailure = true;
    });
    EXPECT_FALSE(completed);
    EXPECT_FALSE(afterFailure);
    EXPECT_TRUE(logged().endsWith("Type mismatch 13 getregistery\r\n"));
}

TEST_F(ErrorLogTest, guardedStepsCoverEveryKindOfFailure)
{
    EXPECT_TRUE(runGuarded(log, u"ok", [] {}));
    // A standard exception keeps its own text, and a thrown value of another type becomes
    // "Internal error"; both get the number 51. A Failure brings its own number.
    runGuarded(log, u"setvars", [] { throw std::runtime_error("disk gone"); });
    runGuarded(log, u"timer2", [] { throw 42; });
    runGuarded(log, u"silent", [] { throw Failure(QString(), 5); });

    const QByteArray text = logged();
    EXPECT_TRUE(text.contains("disk gone 51 setvars\r\n"));
    EXPECT_TRUE(text.contains("Internal error 51 timer2\r\n"));
    // An empty description is never logged.
    EXPECT_FALSE(text.contains("silent"));
}

} // namespace
} // namespace scentry
