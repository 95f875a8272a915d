/*
 * Builds the program's local paths as plain text from one program folder, without looking at the
 * disk. The constructor trims the folder once, and path() then appends a tail to it for the other
 * members; the two static functions work out base folders before an object exists.
 */
#include "core/AppPaths.h"

#include <QDir>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace scentry {

AppPaths::AppPaths(QString appFolder)
    : m_appFolder(std::move(appFolder))
{
    // Tails bring their own "/", so "/opt/s//" is cut to "/opt/s". The size test keeps a lone "/"
    // from becoming empty.
    while (m_appFolder.size() > 1 && m_appFolder.endsWith(u'/'))
        m_appFolder.chop(1);
}

QString AppPaths::installedSharedFolder(const QString& executableFolder)
{
    // The ".." is resolved in the text alone: "/usr/bin" gives "/usr/share/scentry", whether or
    // not either folder exists.
    return QDir::cleanPath(executableFolder + u"/../share/scentry"_s);
}

QString AppPaths::userProgramFolder(const QString& dataHome)
{
    return QDir::cleanPath(dataHome + u"/Scentry"_s);
}

QString AppPaths::path(QStringView tail) const
{
    // No separator is added, so a tail has to begin with "/"; "data" after "/opt/s" would give
    // "/opt/sdata".
    return m_appFolder + tail.toString();
}

QString AppPaths::dataFolder() const
{
    return path(u"/data");
}

QString AppPaths::dataFile(QStringView fileName) const
{
    return dataFolder() + u'/' + fileName.toString();
}

QString AppPaths::stagingDataFolder() const
{
    // A sibling of "data" rather than a folder inside it, so replacing "data" does not touch the
    // build in progress.
    return path(u"/data-new");
}

QString AppPaths::searchCountFile() const
{
    // Lies inside dataFolder(), so code that replaces that folder as a whole must decide what
    // becomes of this file.
    return path(u"/data/srchcnt.dat");
}

QString AppPaths::updateStampFile() const
{
    return path(u"/update.txt");
}

QString AppPaths::signedUpdateStampFile() const
{
    return path(u"/updatesigned.txt");
}

QString AppPaths::errorLogFile() const
{
    return path(u"/scerror.txt");
}

QString AppPaths::firstRunArchive() const
{
    return path(u"/mfcvmd.dll");
}

QString AppPaths::upgradeProgram() const
{
    return path(u"/upgrade");
}

QString AppPaths::cacheFolder() const
{
    return path(u"/cache");
}

QString AppPaths::addressBookFile() const
{
    return path(u"/data/jobmail.dat");
}

QString AppPaths::historyFolder() const
{
    return path(u"/history");
}

QString AppPaths::bookmarkFolder() const
{
    return path(u"/bookmark");
}

QString AppPaths::firstBookmarkFolder() const
{
    // Repeats the tail of bookmarkFolder(); the two must change together.
    return path(u"/bookmark/My Job Search");
}

QString AppPaths::gifsFolder() const
{
    return path(u"/graphic/gifs");
}

QString AppPaths::gifFile(QStringView fileName) const
{
    return gifsFolder() + u'/' + fileName.toString();
}

QString AppPaths::gifAddress(QStringView fileName) const
{
    // fromLocalFile escapes what an address would misread: a "#" in the file name becomes "%23"
    // instead of starting a fragment.
    return QUrl::fromLocalFile(gifFile(fileName)).toString();
}

QString AppPaths::unpackFolder() const
{
    return path(u"/graphic/~");
}

QString AppPaths::serverStampFile() const
{
    return path(u"/update1.txt");
}

QString AppPaths::updateArchive() const
{
    // Sits in unpackFolder(), so emptying that folder also deletes this archive and the retired
    // one.
    return path(u"/graphic/~/m1.dll");
}

QString AppPaths::updateStatement() const
{
    // Kept outside unpackFolder(), so emptying that folder leaves the statement in place.
    return path(u"/update.zip.statement");
}

QString AppPaths::retiredUpdateArchive() const
{
    return path(u"/graphic/~/scb1.dll");
}

QString AppPaths::linkReportFile() const
{
    return path(u"/sclink.txt");
}

QString AppPaths::errorReportCopyFile() const
{
    return path(u"/scerror.out");
}

QString AppPaths::upgradeVersionFile() const
{
    return path(u"/upgrade1.txt");
}

QString AppPaths::upgradeArchive() const
{
    return path(u"/upgrade.zip");
}

QString AppPaths::upgradeStatement() const
{
    return path(u"/upgrade.zip.statement");
}

QString AppPaths::retiredUpgradeArchive() const
{
    return path(u"/scb1.zip");
}

QString AppPaths::docsFolder() const
{
    return path(u"/docs");
}

QString AppPaths::helpDocument() const
{
    return path(u"/docs/help.html");
}

QString AppPaths::moreInfoDocument() const
{
    return path(u"/docs/moreinfo.html");
}

} // namespace scentry
