#pragma once

#include "core/ViewKinds.h"

#include <QRectF>

#include <optional>

namespace scentry {

// Where the main window's panes go, in twips, for the window's current size and state. Panes
// the rules leave alone have no rectangle.
struct LayoutInput
{
    double scaleWidth = 0;  // inner width
    double scaleHeight = 0; // inner height, status bar included
    double outerWidth = 0;  // the window's width with its frame
    double buttonBarHeight = 0;
    double descriptionHeight = 0; // Text2
    double bannerHeight = 0;
    double bannerWidth = 0;
    double statusBarHeight = 0;
    double toolbarStripHeight = 0;     // Frame1
    double descriptionButtonWidth = 0; // Picture1
    double firstColumnWidth = 0;       // of the result list
    View currentView = View::CategoryTree;
    bool resultListVisible = false;
    bool categoryTreeVisible = false; // TreeView2
    bool siteTreeVisible = false;     // tvTreeview
    bool employerTreeVisible = false; // TreeView3
};

struct LayoutResult
{
    QRectF bottomPanel;           // Frame3, in the window
    QRectF description;           // Text2, in Frame3
    QRectF descriptionButton;     // Picture1, in Frame3
    QRectF banner;                // WebsterPro1, in Frame3
    double paneWidth = 0;         // Frame1, Toolbar1 and the four trees
    bool shortcutsVisible = true; // Frame5
    std::optional<QRectF> resultList;
    std::optional<double> descriptionColumnWidth;
    std::optional<QRectF> personalTree; // TreeView1
    std::optional<QRectF> categoryTree; // TreeView2
    std::optional<QRectF> siteTree;     // tvTreeview
    std::optional<QRectF> employerTree; // TreeView3
};

LayoutResult layoutWindow(const LayoutInput& in);

} // namespace scentry
