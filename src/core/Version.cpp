/*
 * Takes the version from macros set at compile time, so a new number needs a rebuild.
 */
#include "core/Version.h"

namespace scentry {

QString ProgramVersion::text() const
{
    return QString::number(major) + u'.' + QString::number(minor) + u'.' +
           QString::number(revision);
}

ProgramVersion programVersion()
{
    return {SCENTRY_VERSION_MAJOR, SCENTRY_VERSION_MINOR, SCENTRY_VERSION_PATCH};
}

} // namespace scentry
