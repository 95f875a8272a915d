/*
 * Moves the main window's placement between the store's texts and numbers in twips. The three
 * values are read independently, so one unreadable entry does not cost the other two.
 */
#include "core/WindowPlacement.h"

#include "core/SettingsStore.h"

#include <QString>

#include <cmath>

namespace scentry {

namespace {

std::optional<double> twipsValue(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString twipsText(double twips)
{
    // Halves round away from zero: 1234.5 is stored as "1235".
    return QString::number(std::llround(twips));
}

} // namespace

SavedPlacement readPlacement(const SettingsStore& settings)
{
    return {twipsValue(settings.read(SettingKeys::MainLeft)),
            twipsValue(settings.read(SettingKeys::MainTop)),
            twipsValue(settings.read(SettingKeys::MainWidth))};
}

bool savePlacement(SettingsStore& settings, double left, double top, double width)
{
    // The results are joined only afterwards; with the calls inside the && a failed save would
    // skip the ones after it.
    const bool leftSaved = settings.save(SettingKeys::MainLeft, twipsText(left));
    const bool topSaved = settings.save(SettingKeys::MainTop, twipsText(top));
    const bool widthSaved = settings.save(SettingKeys::MainWidth, twipsText(width));
    return leftSaved && topSaved && widthSaved;
}

bool isOffDesktop(double leftTwips, double desktopRightTwips)
{
    // A left edge exactly at 0 or on the right edge still counts as on the desktop.
    return leftTwips > desktopRightTwips || leftTwips < 0;
}

} // namespace scentry
