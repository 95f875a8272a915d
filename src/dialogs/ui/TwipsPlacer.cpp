/*
 * Converts the design's twips to pixels for placing or sizing widgets, and builds two-column grids
 * of captions and fields.
 */
#include "dialogs/ui/TwipsPlacer.h"

#include <QGridLayout>
#include <QWidget>

namespace scentry {

void TwipsPlacer::put(QWidget* control, double left, double top, double width, double height) const
{
    control->setGeometry(m_twips.toPixels(left, top, width, height));
}

void TwipsPlacer::atLeast(QWidget* control, double width, double height) const
{
    // These are minimums, so a layout can still enlarge the control.
    control->setMinimumWidth(m_twips.toPixelsX(width));
    if (height > 0)
        control->setMinimumHeight(m_twips.toPixelsY(height));
}

QGridLayout* labelledRows(QWidget* frame, std::initializer_list<std::pair<QWidget*, QWidget*>> rows)
{
    // Constructing the grid with the frame installs it there and gives the frame ownership; the
    // frame must not have a layout yet.
    auto* grid = new QGridLayout(frame);
    grid->setColumnStretch(1, 1);
    int row = 0;
    for (const auto& [caption, field] : rows) {
        grid->addWidget(caption, row, 0);
        grid->addWidget(field, row, 1);
        ++row;
    }
    return grid;
}

} // namespace scentry
