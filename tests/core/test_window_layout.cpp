/*
 * Feeds layoutWindow one standard set of measurements, varied by a few fields per test, and
 * compares the rectangles it returns with exact numbers. The expected values follow from stacking:
 * the status bar and bottom panel come off the bottom, the bars off the top, and the visible pane
 * gets what is left between them. Panes are optional in the result, so a test may read one only
 * after making it visible in the input.
 */
#include "core/WindowLayout.h"

#include <gmock/gmock.h>

namespace scentry {
namespace {

LayoutInput standardWindow()
{
    LayoutInput in;
    in.scaleWidth = 7200;
    in.scaleHeight = 9000;
    in.outerWidth = 7325;
    in.buttonBarHeight = 900;
    in.descriptionHeight = 200;
    in.bannerHeight = 1200;
    in.bannerWidth = 7185;
    in.statusBarHeight = 300;
    in.toolbarStripHeight = 450;
    in.descriptionButtonWidth = 295;
    in.firstColumnWidth = 3700;
    in.categoryTreeVisible = true;
    return in;
}

TEST(WindowLayout, theBottomPanelSitsOnTheStatusBar)
{
    const LayoutResult out = layoutWindow(standardWindow());
    // 9000 - (1200 + 200 + 300)
    EXPECT_EQ(out.bottomPanel, QRectF(0, 7300, 7200, 1400));
    EXPECT_EQ(out.descriptionButton, QRectF(0, 0, 295, 200));
    EXPECT_EQ(out.description, QRectF(295, 0, 6900, 200));
    EXPECT_EQ(out.banner, QRectF(0, 200, 7185, 1200));
    EXPECT_TRUE(out.shortcutsVisible);
}

TEST(WindowLayout, theVisiblePaneFillsTheSpaceBetweenTheBarAndThePanel)
{
    const struct
    {
        const char* label;
        View view;
        bool list;
        bool category;
        bool site;
        bool employer;
    } cases[] = {
        {"category tree", View::CategoryTree, false, true, false, false},
        {"site tree", View::SiteTrees, false, false, true, false},
        {"employer tree", View::SiteTrees, false, false, false, true},
    };
    for (const auto& c : cases) {
        LayoutInput in = standardWindow();
        in.currentView = c.view;
        in.resultListVisible = c.list;
        in.categoryTreeVisible = c.category;
        in.siteTreeVisible = c.site;
        in.employerTreeVisible = c.employer;
        const LayoutResult out = layoutWindow(in);
        // The row's own flags pick the result field. The pane runs from 900, under the button bar,
        // to the panel at 7300, hence the height of 6400.
        const std::optional<QRectF> pane =
            c.category ? out.categoryTree : (c.site ? out.siteTree : out.employerTree);
        ASSERT_TRUE(pane.has_value()) << c.label;
        EXPECT_EQ(*pane, QRectF(0, 900, 7200, 6400)) << c.label;
    }
}

TEST(WindowLayout, personalTreesAndTheResultList)
{
    LayoutInput in = standardWindow();
    in.categoryTreeVisible = false;
    in.currentView = View::HotDogs;
    // This view leaves 450 for the toolbar strip: the top is 900 + 450 = 1350 and the height 7300
    // - 1350 = 5950. The next view starts at 900.
    EXPECT_EQ(*layoutWindow(in).personalTree, QRectF(0, 1350, 7200, 5950));
    in.currentView = View::Boneyard;
    EXPECT_EQ(*layoutWindow(in).personalTree, QRectF(0, 900, 7200, 6400));

    in.currentView = View::ResultList;
    in.resultListVisible = true;
    const LayoutResult out = layoutWindow(in);
    EXPECT_EQ(*out.resultList, QRectF(0, 900, 7200, 6400));
    // Taken from the outer width, 7325 - 3700 = 3625, and not from the scale width of 7200.
    EXPECT_EQ(*out.descriptionColumnWidth, 7325 - 3700);
    EXPECT_FALSE(out.shortcutsVisible);
    EXPECT_FALSE(out.personalTree.has_value());
}

TEST(WindowLayout, aTinyWindowGivesEmptyPanesNotNegativeOnes)
{
    LayoutInput in = standardWindow();
    in.scaleWidth = 100;
    in.scaleHeight = 600;
    const LayoutResult out = layoutWindow(in);
    // Without a floor at zero the height would be 600 - 1700 - 900 = -2000.
    EXPECT_EQ(out.categoryTree->height(), 0);
    EXPECT_EQ(out.description.width(), 0);
}

} // namespace
} // namespace scentry
