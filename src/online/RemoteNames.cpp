/*
 * Turns dates and bookmark names into plain ASCII file names for upload; both report names go
 * through safeRemoteName last, so its character set holds whatever they were made from.
 */
#include "online/RemoteNames.h"

#include <QLocale>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

// The character codes the report names have always replaced: \ / * : ? < > | + # " .
constexpr QStringView ReplacedCodes = u"92 47 42 58 63 60 62 124 43 35 34 46";

bool isReplacedCode(QChar c)
{
    static const QStringList codes = ReplacedCodes.toString().split(u' ');
    return codes.contains(QString::number(c.unicode()));
}

bool isSafeNameCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') ||
           u == u'_' || u == u'-' || u == u'.';
}

} // namespace

// Replaces one UTF-16 unit by one, so the length stays, except that "" becomes "_", "." becomes
// "_." and ".." becomes "_..". Different names can meet: "a b" and "a_b" both give "a_b".
QString safeRemoteName(QStringView name)
{
    QString safe;
    safe.reserve(name.size());
    for (const QChar c : name)
        safe.append(isSafeNameCharacter(c) ? c : u'_');
    // "." and ".." name folders, not files.
    if (safe.isEmpty() || safe == u"." || safe == u"..")
        safe.prepend(u'_');
    return safe;
}

QString errorReportName(const QDateTime& when)
{
    QString text = QLocale::c().toString(when, u"M/d/yyyy h:mm:ss AP"_s);
    for (QChar& c : text) {
        if (isReplacedCode(c))
            c = u'_';
    }
    // The ending is added after the replacing, which would turn its dot into "_". Blanks are
    // removed before safeRemoteName, which would make them "_" too.
    const QString name = (u"v2"_s + text).trimmed() + u".txt"_s;
    return safeRemoteName(QString(name).remove(u' '));
}

QString linkReportName(const QString& bookmarkName, const QString& key)
{
    const QString name = bookmarkName + u'.' + key;
    return safeRemoteName(QString(name).replace(u' ', u'_'));
}

} // namespace scentry
