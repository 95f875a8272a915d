/*
 * Opens the About box through showAbout and checks its labels and two buttons, with the folder,
 * shell and prompts of the shared fixture standing in for the real ones. Each open() puts a new
 * box in the same pointer, and a closed box is recognised by that pointer turning null once the
 * object is deleted.
 */
#include "dialogs/ui/About.h"
#include "support/Eventually.h"
#include "support/ServicesFixture.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

class AboutBoxTest : public test::ServicesFixture
{
protected:
    About& open()
    {
        box = About::showAbout(services, nullptr);
        return *box;
    }

    QPointer<About> box;
};

TEST_F(AboutBoxTest, showsTheVersionAndTheLastUpdate)
{
    // The update line shows the text before the comma, trimmed; the 41 and the line end are
    // dropped.
    folder.write(u"update.txt"_s, " 2026-12-01 10:00:00 ,41\r\n");
    open();
    EXPECT_EQ(box->Label7->text(), u"Last Bookmark Update: 2026-12-01 10:00:00"_s);
    EXPECT_EQ(box->Label6->text(), u"Version 2.0.13"_s);
    EXPECT_EQ(box->windowTitle(), u"About Scentry"_s);
}

TEST_F(AboutBoxTest, beforeTheFirstBuildTheUpdateLineIsEmpty)
{
    open();
    EXPECT_TRUE(box->Label7->text().isEmpty());
}

TEST_F(AboutBoxTest, moreInfoOpensTheLocalPageAndClosesTheBox)
{
    const struct
    {
        const char* label;
        bool pagePresent;
        int shellResult;
        QStringList expectedMessages;
    } cases[] = {
        {"page opened", true, 42, {}},
        {"page missing", false, 42, {u"Not Found"_s}},
        {"shell failed", true, 2, {u"Not Found"_s}},
    };
    for (const auto& c : cases) {
        prompts.asked.clear();
        shell.opened.clear();
        // 42 counts as a launch that worked and 2 as one that failed. The failed launch is still
        // listed in shell.opened.
        shell.result = c.shellResult;
        // A page left by the row before would turn the missing case into a present one.
        QFile::remove(folder.file(u"docs/moreinfo.html"_s));
        if (c.pagePresent)
            folder.write(u"docs/moreinfo.html"_s, "<html></html>");
        open();

        box->Command1[1]->click();

        EXPECT_EQ(prompts.texts(), c.expectedMessages) << c.label;
        const QStringList expectedOpened =
            c.pagePresent ? QStringList{folder.file(u"docs/moreinfo.html"_s)} : QStringList{};
        EXPECT_EQ(shell.opened, expectedOpened) << c.label;
        EXPECT_EVENTUALLY(box.isNull()) << c.label;
    }
}

TEST_F(AboutBoxTest, okClosesTheBox)
{
    open();
    box->Command1[0]->click();
    EXPECT_EVENTUALLY(box.isNull());
}

} // namespace
} // namespace scentry
