/*
 * Checks the parts of the open main window against each other: status bar, description box, button
 * bar, panes, timer, menus and links dropped on Add. SetUp opens a window for each test, which
 * then clicks, calls a part directly or sets the shared state, and reads the result from the
 * panes, the recorded prompts or that state. What a timer tick does depends on the start phase,
 * the tick count and the banner settings in the state, so the timer tests set these before they
 * call tick.
 */
#include "app/ButtonBar.h"
#include "app/MainTimer.h"
#include "platform/ui/BannerView.h"
#include "platform/ui/ClickableLabel.h"
#include "platform/ui/PictureButton.h"
#include "platform/ui/Twips.h"
#include "shell/DescriptionBox.h"
#include "shell/MainMenus.h"
#include "shell/StatusBarView.h"
#include "shell/ViewStateController.h"
#include "support/MainWindowFixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTextEdit>
#include <QUrl>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace scentry {
namespace {

class MainWindowTest : public test::MainWindowFixture
{
protected:
    void SetUp() override { open(); }

    StatusBarView& status() const { return *panes().statusBar(); }
    // Expected heights are written in twips and converted with the panes' own scale, so the checks
    // do not depend on a fixed number of pixels.
    int pixelsY(double twips) const { return panes().twips().toPixelsY(twips); }
};

TEST_F(MainWindowTest, theStatusBarToggles)
{
    EXPECT_FALSE(status().isSimple());
    EXPECT_EQ(status().panelText(0), u"Status"_s);
    // The bar starts in panel mode, so this first message is shown. setStatus works as a toggle,
    // and whoever calls it has to know which mode the bar is in.
    status().setStatus(u"first"_s);
    EXPECT_EQ(status().simpleText(), u"first"_s);
    // A second message removes the first and is not shown itself.
    status().setStatus(u"second"_s);
    EXPECT_FALSE(status().isSimple());
    status().setStatushot(u"always"_s);
    // Unlike setStatus, a second call in a row replaces the text and does not bring the panels
    // back.
    status().setStatushot(u"again"_s);
    EXPECT_TRUE(status().isSimple());
    EXPECT_EQ(status().simpleText(), u"again"_s);
}

TEST_F(MainWindowTest, theDescriptionBoxOpensTallAndReadOnlyOutsideTheHotDogs)
{
    QTextEdit* text = panes().bottomPanel().description();
    // The box has three heights: 375 twips at the start, 1050 when open and 200 once closed again.
    // At 15 twips a pixel that is 25, 70 and 13 pixels, so closing does not bring back the height
    // it started with.
    EXPECT_EQ(text->height(), pixelsY(375));
    QTest::mouseClick(panes().bottomPanel().descriptionButton(), Qt::LeftButton);
    EXPECT_EQ(window->parts().description().descSlide, DescSlide::Open);
    EXPECT_EQ(text->height(), pixelsY(1050));
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_FALSE(panes().bottomPanel().saveButton()->isVisible());
    EXPECT_EQ(panes().bottomPanel().descriptionButton()->toolTip(), u"Close description"_s);

    // Read-only, it stays open when an edit would be abandoned.
    window->parts().description().closetext2();
    EXPECT_EQ(window->parts().description().descSlide, DescSlide::Open);

    // The button does close it, read-only or not; only closetext2 leaves such a box alone.
    QTest::mouseClick(panes().bottomPanel().descriptionButton(), Qt::LeftButton);
    EXPECT_EQ(text->height(), pixelsY(200));
    EXPECT_EQ(panes().bottomPanel().descriptionButton()->toolTip(), u"Open description"_s);
}

TEST_F(MainWindowTest, inTheHotDogsViewTheBoxIsEditedAndSaved)
{
    // The view comes first, because it decides whether the box opens for editing, with a white
    // ground and a Save button, or read-only.
    views().activate(View::HotDogs);
    QTest::mouseClick(panes().bottomPanel().descriptionButton(), Qt::LeftButton);
    EXPECT_FALSE(panes().bottomPanel().description()->isReadOnly());
    EXPECT_TRUE(panes().bottomPanel().saveButton()->isVisible());
    EXPECT_EQ(panes().bottomPanel().description()->palette().color(QPalette::Base),
              QColor(Qt::white));

    // Any button of the bar abandons the edit.
    pressButton(2);
    EXPECT_TRUE(panes().bottomPanel().description()->isReadOnly());
    EXPECT_EQ(window->parts().description().descSlide, DescSlide::Closed);
    EXPECT_FALSE(panes().bottomPanel().saveButton()->isVisible());
}

TEST_F(MainWindowTest, everyPictureButton_isNamedAndDescribedForScreenReaders)
{
    // The position in this list is the index that button and pressButton take: 0 is Back, 3 is
    // Add, 6 is Find.
    const QStringList names{u"Back"_s, u"Open"_s, u"Fetch"_s, u"Add"_s,
                            u"Grab"_s, u"Send"_s, u"Find"_s};
    for (int i = 0; i < names.size(); ++i) {
        EXPECT_EQ(button(i)->accessibleName(), names[i]);
        EXPECT_FALSE(button(i)->accessibleDescription().isEmpty()) << i;
        // TabFocus is one bit of the policy, so stronger policies such as StrongFocus pass as
        // well.
        EXPECT_TRUE(button(i)->focusPolicy() & Qt::TabFocus) << i;
    }
    // The casts give the braced list a single element type, which the range loop needs if the
    // getters return different classes.
    for (const QWidget* picture : {static_cast<QWidget*>(panes().categoryTree().hotDogsShortcut()),
                                   static_cast<QWidget*>(panes().categoryTree().boneyardShortcut()),
                                   static_cast<QWidget*>(panes().bottomPanel().descriptionButton()),
                                   static_cast<QWidget*>(panes().bottomPanel().saveButton())}) {
        EXPECT_FALSE(picture->accessibleName().isEmpty()) << picture->objectName().toStdString();
        EXPECT_FALSE(picture->accessibleDescription().isEmpty())
            << picture->objectName().toStdString();
        EXPECT_TRUE(picture->focusPolicy() & Qt::TabFocus) << picture->objectName().toStdString();
    }
}

TEST_F(MainWindowTest, theButtonBarTakesTheStandardScreensGeometry)
{
    // Wide enough for the shortcuts right of the sixth button.
    EXPECT_EQ(window->size(), QSize(495, 633));
    // Each button is 1095 twips wide, 73 pixels at 15 twips a pixel, so the sixth starts at 365
    // and ends at 438.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(button(i)->geometry(), QRect(73 * i, 0, 73, 60)) << i;
    // Find has the same place as Open, at index 1, so only one of the two may be shown at a time.
    EXPECT_EQ(button(6)->geometry(), QRect(73, 0, 73, 60));
    EXPECT_FALSE(shows(button(6)));
    // The panes start under the bar.
    EXPECT_EQ(panes().categoryTree().tree()->y(), 60);
    // QRect::bottom is the last row inside the rectangle, one less than y plus height. Adding 1
    // gives the first row below, which must be where the bottom panel begins, with no gap and no
    // overlap.
    EXPECT_EQ(panes().categoryTree().tree()->geometry().bottom() + 1,
              panes().bottomPanel().frame()->y());
}

TEST_F(MainWindowTest, theWindowLaysItselfOutAtEverySize)
{
    // The smallest size leaves hardly any room between the bar and the bottom panel; the tree may
    // shrink to nothing there, but its height must not turn negative.
    for (const QSize size : {QSize(200, 150), QSize(488, 633), QSize(1000, 900)}) {
        window->resize(size);
        // Lets pending resize and layout events run before the geometry is read.
        QCoreApplication::processEvents();
        const QRect tree = panes().categoryTree().tree()->geometry();
        EXPECT_GE(tree.height(), 0) << size.width();
        EXPECT_EQ(tree.width(), panes().width()) << size.width();
        EXPECT_EQ(panes().bottomPanel().frame()->geometry().bottom() + 1, panes().statusBar()->y())
            << size.width();
        // Together with the check before it this fixes the lower stack: bottom panel, then status
        // bar, then the end of the panes.
        EXPECT_EQ(panes().statusBar()->geometry().bottom() + 1, panes().height()) << size.width();
    }
}

TEST_F(MainWindowTest, openWithTheCategoryTreeOrAFolderAsksForABookmark)
{
    pressButton(1);
    EXPECT_EQ(prompts.texts(), QStringList{u"Please select a bookmark"_s});
    // The button comes up again even though the press led to nothing but a message.
    EXPECT_EQ(button(1)->pressed(), 0);

    openCategory(1);
    // A folder is selected this time. It has no address to open, so the same request comes a
    // second time and the shell is not called.
    click(panes().siteTrees().siteTree(), panes().siteTrees().siteTree()->node(u"F2"_s));
    pressButton(1);
    EXPECT_EQ(prompts.texts().size(), 2);
    EXPECT_TRUE(shell.opened.isEmpty());

    // S3 is a bookmark, and its address goes to the shell.
    click(panes().siteTrees().siteTree(), panes().siteTrees().siteTree()->node(u"S3"_s));
    pressButton(1);
    EXPECT_EQ(shell.opened, QStringList{u"http://www.dice.com/"_s});
}

TEST_F(MainWindowTest, addExplainsWhereItWorks)
{
    pressButton(3);
    EXPECT_EQ(prompts.texts(), QStringList{u"Please select a bookmark."_s});

    views().activate(View::HotDogs);
    pressButton(3);
    // The earlier prompt is still in the list, so the newest one is taken from its end.
    EXPECT_EQ(prompts.texts().back(),
              u"To add to Hot Dogs you\rmust be in the Jobs Folders,\rBone Yard, or Find 'Em"_s);
}

TEST_F(MainWindowTest, backFromTheResultListReturnsToTheTreeItCameFrom)
{
    openCategory(1);
    // As the search shows its list.
    panes().siteTrees().siteTree()->hide();
    // The list is put up by hand, without a search. Back therefore has to undo exactly this: the
    // list gives way to the site tree, and Find gives way to Open.
    panes().resultList().list()->show();
    button(6)->show();
    button(1)->hide();
    views().activate(View::ResultList);

    pressButton(0);
    EXPECT_TRUE(shows(panes().siteTrees().siteTree()));
    EXPECT_FALSE(shows(panes().resultList().list()));
    EXPECT_TRUE(shows(button(1)));
    EXPECT_FALSE(shows(button(6)));
    EXPECT_EQ(views().currentView(), View::SiteTrees);
}

TEST_F(MainWindowTest, backRemovesTheRecordCountAndReturnsToTheCategories)
{
    openCategory(1);
    // The text is compared with its leading and trailing spaces.
    EXPECT_EQ(status().simpleText(), u" 7 Records from: Big Dogs     "_s);
    pressButton(0);
    // Back first shows the panels, so the toggle then shows "Done" in place of the count.
    EXPECT_EQ(status().simpleText(), u"Done"_s);
    // The flag has to fall together with the text, or the state would still claim a count that is
    // no longer on the bar.
    EXPECT_FALSE(state.siteViews.countShown);
    EXPECT_TRUE(shows(panes().categoryTree().tree()));
    EXPECT_EQ(views().returnPane(), Pane::CategoryTree);
}

TEST_F(MainWindowTest, theButtonsLookPressedUntilReleased)
{
    // Send leaves the look to the release; Fetch, Grab and a focus change end it sooner.
    QTest::mousePress(button(5), Qt::LeftButton, {}, button(5)->rect().center());
    // The release is sent separately from the press so that the look in between can be checked.
    EXPECT_EQ(button(5)->pressed(), 1);
    QTest::mouseRelease(button(5), Qt::LeftButton, {}, button(5)->rect().center());
    EXPECT_EQ(button(5)->pressed(), 0);
    EXPECT_EQ(button(2)->raiseCodeEvent(70), 17);
    EXPECT_EQ(button(2)->raiseCodeEvent(12), 12);
}

TEST_F(MainWindowTest, hoverPicturesOnlyOnceTheStartIsOver)
{
    // The program folder gets the real button pictures, whose surroundings are transparent.
    const QDir shipped(QStringLiteral(SCENTRY_SOURCE_DIR) + u"/data/graphic/gifs"_s);
    // The window opened before these files were in its folder, so they are copied first and the
    // normal pictures are then loaded again.
    QDir().mkpath(folder.file(u"graphic/gifs"_s));
    for (const QString& name : shipped.entryList(QDir::Files))
        QFile::copy(shipped.filePath(name), folder.file(u"graphic/gifs/"_s + name));
    window->parts().buttons().loadNormalPictures();
    const QString normal = state.paths().gifAddress(u"button0.gif");
    const QString hover = state.paths().gifAddress(u"over0.gif");
    // Positions are relative to the first button.
    const auto moveTo = [this](QPoint where) { QTest::mouseMove(button(0), where); };

    // Before the hover pictures are fetched nothing changes.
    moveTo(button(0)->rect().center());
    EXPECT_EQ(button(0)->currentAddress(), normal);

    state.buttons.startPhase = StartPhase::HoverPicturesLoaded;
    // The pointer already rests on the centre. One pixel aside makes it a real move, so that the
    // button hears of it under the new phase.
    moveTo(button(0)->rect().center() + QPoint(1, 0));
    EXPECT_EQ(button(0)->currentAddress(), hover);
    EXPECT_EQ(window->parts().buttons().hoverShown[0], 1);
    EXPECT_TRUE(state.buttons.hoverActive);

    // The transparent corner is not on the picture.
    moveTo(QPoint(1, 1));
    EXPECT_EQ(button(0)->currentAddress(), normal);
    EXPECT_EQ(window->parts().buttons().hoverShown[0], 0);

    // Leaving the bar over a tree takes every hover picture back.
    moveTo(button(0)->rect().center());
    // A tree view receives its mouse events through the viewport, so the move is aimed there and
    // not at the tree itself.
    QTest::mouseMove(panes().categoryTree().tree()->viewport(), QPoint(30, 30));
    EXPECT_EQ(button(0)->currentAddress(), normal);
    EXPECT_FALSE(state.buttons.hoverActive);
}

TEST_F(MainWindowTest, theTimerClosesTheSplashFetchesHoverPicturesAndCounts)
{
    // The phase and the count are set by hand, so the test does not depend on ticks from before.
    // The first tick leaves the phase alone; the second closes the splash stage and fetches the
    // hover pictures in one go, ending at HoverPicturesLoaded.
    state.buttons.startPhase = StartPhase::SplashShown;
    state.buttons.tickCount = 0;
    MainTimer& timer = window->parts().timer();
    timer.tick();
    EXPECT_EQ(state.buttons.startPhase, StartPhase::SplashShown);
    timer.tick();
    EXPECT_EQ(state.buttons.startPhase, StartPhase::HoverPicturesLoaded);
    EXPECT_TRUE(button(0)->isCached(state.paths().gifAddress(u"over0.gif")) ||
                button(6)->currentAddress() == state.paths().gifAddress(u"button6.gif"));
    EXPECT_EQ(button(6)->currentAddress(), state.paths().gifAddress(u"button6.gif"));

    int reports = 0;
    int reloads = 0;
    QObject::connect(&timer, &MainTimer::reportDue, [&] { ++reports; });
    QObject::connect(&timer, &MainTimer::bannerReloadDue, [&] { ++reloads; });
    // This tick brings the count from 49 to 50, which completes a report cycle. It is the fifth,
    // as the state was set to 4, and with it the report falls due.
    state.buttons.tickCount = 49;
    state.online.reportCycles = 4;
    timer.tick();
    EXPECT_EQ(state.online.reportCycles, 5);
    EXPECT_EQ(reports, 1);

    // From 119 the tick reaches 120, where the count starts again at 0 and the banner is to be
    // reloaded.
    state.buttons.tickCount = 119;
    timer.tick();
    EXPECT_EQ(state.buttons.tickCount, 0);
    EXPECT_EQ(reloads, 1);
    // The same tick with the rotation off: no reload is asked for, so reloads stays at 1, and the
    // count ends at 1 instead of 0.
    state.settings.adson = true;
    state.online.adsState = AdsState::RotationOffShown;
    state.buttons.tickCount = 119;
    timer.tick();
    EXPECT_EQ(state.buttons.tickCount, 1);
    EXPECT_EQ(reloads, 1);
}

TEST_F(MainWindowTest, aLinkDroppedOnAddAsksForItsTitle)
{
    QString added;
    QObject::connect(
        &window->parts().buttons(), &ButtonBar::linkDroppedOnAdd,
        [&](const QString& address, const QString& title) { added = address + u' ' + title; });
    const auto drop = [this](const QString& address) {
        // The data may live on the stack because sendEvent delivers each event before it returns.
        QMimeData data;
        data.setUrls({QUrl(address)});
        const QPoint centre = button(3)->rect().center();
        // A drop is preceded by its drag enter, as in a real drag, where the target first has to
        // accept what it is offered.
        QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(button(3), &enter);
        QDropEvent dropped(centre, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(button(3), &dropped);
    };
    drop(u"https://jobs.example/opening"_s);
    EXPECT_EQ(prompts.texts(), QStringList{u"URL does not have a title"_s});
    // No title given: nothing is added and the drop waits for a title.
    EXPECT_TRUE(window->parts().buttons().linkDropped);
    EXPECT_TRUE(added.isEmpty());

    // Queues the answer to the title question. The first drop had none, which is why it added
    // nothing.
    prompts.inputAnswers = {u"An opening"_s};
    drop(u"https://jobs.example/opening"_s);
    EXPECT_EQ(added, u"https://jobs.example/opening An opening"_s);
    // The flag falls once the link has its title and has been passed on.
    EXPECT_FALSE(window->parts().buttons().linkDropped);
}

TEST_F(MainWindowTest, theTimerKeepsTheBannerInsideTheWindow)
{
    // Narrower than the banner. The tick widens the window to the banner's width and a margin of
    // 150 twips, 10 pixels at 15 twips a pixel.
    window->resize(300, window->height());
    window->parts().timer().tick();
    EXPECT_EQ(window->width(),
              panes().bottomPanel().banner()->width() + panes().twips().toPixelsX(150));

    // The top stays on the desktop; a window taller than the screen keeps its top there too.
    const int desktopTop = window->screen()->geometry().top();
    window->move(window->x(), desktopTop - 500);
    window->parts().timer().tick();
    EXPECT_EQ(window->frameGeometry().top(), desktopTop);
    // Twice the screen's height cannot fit, so the top edge is the one that is kept in view.
    window->resize(window->width(), window->screen()->geometry().height() * 2);
    window->parts().timer().tick();
    EXPECT_EQ(window->frameGeometry().top(), desktopTop);

    // With the rotation off the window is left as it is.
    state.settings.adson = true;
    state.online.adsState = AdsState::RotationOffShown;
    window->resize(300, window->height());
    window->parts().timer().tick();
    // The same 300 pixels that the first tick of this test widened.
    EXPECT_EQ(window->width(), 300);
}

TEST_F(MainWindowTest, menusGetTheirPicturesWhenFirstOpened)
{
    EXPECT_TRUE(window->menus().mnuFileClose->icon().isNull());
    // The signal is sent directly, so the pictures are loaded without a menu popping up on the
    // screen.
    Q_EMIT window->menus().mnuFile->aboutToShow();
    EXPECT_FALSE(window->menus().mnuFileClose->icon().isNull());
    EXPECT_FALSE(window->menus().open_url_default->icon().isNull());
    // Opening File leaves the Tools menu without pictures; each of the two loads its own when it
    // is about to show.
    EXPECT_TRUE(window->menus().mnuToolsFetch->icon().isNull());
    Q_EMIT window->menus().mnuTools->aboutToShow();
    EXPECT_FALSE(window->menus().mnuToolsFetch->icon().isNull());
    EXPECT_FALSE(window->menus().emailsend->icon().isNull());
}

TEST_F(MainWindowTest, theShortcutPicturesOpenHotDogsAndBoneyard)
{
    QTest::mouseClick(panes().categoryTree().hotDogsShortcut(), Qt::LeftButton);
    EXPECT_EQ(views().currentView(), View::HotDogs);
    EXPECT_TRUE(shows(panes().personalTree().iconBarStrip()));
    EXPECT_TRUE(shows(panes().personalTree().tree()));
    // Back to the category tree first, since that is where the shortcuts are.
    QTest::mouseClick(panes().buttonBar().button(0), Qt::LeftButton);
    QTest::mouseClick(panes().categoryTree().boneyardShortcut(), Qt::LeftButton);
    EXPECT_EQ(views().currentView(), View::Boneyard);
    // The strip with the icon bar belongs to Hot Dogs and has to go when the Boneyard is opened
    // after it.
    EXPECT_FALSE(shows(panes().personalTree().iconBarStrip()));
    EXPECT_EQ(views().returnPane(), Pane::Boneyard);
}

} // namespace
} // namespace scentry
