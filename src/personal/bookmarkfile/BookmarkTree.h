#pragma once

#include <QString>

#include <cstddef>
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
    // When the bookmark was added, in seconds since 1970; 0 writes the directory's fixed date.
    qint64 addDate = 0;

    bool operator==(const BookmarkNode&) const = default;
};

// One bookmark file: it becomes one category of the directory. Exports nest folders to any
// depth, so its tree is copied, compared and destroyed without recursion.
struct BookmarkFile
{
    QString heading;
    QString description;
    std::vector<BookmarkNode> items;

    BookmarkFile() = default;
    BookmarkFile(const BookmarkFile& other);
    BookmarkFile(BookmarkFile&& other) noexcept = default;
    BookmarkFile& operator=(const BookmarkFile& other);
    BookmarkFile& operator=(BookmarkFile&& other) noexcept;
    ~BookmarkFile();

    bool operator==(const BookmarkFile& other) const;
};

// Visits the nodes of a tree in document order without recursion: enter(node, depth) for every
// node, depth 1 for the items themselves, and leave(folder, depth) after a folder's children.
// The visitors may change the nodes but not the lists that hold them.
template <typename Items, typename Enter, typename Leave>
void walkBookmarks(Items& items, Enter enter, Leave leave)
{
    struct Level
    {
        Items* list;
        std::size_t next;
    };
    std::vector<Level> path{{&items, 0}};
    while (!path.empty()) {
        if (path.back().next == path.back().list->size()) {
            path.pop_back();
            if (!path.empty())
                leave((*path.back().list)[path.back().next - 1], static_cast<int>(path.size()));
            continue;
        }
        auto& node = (*path.back().list)[path.back().next++];
        enter(node, static_cast<int>(path.size()));
        if (node.kind == BookmarkNode::Kind::Folder)
            path.push_back({&node.children, 0});
    }
}

template <typename Items, typename Enter> void forEachBookmark(Items& items, Enter enter)
{
    walkBookmarks(items, enter, [](const BookmarkNode&, int) {});
}

} // namespace scentry
