/*
 * Sets up the window shown during the bookmark check, with a picture chosen by the upgrade mode,
 * which is read and left unchanged.
 */
#include "online/ui/frmsearch1.h"

#include "core/AppState.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

constexpr double WidthTwips = 3285;
constexpr double HeightTwips = 3495;

QString pictureFor(const AppState& state)
{
    const bool upgrading = state.online.upgradeMode == UpgradeMode::ProgramUpgrade;
    return state.paths().gifFile(upgrading ? u"versupgrd.gif" : u"booksrch.gif");
}

} // namespace

frmsearch1::frmsearch1(const AppState& state, QWidget* parent)
    : ProgressWindow(pictureFor(state), WidthTwips, HeightTwips, parent)
{
    setObjectName(u"frmsearch1"_s);
    // Set before the window is first shown, because changing the flags of a visible window hides
    // it.
    setWindowFlag(Qt::Tool);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    Label1->setText(u"Looking for more bookmarks for your job search."_s);
}

} // namespace scentry
