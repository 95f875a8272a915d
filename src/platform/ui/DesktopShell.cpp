#include "platform/ui/DesktopShell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace scentry {

namespace {

constexpr int Opened = 42;
constexpr int FileNotFound = 2;

QUrl urlFor(const QString& address)
{
    // A plain local path (the help document) is a file, not a relative address.
    if (QFileInfo(address).isAbsolute())
        return QUrl::fromLocalFile(address);
    return {address, QUrl::TolerantMode};
}

} // namespace

int DesktopShell::open(const QString& address)
{
    const QUrl url = urlFor(address);
    if (!url.isValid() || url.isEmpty())
        return FileNotFound;
    return QDesktopServices::openUrl(url) ? Opened : FileNotFound;
}

} // namespace scentry
