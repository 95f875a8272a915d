/*
 * Lets a DesktopShell start small shell scripts in place of the desktop's opener and looks at what
 * reached them. The scripts append their arguments to a file beside themselves, so a test waits
 * for the process to end and then reads that file. Failures are observed through the openFailed
 * signal, which comes after open() has returned.
 */
#include "platform/DesktopShell.h"
#include "support/TestFolder.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

class DesktopShellTest : public testing::Test
{
protected:
    // An opener that notes its arguments and ends with the exit code.
    QString opener(int exitCode) const
    {
        // Writes one argument per line to opener-N.args, N being the exit code, so an address
        // split at its spaces would show up as several lines.
        const QString path = folder.write(u"opener-%1"_s.arg(exitCode),
                                          "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$0.args\"\nexit " +
                                              QByteArray::number(exitCode) + "\n");
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    // The shell keeps a running opener as a QProcess child, so no child left means that the script
    // has ended and its argument file is complete. False if that takes longer than qWaitFor's
    // default timeout.
    static bool settled(const DesktopShell& shell)
    {
        return QTest::qWaitFor([&] { return shell.findChildren<QProcess*>().isEmpty(); });
    }

    test::TestFolder folder;
};

TEST_F(DesktopShellTest, theOpenerGetsTheAddressAsOneArgument_andSuccessIsQuiet)
{
    DesktopShell shell(opener(0));
    QSignalSpy failed(&shell, &Shell::openFailed);
    EXPECT_TRUE(Shell::succeeded(shell.open(u"http://jobs.example/a b?x=1;rm -rf"_s)));
    ASSERT_TRUE(settled(shell));
    EXPECT_EQ(folder.read(u"opener-0.args"_s), "http://jobs.example/a%20b?x=1;rm%20-rf\n");
    EXPECT_EQ(failed.count(), 0);
}

TEST_F(DesktopShellTest, anOpenerThatFailsOrIsMissingIsAnnounced)
{
    const struct
    {
        const char* label;
        QString opener;
        QString address;
        bool startsAtAll;
    } cases[] = {
        {"no program handles the address", opener(3), u"http://jobs.example/"_s, true},
        {"the opener is not installed", folder.file(u"no-such-opener"_s), u"http://jobs.example/"_s,
         false},
        {"not an address an opener takes", opener(0), u"-x"_s, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        DesktopShell shell(c.opener);
        QSignalSpy failed(&shell, &Shell::openFailed);
        EXPECT_EQ(Shell::succeeded(shell.open(c.address)), c.startsAtAll);
        // Announced after open() returned, never from inside it.
        EXPECT_EQ(failed.count(), 0);
        ASSERT_TRUE(failed.wait());
        EXPECT_EQ(failed.front().front().toString(), c.address);
    }
    // opener(0) was made for the address "-x" alone, so the missing file shows that this address
    // was refused before anything started.
    EXPECT_FALSE(QFile::exists(folder.file(u"opener-0.args"_s)));
}

TEST_F(DesktopShellTest, aLocalFileIsHandedOverAsAFileAddress)
{
    DesktopShell shell(opener(0));
    shell.open(folder.file(u"docs/help.html"_s));
    ASSERT_TRUE(settled(shell));
    EXPECT_EQ(folder.read(u"opener-0.args"_s),
              QUrl::fromLocalFile(folder.file(u"docs/help.html"_s)).toEncoded() + "\n");
}

} // namespace
} // namespace scentry
