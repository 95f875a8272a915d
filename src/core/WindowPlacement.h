#pragma once

#include <optional>

namespace scentry {

class SettingsStore;

// The main window's saved left, top and width in twips. A value that is not a number is left
// out, and that one placement step is skipped.
struct SavedPlacement
{
    std::optional<double> left;
    std::optional<double> top;
    std::optional<double> width;
};

SavedPlacement readPlacement(const SettingsStore& settings);
bool savePlacement(SettingsStore& settings, double left, double top, double width);

// A window whose left edge lies beyond the desktop's right edge, or left of 0, starts at 0, 0.
bool isOffDesktop(double leftTwips, double desktopRightTwips);

} // namespace scentry
