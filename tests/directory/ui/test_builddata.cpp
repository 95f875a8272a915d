/*
 * Runs the first-start window that unpacks the starter archive, builds the directory from its
 * eight source files and then asks for the main window. Each test prepares mfcvmd.dll, presses
 * "Ok" and inspects the files left behind and the prompts shown. The request for the main window
 * is expected even when the build fails. A successful build replaces the archive with a short
 * text, while a failed one leaves it untouched.
 */
#include "archive/ZipWriter.h"
#include "directory/DirectoryReaders.h"
#include "directory/SourceFixture.h"
#include "directory/ui/builddata.h"
#include "support/ServicesFixture.h"

#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

class BuilddataTest : public test::ServicesFixture
{
protected:
    // The first-run archive with one small category per source file.
    void writeArchive(int leaveOut = 0) const
    {
        // The sources are numbered from 1, so the default of 0 leaves none out.
        std::vector<ZipMember> members;
        for (int n = 1; n <= 8; ++n) {
            if (n == leaveOut)
                continue;
            const QString name = u"j%1.cnv"_s.arg(n);
            const QString path =
                test::writeSource(folder, u"sources/"_s + name,
                                  {u"<H1>Category %1</H1>"_s.arg(n), u"<DL><p>"_s,
                                   u"\t<DT><A HREF=\"http://site%1.example/\">Site %1</A>"_s.arg(n),
                                   u"\t<DD>A site."_s, u"</DL><p>"_s});
            // The member holds the bytes read back from the written file, so the archive contains
            // exactly what writeSource stored, under the same relative path.
            members.push_back({u"sources/"_s + name, folder.read(u"sources/"_s + name)});
        }
        writeZipArchive(folder.file(u"mfcvmd.dll"_s), members);
    }

    // Shows the window and presses "Ok"; returns whether the main window was asked for.
    bool pressOk()
    {
        window = new builddata(services);
        // The spy has to exist before the click, because the signal is emitted while the click is
        // being handled. Comparing with 1 also rejects a window that asks twice.
        QSignalSpy mainWindowRequested(window.data(), &builddata::mainWindowRequested);
        window->show();
        QTest::mouseClick(window->findChild<QPushButton*>(u"Command1"_s), Qt::LeftButton);
        return mainWindowRequested.count() == 1;
    }

    // Becomes null if the window is deleted after handing over, so a test can still ask about it
    // without touching freed memory.
    QPointer<builddata> window;
};

TEST_F(BuilddataTest, showsTheTrainingTexts)
{
    window = new builddata(services);
    EXPECT_EQ(window->windowTitle(), u" Training your new dog"_s);
    EXPECT_EQ(window->findChild<QPushButton*>(u"Command1"_s)->text(), u"Ok"_s);
    // The window has not been shown, so isVisible would be false for any child. isVisibleTo asks
    // whether the text would appear together with the window, and so tests its own hidden state.
    EXPECT_FALSE(window->findChild<QTextEdit*>(u"Text2"_s)->isVisibleTo(window));
}

TEST_F(BuilddataTest, okUnpacksBuildsAndHandsOverToTheMainWindow)
{
    writeArchive();
    // Left by a signed update to the directory the starter one now replaces.
    folder.write(u"updatesigned.txt"_s, "2027-03-01 08:00:00\r\n");
    ASSERT_TRUE(pressOk());

    EXPECT_TRUE(prompts.asked.isEmpty()) << prompts.texts().join(u'|').toStdString();
    // Reading the categories back with the directory's own reader shows that the built file is
    // usable, not merely present.
    const auto categories =
        readCategories(AppPaths(folder.path()).dataFile(DataFileName::Categories));
    ASSERT_TRUE(categories.has_value());
    EXPECT_EQ(categories->size(), 8u);
    // The archive is overwritten and not removed: a file of that name stays in the folder.
    EXPECT_EQ(folder.read(u"mfcvmd.dll"_s), QByteArray("Needs to be here to uninstall\r\n"));
    EXPECT_FALSE(QFile::exists(folder.file(u"j1.cnv"_s)));
    // The starter directory is dated by its build.
    EXPECT_FALSE(QFile::exists(folder.file(u"updatesigned.txt"_s)));
    EXPECT_TRUE(window.isNull() || !window->isVisible());
}

TEST_F(BuilddataTest, theProgressTextCountsTheSourceFiles)
{
    writeArchive();
    window = new builddata(services);
    window->show();
    QStringList seen;
    auto* progress = window->findChild<QTextEdit*>(u"Text2"_s);
    // Collects each text as it is set. The click below returns only after the build has run, so
    // the list is complete by then. Eight entries mean one change for each source, with no extra
    // change for clearing or finishing.
    QObject::connect(progress, &QTextEdit::textChanged,
                     [&] { seen.append(progress->toPlainText()); });
    QTest::mouseClick(window->findChild<QPushButton*>(u"Command1"_s), Qt::LeftButton);
    ASSERT_EQ(seen.size(), 8);
    EXPECT_EQ(seen.front(), u"Now building the database  1 of 8"_s);
    EXPECT_EQ(seen.back(), u"Now building the database  8 of 8"_s);
}

TEST_F(BuilddataTest, aDamagedArchiveIsReportedAndKeptForTheNextStart)
{
    // 400 equal bytes contain none of the signatures of a zip archive, so unpacking fails before
    // any source is read.
    const QByteArray damaged(400, 'x');
    folder.write(u"mfcvmd.dll"_s, damaged);
    ASSERT_TRUE(pressOk());

    // Two prompts are expected in this order: the specific cause, then the general advice. The
    // check also guards the two index accesses below.
    ASSERT_EQ(prompts.asked.size(), 2);
    EXPECT_EQ(prompts.asked[0].text, u"9\rThe archive is missing, cut short or no zip archive."_s);
    EXPECT_EQ(prompts.asked[1].text,
              u"Error building the database\rafter the application starts\rgoto the help menu\r"
              u"select Update Scentry\rthen don't check, update now"_s);
    EXPECT_EQ(folder.read(u"mfcvmd.dll"_s), damaged);
}

TEST_F(BuilddataTest, aSourceMissingFromTheArchiveFailsTheBuild_namesIt_andKeepsTheArchive)
{
    // Leaves out j3.cnv. The archive itself is valid, so the failure arises in the build and not
    // in the unpacking.
    writeArchive(3);
    const QByteArray archive = folder.read(u"mfcvmd.dll"_s);
    ASSERT_TRUE(pressOk());
    EXPECT_EQ(
        prompts.texts(),
        (QStringList{u"The database could not be built: j3.cnv is missing or holds no category."_s,
                     u"Error building the database\rafter the application starts\rgoto the help "
                     u"menu\rselect Update Scentry\rthen don't check, update now"_s}));
    // No category can take the place of the missing one: nothing was built.
    EXPECT_FALSE(QFile::exists(AppPaths(folder.path()).dataFile(DataFileName::Categories)));
    EXPECT_EQ(folder.read(u"mfcvmd.dll"_s), archive);
}

} // namespace
} // namespace scentry
