/*
 * Opens real modal boxes through DialogPrompts and checks which window each belongs to and how
 * wide it is. A prompt call blocks in the box's own event loop, so a BoxWatcher is set up just
 * before it; its timer fires inside that loop, notes the box's parent and width, and closes the
 * box so the call returns. The fixture shows and exposes a main window first, which is the owner
 * expected when no other window is active.
 */
#include "platform/ui/DialogPrompts.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QMainWindow>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

// The window the next box opened belongs to, the box closed as the user would close it.
class BoxWatcher
{
public:
    BoxWatcher()
    {
        // The zero timer is spent at the next event loop that runs, so one watcher serves one box.
        // If no modal box is up by then, the owner stays null and the width 0.
        QTimer::singleShot(0, [this] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box)
                return;
            m_owner = box->parentWidget();
            m_width = box->width();
            QTest::keyClick(box, Qt::Key_Escape);
        });
    }
    QWidget* owner() const { return m_owner; }
    int width() const { return m_width; }

private:
    QPointer<QWidget> m_owner;
    int m_width = 0;
};

class DialogPromptsTest : public testing::Test
{
protected:
    DialogPromptsTest()
    {
        main.setWindowTitle(u"Scentry"_s);
        main.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&main));
    }

    QMainWindow main;
    DialogPrompts prompts;
};

TEST_F(DialogPromptsTest, aBoxBelongsToTheWindowThatAsks)
{
    QDialog options(&main);
    options.setWindowTitle(u"Options"_s);
    options.setWindowFlag(Qt::WindowStaysOnTopHint);
    options.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&options));
    // As the user's click in the dialog does.
    const auto activate = [&options] {
        options.activateWindow();
        return QTest::qWaitFor([&options] { return QApplication::activeWindow() == &options; });
    };

    // Activation waits by running the event loop, which would use up the watcher's timer too
    // early, so it comes before the watcher is made.
    ASSERT_TRUE(activate());
    const BoxWatcher message;
    prompts.message(u"Warning"_s, {}, Prompts::Icon::Warning);
    EXPECT_EQ(message.owner(), &options);

    ASSERT_TRUE(activate());
    const BoxWatcher question;
    prompts.question(u"Sure?"_s, {});
    EXPECT_EQ(question.owner(), &options);
}

TEST_F(DialogPromptsTest, withNoWindowActive_aBoxBelongsToTheMainWindow)
{
    const BoxWatcher message;
    prompts.message(u"Imported 3 bookmarks"_s, {}, Prompts::Icon::Information);
    ASSERT_NE(message.owner(), nullptr);
    EXPECT_EQ(message.owner(), &main);
}

TEST_F(DialogPromptsTest, aShortTextKeepsItsTitleWhole)
{
    const QString title = u"Duplicate Name of a Hot Dog"_s;
    const int titleWidth = QFontMetrics(QApplication::font()).horizontalAdvance(title);
    const BoxWatcher message;
    prompts.message(u"x"_s, title, Prompts::Icon::None);
    // The one-letter text needs hardly any width itself, so this checks the room made for the
    // title.
    EXPECT_GT(message.width(), titleWidth + 100);

    const BoxWatcher input;
    prompts.input(u"x"_s, title, {});
    EXPECT_GT(input.width(), titleWidth + 100);
}

} // namespace
} // namespace scentry
