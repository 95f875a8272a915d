#pragma once

#include "directory/Records.h"

#include <QString>

#include <vector>

namespace scentry {

// A node of the category tree: the categories, the employers branch and the user's own material.
struct TreeNode
{
    QString key;
    QString parentKey;
    QString text;
    int picture = 0;

    bool operator==(const TreeNode&) const = default;
};

namespace CategoryTreeKey {
inline constexpr QStringView Employers = u"ac";
inline constexpr QStringView Personal = u"cc";
inline constexpr QStringView HotDogs = u"B";
inline constexpr QStringView History = u"H";
// The root of the "Job Employers" list.
inline constexpr QStringView EmployerListRoot = u"AAA";
// The employer category's key letters, followed by its entry id.
inline constexpr QStringView EmployerCategory = u"JB";
} // namespace CategoryTreeKey

// The category tree's nodes in the order they are made: categories 1 to 6 at the top, "ac" just
// before category 7 with the categories from 7 on below it, then "cc" with "B" and "H". Every
// text ends in five blanks. No categories give no nodes.
std::vector<TreeNode> categoryTreeNodes(const std::vector<CategoryRecord>& categories);

// The "Job Employers" list: its root "AAA" and one node per employer group.
std::vector<TreeNode> employerListNodes(const std::vector<EmployerRecord>& employers);

} // namespace scentry
