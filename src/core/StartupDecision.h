#pragma once

#include "core/AppPaths.h"

namespace scentry {

enum class StartWindow
{
    Builder,
    MainWindow
};

// The first-run archive is replaced by a one-line text once the directory is built, so an
// archive above this size means the directory still has to be built.
inline constexpr qint64 FirstRunArchiveThreshold = 100;

StartWindow chooseStartWindow(const AppPaths& paths);

} // namespace scentry
