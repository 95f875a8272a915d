#pragma once

#include <QStringView>

#include <span>

namespace scentry {

// One stored preference: where it lives and what it reads as when absent.
struct SettingKey
{
    QStringView section;
    QStringView name;
    QStringView defaultValue;
};

// Every key the program reads or writes, declared once with its default.
namespace SettingKeys {

inline constexpr SettingKey MainLeft{u"Settings", u"MainLeft", u"1000"};
inline constexpr SettingKey MainTop{u"Settings", u"MainTop", u"1000"};
inline constexpr SettingKey MainWidth{u"Settings", u"MainWidth", u"4060"};
inline constexpr SettingKey roamlyuse{u"Settings", u"roamlyuse", u"0"};
inline constexpr SettingKey adson{u"Settings", u"adson", u"0"};

inline constexpr SettingKey outmailserver{u"Mail", u"outmailserver", u""};
inline constexpr SettingKey mailusername{u"Mail", u"mailusername", u""};
inline constexpr SettingKey qsub{u"Mail", u"qsub", u"0"};
inline constexpr SettingKey qmess{u"Mail", u"qmess", u"0"};
inline constexpr SettingKey promptsub{u"Mail", u"promptsub", u"0"};
inline constexpr SettingKey qicksub{u"Mail", u"qicksub", u""};
inline constexpr SettingKey qickmess{u"Mail", u"qickmess", u""};
inline constexpr SettingKey confirm{u"Mail", u"confirm", u"0"};
inline constexpr SettingKey closemail{u"Mail", u"closemail", u"0"};
// The mail server's port, its security ("none", "starttls" or "tls") and the account to sign in
// with. The password lives here only when the desktop has no secret store.
inline constexpr SettingKey smtpport{u"Mail", u"smtpport", u"25"};
inline constexpr SettingKey smtpsecurity{u"Mail", u"smtpsecurity", u"none"};
inline constexpr SettingKey smtpuser{u"Mail", u"smtpuser", u""};
inline constexpr SettingKey smtppassword{u"Mail", u"smtppassword", u""};

inline constexpr SettingKey sendLeft{u"sendmail", u"sendLeft", u"3570"};
inline constexpr SettingKey sendTop{u"sendmail", u"sendTop", u"3315"};

// The update server and the web sites. Their defaults are the built-in values; a site that runs
// its own server sets them here. The password is never logged or shown.
inline constexpr SettingKey updateHost{u"Server", u"updatehost", u"update.scentry.example"};
inline constexpr SettingKey updatePassword{u"Server", u"updatepassword", u"Kn7!wdog"};
inline constexpr SettingKey webHost{u"Server", u"webhost", u"www.scentry.example"};
inline constexpr SettingKey makerHost{u"Server", u"makerhost", u"www.scentry-maker.example"};
// How the update server is reached: its port, the seconds a silent server is given to answer
// the log-in and, later, to go on sending, and a certificate file trusted besides the system's.
inline constexpr SettingKey updatePort{u"Server", u"updateport", u"21"};
inline constexpr SettingKey updateTimeout{u"Server", u"updatetimeout", u"20"};
inline constexpr SettingKey updateStall{u"Server", u"updatestall", u"60"};
inline constexpr SettingKey updateCaFile{u"Server", u"updatecafile", u""};
// The most bytes an archive from the update server may have; a larger one stops arriving there.
inline constexpr SettingKey archiveMaxBytes{u"Server", u"archivemaxbytes", u"268435456"};
// The public key that signs program upgrades, in base64: an upgrade archive is installed only
// when the signature published beside it verifies against this key. The maintainers keep the
// secret half.
inline constexpr SettingKey upgradeKey{u"Server", u"upgradekey",
                                       u"Qwl9o4MyYgObY1UrOMjAXxjzNVr/GQHQET83wsaWvOg="};
// The public key that signs directory updates, in base64: a key of its own, so the people who
// edit the directory need not hold the program's. An update is installed only when the statement
// published beside it verifies against this key.
inline constexpr SettingKey updateKey{u"Server", u"updatekey",
                                      u"gTB9fOxkxpe+SM6xymP4DhjJjAcP57Wovgs/ORjL61Q="};

std::span<const SettingKey> all();

} // namespace SettingKeys

} // namespace scentry
