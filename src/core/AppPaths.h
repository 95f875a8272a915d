#pragma once

#include <QString>
#include <QStringView>

namespace scentry {

// Every local path of the program: the program folder followed by a fixed tail. The tails are
// the program's own ("\data\jobcat.dat"), written with "/" on this platform.
class AppPaths
{
public:
    explicit AppPaths(QString appFolder);

    // An installed copy's shipped files, beside the folder of its executable (bin/), and the
    // program folder each user then gets in their data folder.
    static QString installedSharedFolder(const QString& executableFolder);
    static QString userProgramFolder(const QString& dataHome);

    const QString& appFolder() const { return m_appFolder; }

    QString dataFolder() const;
    QString dataFile(QStringView fileName) const;
    // Where a new directory is built before it replaces the one in "data".
    QString stagingDataFolder() const;
    QString searchCountFile() const;
    QString updateStampFile() const;
    // The date the installed directory was signed for, beside the date it was built.
    QString signedUpdateStampFile() const;
    QString addressBookFile() const;
    QString errorLogFile() const;
    QString firstRunArchive() const;
    QString upgradeProgram() const;
    QString cacheFolder() const;
    QString historyFolder() const;
    QString bookmarkFolder() const;
    QString firstBookmarkFolder() const;
    QString gifsFolder() const;
    QString gifFile(QStringView fileName) const;
    QString gifAddress(QStringView fileName) const;
    QString unpackFolder() const;
    // The update's files: the server's date, the archive as it arrives, the signed statement
    // that names it, the name the archive is retired under, and the broken-link report.
    QString serverStampFile() const;
    QString updateArchive() const;
    QString updateStatement() const;
    QString retiredUpdateArchive() const;
    QString linkReportFile() const;
    // The copy of the error log that an upload sends, while the log itself may grow.
    QString errorReportCopyFile() const;
    // The upgrade's files: the server's version, the archive, the signed statement that names it,
    // and the name the archive is retired under.
    QString upgradeVersionFile() const;
    QString upgradeArchive() const;
    QString upgradeStatement() const;
    QString retiredUpgradeArchive() const;
    QString docsFolder() const;
    QString helpDocument() const;
    QString moreInfoDocument() const;

private:
    QString path(QStringView tail) const;

    QString m_appFolder;
};

} // namespace scentry
