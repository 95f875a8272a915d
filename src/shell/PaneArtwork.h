#pragma once

#include <QPixmap>
#include <QString>

namespace scentry {

// A picture of the main window's own, by its control's name in lower case.
inline QPixmap paneArtwork(const QString& name)
{
    return {QStringLiteral(":/artwork/") + name + QStringLiteral(".png")};
}

} // namespace scentry
