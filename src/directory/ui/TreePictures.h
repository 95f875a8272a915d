#pragma once

#include <QIcon>

namespace scentry {

// The pictures of the trees: the site trees' list by entry kind (1 mail, 2 gopher, 3 telnet and
// FTP, 4 open folder, 5 folder, 6 news, 7 web) and the category tree's own twelve.
class TreePictures
{
public:
    static QIcon site(int index);
    static QIcon category(int index);
};

} // namespace scentry
