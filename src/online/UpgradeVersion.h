#pragma once

#include "core/Version.h"

#include <QStringView>

#include <optional>

namespace scentry {

// Reads a version as the update server writes it, "2.0.14": up to three numbers separated by
// full stops, blanks ignored, missing numbers 0. Nothing when the text is not such a version.
std::optional<ProgramVersion> readProgramVersion(QStringView text);

// Whether the server's version is newer than the running one, compared number by number, so
// that 2.1.0 comes after 2.0.13. A version that cannot be read offers nothing.
bool isNewerVersion(QStringView serverVersion, const ProgramVersion& running);

} // namespace scentry
