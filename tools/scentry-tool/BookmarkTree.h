#pragma once

#include <QString>

#include <vector>

namespace scentry {

// A bookmark folder or site as a browser exports it.
struct BookmarkNode
{
    enum class Kind
    {
        Folder,
        Site
    };

    Kind kind = Kind::Site;
    QString name;
    QString address; // sites only
    QString description;
    std::vector<BookmarkNode> children; // folders only

    bool operator==(const BookmarkNode&) const = default;
};

// One bookmark file: it becomes one category of the directory.
struct BookmarkFile
{
    QString heading;
    QString description;
    std::vector<BookmarkNode> items;

    bool operator==(const BookmarkFile&) const = default;
};

} // namespace scentry
