#include "personal/HotDogOpener.h"

#include "core/AppState.h"
#include "core/TextHelpers.h"
#include "directory/SiteLookup.h"
#include "personal/HotDogFile.h"
#include "platform/Shell.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace scentry {

HotDogOpener::HotDogOpener(AppState& state, Shell& shell, VisitRecorder recordVisit)
    : m_state(state)
    , m_shell(shell)
    , m_recordVisit(std::move(recordVisit))
{}

HotDogOpener::Outcome HotDogOpener::getkennel(const QString& path) const
{
    const HotDogRecord record = readHotDog(path);
    const QString address = trimBlanks(record.search);
    if (address.isEmpty())
        return Outcome::NothingToOpen;
    // An imported bookmark may name anything: a local program, a page made of a script.
    if (!SiteLookup::isOpenableAddress(address))
        return Outcome::Refused;
    if (openAddress(address) && m_recordVisit)
        m_recordVisit(record.sitenam, address, record.descript);
    return Outcome::Opened;
}

QString HotDogOpener::mailAddress(const QString& path)
{
    return removeSpaces(trimBlanks(readHotDog(path).search));
}

bool HotDogOpener::openAddress(const QString& address) const
{
    if (!m_state.settings.roamlyuse)
        return Shell::succeeded(m_shell.open(address));
    // The companion browser takes web and FTP addresses itself; the shell gets the others.
    const QString lower = address.toLower();
    if (!lower.contains(u"http:") && !lower.contains(u"ftp"))
        m_shell.open(address);
    return true;
}

} // namespace scentry
