/*
 * Builds the account for one send from the stored settings and the password handed in, which is
 * moved into the result and not read from the settings.
 */
#include "mail/SmtpAccount.h"

#include "core/SettingKeys.h"
#include "core/SettingsStore.h"

using namespace Qt::StringLiterals;

namespace scentry {

SmtpSecurity smtpSecurityFromSetting(const QString& value)
{
    if (value == u"starttls"_s)
        return SmtpSecurity::StartTls;
    if (value == u"tls"_s)
        return SmtpSecurity::Tls;
    return SmtpSecurity::None;
}

SmtpAccount smtpAccountFromSettings(const SettingsStore& settings, QString password)
{
    constexpr quint16 DefaultPort = 25;
    bool isNumber = false;
    // toUShort fails on empty text and above 65535, so "70000" gives port 25, as does "0", which
    // parses but is turned down below.
    const ushort port = settings.read(SettingKeys::smtpport).trimmed().toUShort(&isNumber);
    return SmtpAccount{isNumber && port != 0 ? port : DefaultPort,
                       smtpSecurityFromSetting(settings.read(SettingKeys::smtpsecurity)),
                       settings.read(SettingKeys::smtpuser), std::move(password)};
}

} // namespace scentry
