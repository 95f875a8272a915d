/*
 * Judges and cleans the names a user types, touching no disk. A folder name is tested step by
 * step, and the first rule it breaks gives the message; a bookmark name is cleaned into a file
 * name stem instead.
 */
#include "personal/HotDogNames.h"

#include "core/TextHelpers.h"
#include "personal/HotDogFile.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

// What file systems allow a name.
constexpr qsizetype MaxFolderNameBytes = 255;

} // namespace

const QString BookmarkNameRefusal =
    u"A bookmark's name needs a character other than blanks and \\ / * : ? < > | + # \" ."_s;

const QString BookmarkNameLengthRefusal =
    u"A bookmark's name can hold at most 100 characters, fewer of those outside Western "
    u"European languages."_s;

QString folderNameRefusal(QStringView typed)
{
    const QString name = trimBlanks(typed);
    if (name.isEmpty())
        return u"Please type a name for the folder."_s;
    if (name == u"." || name == u"..")
        return u"\".\" and \"..\" cannot name a folder."_s;
    // The system hides such a folder, with everything in it.
    if (name.startsWith(u'.'))
        return u"A folder's name cannot begin with \".\"."_s;
    // Blanks were trimmed above, so this looks for what is left inside the name, such as a tab
    // between two words.
    const bool outside = std::any_of(name.cbegin(), name.cend(), [](QChar c) {
        return c == u'/' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7F;
    });
    if (outside)
        return u"A folder's name cannot hold \"/\", \"\\\" or control characters."_s;
    // Bytes count here, not characters: 127 "é" make 254 bytes and pass, 128 make 256 and are
    // refused.
    if (name.toUtf8().size() > MaxFolderNameBytes)
        return u"A folder's name can hold at most 255 letters of the English alphabet, fewer of "
               u"others."_s;
    return {};
}

QString bookmarkStem(QStringView typed, qint16 image)
{
    // The cut is at the last full stop, where the icon number begins. With no full stop the index
    // is -1, and left() then returns the whole text, so an empty file name gives an empty stem.
    const QString fileName = hotDogFileName(typed.toString(), image);
    return fileName.left(fileName.lastIndexOf(u'.'));
}

} // namespace scentry
