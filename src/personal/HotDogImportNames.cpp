/*
 * Fits the names and addresses of a browser's export to what the store can hold. Nested folders
 * are joined into one path by exportFolderPath, which importFolderName then turns into a single
 * folder name. For a bookmark, carriedAddress decides whether it can be kept at all,
 * importBookmarkName picks its name and freeBookmarkName makes that name unique in its folder.
 */
#include "personal/HotDogImportNames.h"

#include "personal/HotDogFile.h"
#include "personal/NameCleaning.h"
#include "personal/RecordText.h"
#include "platform/Cp1252.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

constexpr qsizetype MaxFileNameBytes = 255;
// No folder name keeps more of a path than this; the rest is cut anyway.
constexpr qsizetype LongestPath = 4 * MaxFileNameBytes;

bool isControl(QChar c)
{
    return c.category() == QChar::Other_Control;
}

QString leftCharacters(const QString& text, qsizetype count)
{
    // The count is in UTF-16 units, so the cut can split a surrogate pair; the stray first half is
    // dropped and the result is then one unit shorter.
    QString left = text.left(count);
    if (!left.isEmpty() && left.back().isHighSurrogate())
        left.chop(1);
    return left;
}

// URL parsers drop tabs and line breaks wherever they stand.
QString withoutTabsAndLineBreaks(QStringView address)
{
    QString kept;
    kept.reserve(address.size());
    for (const QChar c : address) {
        if (c != u'\t' && c != u'\n' && c != u'\r')
            kept += c;
    }
    return kept.trimmed();
}

} // namespace

QString exportFolderPath(const QString& parentPath, const QString& name)
{
    const QString part = leftCharacters(name.trimmed(), MaxFileNameBytes);
    // A nameless folder adds nothing, so its bookmarks go where its parent's go. Otherwise "Work"
    // inside "Bar" gives "Bar - Work".
    if (part.isEmpty() || parentPath.size() >= LongestPath)
        return parentPath;
    return parentPath.isEmpty() ? part : parentPath + u" - "_s + part;
}

QString importFolderName(QStringView path)
{
    QString name = path.toString();
    // A separator left in the name would make it more than one folder level.
    for (QChar& c : name) {
        if (c == u'/' || c == u'\\' || isControl(c))
            c = u' ';
    }
    // Leading dots and blanks go together, in any mix, so a name such as ".." ends up empty and
    // falls back to LooseBookmarksFolder.
    qsizetype start = 0;
    while (start < name.size() && (name[start] == u'.' || name[start].isSpace()))
        ++start;
    name.remove(0, start);
    // Cut before the trim, since the cut can leave a blank at the end.
    name.truncate(utf8FittingLength(name, MaxFileNameBytes));
    name = name.trimmed();
    return name.isEmpty() ? LooseBookmarksFolder.toString() : name;
}

QString carriedAddress(QStringView address)
{
    // Cleaned before the scheme is tested, so that "java", a line break and "script:" still counts
    // as a script.
    const QString plain = withoutTabsAndLineBreaks(address);
    if (plain.isEmpty() || plain.startsWith(u"javascript:"_s, Qt::CaseInsensitive) ||
        plain.startsWith(u"place:"_s, Qt::CaseInsensitive))
        return {};
    // Percent-encoding makes the address plain ASCII but longer: one Cyrillic letter in a path
    // becomes six characters, which is why the length is tested afterwards.
    const QString kept =
        isCp1252Encodable(plain) ? plain : QString::fromLatin1(QUrl(plain).toEncoded());
    // An address of 351 characters is given up rather than cut, as a cut one would lead elsewhere.
    return kept.size() > HotDogRecord::UrlWidth ? QString() : kept;
}

QString importBookmarkName(const QString& name, const QString& address)
{
    QString own = cleanedName(name).trimmed();
    if (!own.isEmpty())
        return own;
    const QString host = cleanedName(QUrl(address).host()).trimmed();
    return host.isEmpty() ? u"Bookmark"_s : host;
}

QString freeBookmarkName(const QString& name, const QSet<QString>& taken, qint16 image)
{
    const qsizetype extensionBytes = hotDogFileName({}, image).toUtf8().size();
    for (int number = 1;; ++number) {
        const QString suffix = number == 1 ? QString() : u" "_s + QString::number(number);
        // The suffix takes its room from the base, so a long name loses its own last letters and
        // never the number. The suffix is ASCII, so its size counts equally as characters and as
        // bytes.
        QString base = leftCharacters(name, NameFieldWidth - suffix.size());
        base.truncate(utf8FittingLength(base, MaxFileNameBytes - extensionBytes - suffix.size()));
        QString candidate = base.trimmed() + suffix;
        if (!taken.contains(candidate))
            return candidate;
    }
}

} // namespace scentry
