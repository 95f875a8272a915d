/*
 * Checks how settings are read from and saved to an ini file, how the program fills its copies of
 * them at startup, and how the main window's placement is stored and judged. A key that the file
 * lacks gives its default. The store hands out text, and numbers are made from it by the startup
 * and placement code, where unusable text may stop the reading, count as off or skip only its own
 * value. To see what was really saved, several tests open a second SettingsStore on the same path.
 */
#include "core/AppState.h"
#include "core/Failure.h"
#include "core/SettingsStore.h"
#include "core/StartupSettings.h"
#include "core/WindowPlacement.h"
#include "support/TestFolder.h"

#include <QFile>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

// Gives each test a folder of its own. The ini file in it does not exist until writeIni or a save
// creates it, which the tests of defaults depend on.
class SettingsTest : public testing::Test
{
protected:
    QString iniPath() const { return folder.file(u"Scentry.ini"_s); }
    void writeIni(const QByteArray& text) const { folder.write(u"Scentry.ini"_s, text); }

    test::TestFolder folder;
};

TEST_F(SettingsTest, absentKeysGiveTheirDefaults_andNothingIsWritten)
{
    const struct
    {
        SettingKey key;
        QString section;
        QString name;
        // QString() stands for a default that is empty text; a default of 0 is the text 0, not a
        // number.
        QString expected;
    } cases[] = {
        {SettingKeys::MainLeft, u"Settings"_s, u"MainLeft"_s, u"1000"_s},
        {SettingKeys::MainTop, u"Settings"_s, u"MainTop"_s, u"1000"_s},
        {SettingKeys::MainWidth, u"Settings"_s, u"MainWidth"_s, u"4060"_s},
        {SettingKeys::roamlyuse, u"Settings"_s, u"roamlyuse"_s, u"0"_s},
        {SettingKeys::adson, u"Settings"_s, u"adson"_s, u"0"_s},
        {SettingKeys::outmailserver, u"Mail"_s, u"outmailserver"_s, QString()},
        {SettingKeys::mailusername, u"Mail"_s, u"mailusername"_s, QString()},
        {SettingKeys::qsub, u"Mail"_s, u"qsub"_s, u"0"_s},
        {SettingKeys::qmess, u"Mail"_s, u"qmess"_s, u"0"_s},
        {SettingKeys::promptsub, u"Mail"_s, u"promptsub"_s, u"0"_s},
        {SettingKeys::qicksub, u"Mail"_s, u"qicksub"_s, QString()},
        {SettingKeys::qickmess, u"Mail"_s, u"qickmess"_s, QString()},
        {SettingKeys::confirm, u"Mail"_s, u"confirm"_s, u"0"_s},
        {SettingKeys::closemail, u"Mail"_s, u"closemail"_s, u"0"_s},
        {SettingKeys::sendLeft, u"sendmail"_s, u"sendLeft"_s, u"3570"_s},
        {SettingKeys::sendTop, u"sendmail"_s, u"sendTop"_s, u"3315"_s},
    };
    const SettingsStore settings(iniPath());
    for (const auto& c : cases) {
        // The spelling is compared exactly here, although a lookup in the file ignores case.
        EXPECT_EQ(c.key.section, c.section);
        EXPECT_EQ(c.key.name, c.name);
        EXPECT_EQ(settings.read(c.key), c.expected) << c.name.toStdString();
    }
    // Neither making the store nor asking it for absent keys may create the file.
    EXPECT_FALSE(QFile::exists(iniPath()));
}

TEST_F(SettingsTest, serverSettingsDefaultToReservedExampleHosts)
{
    const SettingsStore settings(iniPath());
    // The top-level domain .example is reserved for examples, so a default host with this ending
    // leads to no real server.
    EXPECT_TRUE(settings.read(SettingKeys::updateHost).endsWith(u".example"));
    EXPECT_TRUE(settings.read(SettingKeys::webHost).endsWith(u".example"));
    EXPECT_TRUE(settings.read(SettingKeys::makerHost).endsWith(u".example"));
    EXPECT_EQ(settings.read(SettingKeys::updatePassword).size(), 8);
}

TEST_F(SettingsTest, everyKeyIsDeclaredOnce)
{
    QStringList seen;
    for (const SettingKey& key : SettingKeys::all()) {
        // Lower case is used because lookups ignore it: two keys that differ only in case would
        // share one entry in the file.
        const QString id = (key.section.toString() + u'/' + key.name.toString()).toLower();
        EXPECT_FALSE(seen.contains(id)) << id.toStdString();
        seen.append(id);
    }
}

TEST_F(SettingsTest, sectionAndKeyNamesIgnoreCase)
{
    // Sendmail and SENDMAIL are separate headings here, each holding one of the two keys. Both
    // keys must be found, although their section is declared as sendmail.
    writeIni("[Sendmail]\nSENDLEFT=120\n[settings]\nmainleft=2880\n[SENDMAIL]\nsendtop=7\n");
    SettingsStore settings(iniPath());
    EXPECT_EQ(settings.read(SettingKeys::sendLeft), u"120"_s);
    EXPECT_EQ(settings.read(SettingKeys::MainLeft), u"2880"_s);
    EXPECT_EQ(settings.read(SettingKeys::sendTop), u"7"_s);

    // Saving reuses the spelling already in the file instead of adding a second section.
    ASSERT_TRUE(settings.save(SettingKeys::sendLeft, u"240"_s));
    ASSERT_TRUE(settings.save(SettingKeys::sendTop, u"360"_s));
    const QByteArray written = folder.read(u"Scentry.ini"_s);
    EXPECT_EQ(written.count("[Sendmail]"), 1);
    EXPECT_FALSE(written.contains("[sendmail]"));
    EXPECT_EQ(SettingsStore(iniPath()).read(SettingKeys::sendLeft), u"240"_s);
    EXPECT_EQ(SettingsStore(iniPath()).read(SettingKeys::sendTop), u"360"_s);
}

TEST_F(SettingsTest, valuesAreTextThatSurvivesCommasAndLineBreaks)
{
    SettingsStore settings(iniPath());
    ASSERT_TRUE(settings.save(SettingKeys::qickmess, u"Hi, look at this:\r\nthanks"_s));
    EXPECT_EQ(SettingsStore(iniPath()).read(SettingKeys::qickmess),
              u"Hi, look at this:\r\nthanks"_s);

    // The commas stand unquoted, as in a file edited by hand. The value must still come back as
    // one text, neither cut at the first comma nor taken for a list.
    writeIni("[Mail]\nqicksub=Jobs, jobs, jobs\n");
    EXPECT_EQ(SettingsStore(iniPath()).read(SettingKeys::qicksub), u"Jobs, jobs, jobs"_s);
}

TEST_F(SettingsTest, theFileIsReadableByItsOwnerOnly)
{
    SettingsStore settings(iniPath());
    ASSERT_TRUE(settings.save(SettingKeys::mailusername, u"me@example.org"_s));
    // The mask keeps only the read bits of group and others, so an empty result means that neither
    // may read the file.
    EXPECT_EQ(QFile::permissions(iniPath()) & (QFile::ReadGroup | QFile::ReadOther),
              QFile::Permissions());
}

TEST_F(SettingsTest, startupReadsTheCopiesInOrder)
{
    writeIni("[Settings]\nroamlyuse=1\n[Mail]\nqsub=1\nqmess=0\noutmailserver=smtp.example.org\n"
             "mailusername=me@example.org\nqicksub=Look\nqickmess=Here\nconfirm=1\n"
             "promptsub=1\n");
    SettingsCopies copies;
    readStartupSettings(SettingsStore(iniPath()), copies);
    // roamlyuse becomes a yes or no, while the check boxes of the mail section are kept as
    // numbers.
    EXPECT_TRUE(copies.roamlyuse);
    EXPECT_EQ(copies.qsub, 1);
    EXPECT_EQ(copies.qmess, 0);
    EXPECT_EQ(copies.outmailserver, u"smtp.example.org"_s);
    EXPECT_EQ(copies.mailusername, u"me@example.org"_s);
    EXPECT_EQ(copies.qicksub, u"Look"_s);
    EXPECT_EQ(copies.qickmess, u"Here"_s);
    EXPECT_EQ(copies.confirm, 1);
    EXPECT_EQ(copies.promptsub, 1);
}

TEST_F(SettingsTest, aCheckBoxThatIsNotANumberStopsTheReading_laterKeysKeepTheirValues)
{
    writeIni("[Mail]\nqsub=1\nqmess=yes\noutmailserver=smtp.example.org\nconfirm=1\n");
    SettingsCopies copies;
    // qsub is read before qmess, whose text yes ends the reading with an exception. outmailserver
    // and confirm come later in the order, so their copies keep the initial values although the
    // file holds others. Moving a key in that order changes which copies survive such a stop.
    EXPECT_THROW(readStartupSettings(SettingsStore(iniPath()), copies), Failure);
    EXPECT_EQ(copies.qsub, 1);
    EXPECT_EQ(copies.qmess, 0);
    EXPECT_TRUE(copies.outmailserver.isEmpty());
    EXPECT_EQ(copies.confirm, 0);
}

TEST_F(SettingsTest, browserChoiceIsOnOnlyForOne)
{
    const struct
    {
        QByteArray stored;
        // Text that is no number does not throw here, unlike qmess in the test above: only 1 means
        // on, and 2, x or an empty value count as off.
        bool expected;
    } cases[] = {{"1", true}, {"0", false}, {"2", false}, {"", false}, {"x", false}};
    int file = 0;
    for (const auto& c : cases) {
        // A file of its own per case: the settings reader caches files by name.
        const QString path =
            folder.write(u"case%1.ini"_s.arg(++file), "[Settings]\nroamlyuse=" + c.stored + "\n");
        SettingsCopies copies;
        readStartupSettings(SettingsStore(path), copies);
        EXPECT_EQ(copies.roamlyuse, c.expected) << c.stored.toStdString();
    }
}

TEST_F(SettingsTest, placementIsSavedAsPlainNumbers_andANonNumberSkipsItsStep)
{
    SettingsStore settings(iniPath());
    // The left edge has a fraction to show that whole numbers are stored: 1500.4 is written as
    // 1500.
    ASSERT_TRUE(savePlacement(settings, 1500.4, 615, 7325));
    EXPECT_EQ(settings.read(SettingKeys::MainLeft), u"1500"_s);
    const SavedPlacement saved = readPlacement(settings);
    EXPECT_EQ(saved.left, 1500);
    EXPECT_EQ(saved.top, 615);
    EXPECT_EQ(saved.width, 7325);

    writeIni("[Settings]\nMainLeft=left\nMainTop=\nMainWidth=5000\n");
    // Each value is judged by itself. The word left and the empty text give no value, and the
    // width that follows them is still read as 5000.
    const SavedPlacement broken = readPlacement(SettingsStore(iniPath()));
    EXPECT_FALSE(broken.left.has_value());
    EXPECT_FALSE(broken.top.has_value());
    EXPECT_EQ(broken.width, 5000);
}

TEST(WindowPlacement, aWindowOffTheDesktopStartsAtTheCorner)
{
    // Both ends belong to the desktop: with a limit of 28800, the positions 0 and 28800 are on it,
    // and -1 and 28801 are the first ones off it.
    EXPECT_FALSE(isOffDesktop(1000, 28800));
    EXPECT_FALSE(isOffDesktop(0, 28800));
    EXPECT_FALSE(isOffDesktop(28800, 28800));
    EXPECT_TRUE(isOffDesktop(28801, 28800));
    EXPECT_TRUE(isOffDesktop(-1, 28800));
}

} // namespace
} // namespace scentry
