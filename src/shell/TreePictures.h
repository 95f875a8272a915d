#pragma once

#include <QIcon>

namespace scentry {

// The pictures of the trees. One numbered set serves the site trees (1 mail, 2 gopher, 3 telnet
// and FTP, 4 open folder, 5 folder, 6 news, 7 web), the Hot Dogs (11 folder, 4 while expanded,
// and any of 1 to 20 for a bookmark), the Boneyard (21 week, 12 day, 13 visit) and the icon bar;
// the category tree has twelve of its own.
class TreePictures
{
public:
    static constexpr int Count = 21;

    // The picture of the number; a number outside the set gets the web page's.
    static QIcon numbered(int number);
    static QIcon category(int index);
};

} // namespace scentry
