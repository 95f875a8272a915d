#include "core/WindowLayout.h"

#include "core/AppState.h"

#include <algorithm>

namespace scentry {

namespace {

constexpr double DescriptionMargin = 300;

// A pane from a top down to the bottom panel; never of negative height in a small window.
QRectF paneDownTo(double top, double bottom, double width)
{
    return {0, top, width, std::max(0.0, bottom - top)};
}

} // namespace

LayoutResult layoutWindow(const LayoutInput& in)
{
    LayoutResult out;
    const double width = in.scaleWidth;
    const double panelHeight = in.descriptionHeight + in.bannerHeight;
    const double panelTop =
        in.scaleHeight - (in.bannerHeight + in.descriptionHeight + in.statusBarHeight);

    // The bottom panel sits directly on the status bar: the description box with its button on
    // the left, the banner under it.
    out.bottomPanel = QRectF(0, panelTop, width, panelHeight);
    out.descriptionButton = QRectF(0, 0, in.descriptionButtonWidth, in.descriptionHeight);
    out.description = QRectF(in.descriptionButtonWidth, 0, std::max(0.0, width - DescriptionMargin),
                             in.descriptionHeight);
    out.banner = QRectF(0, in.descriptionHeight, in.bannerWidth, in.bannerHeight);
    out.paneWidth = width;
    out.shortcutsVisible = !in.resultListVisible;

    const double top = in.buttonBarHeight;
    if (in.resultListVisible) {
        out.resultList = paneDownTo(top, panelTop, width);
        out.descriptionColumnWidth = std::max(0.0, in.outerWidth - in.firstColumnWidth);
    } else if (in.currentView == View::Boneyard) {
        out.personalTree = paneDownTo(top, panelTop, width);
    } else if (in.currentView == View::HotDogs) {
        out.personalTree = paneDownTo(top + in.toolbarStripHeight, panelTop, width);
    } else if (in.categoryTreeVisible) {
        out.categoryTree = paneDownTo(top, panelTop, width);
    } else {
        if (in.siteTreeVisible)
            out.siteTree = paneDownTo(top, panelTop, width);
        if (in.employerTreeVisible)
            out.employerTree = paneDownTo(top, panelTop, width);
    }
    return out;
}

} // namespace scentry
