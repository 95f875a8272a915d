/*
 * Gives a bookmark file its copying, comparing and destroying, each done with a work list on the
 * heap instead of recursion, so that deep nesting cannot exhaust the call stack. Destructor and
 * move assignment both take the old tree apart first, and copy assignment goes through a temporary
 * and the move.
 */
#include "personal/bookmarkfile/BookmarkTree.h"

#include <iterator>
#include <utility>

namespace scentry {

namespace {

using Nodes = std::vector<BookmarkNode>;

// Takes the tree apart level by level, so that no node is destroyed with children left.
void dismantle(Nodes& items)
{
    Nodes pending = std::move(items);
    items.clear();
    while (!pending.empty()) {
        // The children must be moved out before pop_back, or the node's destructor would destroy
        // them recursively.
        Nodes children = std::move(pending.back().children);
        pending.pop_back();
        std::move(children.begin(), children.end(), std::back_inserter(pending));
    }
}

Nodes copyOf(const Nodes& items)
{
    Nodes copy;
    // Each list is filled whole before its nodes' lists are, so the pointers stay valid.
    std::vector<std::pair<const Nodes*, Nodes*>> work{{&items, &copy}};
    while (!work.empty()) {
        const auto [from, to] = work.back();
        work.pop_back();
        to->reserve(from->size());
        for (const BookmarkNode& node : *from)
            to->push_back({node.kind, node.name, node.address, node.description, {}});
        for (std::size_t i = 0; i < from->size(); ++i) {
            // An empty list needs no work, as the new node already has one.
            if (!(*from)[i].children.empty())
                work.emplace_back(&(*from)[i].children, &(*to)[i].children);
        }
    }
    return copy;
}

bool sameTrees(const Nodes& left, const Nodes& right)
{
    std::vector<std::pair<const Nodes*, const Nodes*>> work{{&left, &right}};
    while (!work.empty()) {
        const auto [a, b] = work.back();
        work.pop_back();
        // Sizes are compared first because the loop uses one index for both lists.
        if (a->size() != b->size())
            return false;
        for (std::size_t i = 0; i < a->size(); ++i) {
            const BookmarkNode& x = (*a)[i];
            const BookmarkNode& y = (*b)[i];
            if (x.kind != y.kind || x.name != y.name || x.address != y.address ||
                x.description != y.description)
                return false;
            work.emplace_back(&x.children, &y.children);
        }
    }
    return true;
}

} // namespace

BookmarkFile::BookmarkFile(const BookmarkFile& other)
    : heading(other.heading)
    , description(other.description)
    , items(copyOf(other.items))
{}

BookmarkFile& BookmarkFile::operator=(const BookmarkFile& other)
{
    // The copy is complete before anything here changes, so an exception while copying leaves this
    // file as it was.
    if (this != &other)
        *this = BookmarkFile(other);
    return *this;
}

BookmarkFile& BookmarkFile::operator=(BookmarkFile&& other) noexcept
{
    // Without this test, assigning a file to itself would dismantle the very tree it is to keep.
    if (this != &other) {
        // Left to the vector's own assignment, the old nodes would be destroyed recursively.
        dismantle(items);
        heading = std::move(other.heading);
        description = std::move(other.description);
        items = std::move(other.items);
    }
    return *this;
}

BookmarkFile::~BookmarkFile()
{
    dismantle(items);
}

bool BookmarkFile::operator==(const BookmarkFile& other) const
{
    return heading == other.heading && description == other.description &&
           sameTrees(items, other.items);
}

} // namespace scentry
