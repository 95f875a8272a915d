/*
 * Lays out two trees as flat lists of nodes, each naming its parent by key, without touching a
 * widget. A parent is placed ahead of its children, so a tree can be filled in one pass from front
 * to back. The key's letters decide later what opening a node does.
 */
#include "directory/CategoryTreeNodes.h"

#include "core/TextHelpers.h"

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

const QString Padding = u"     "_s;

} // namespace

std::vector<TreeNode> categoryTreeNodes(const std::vector<CategoryRecord>& categories)
{
    std::vector<TreeNode> nodes;
    if (categories.empty())
        return nodes;
    // Counts places in the list, from 1; the category's own number is not consulted.
    qint32 k = 0;
    for (const CategoryRecord& category : categories) {
        ++k;
        // With fewer than seven categories this heading is not made.
        if (k == EmployerCategory)
            nodes.push_back({CategoryTreeKey::Employers.toString(),
                             {},
                             u"Thousands of employers want your help."_s + Padding,
                             7});
        const bool underEmployers = k >= EmployerCategory;
        const QString letters =
            k == EmployerCategory ? CategoryTreeKey::EmployerCategory.toString() : u"A"_s;
        // The heading takes picture 7, so later categories move up by one: the seventh, with entry
        // id 120, becomes "JB120" with picture 8, and an eighth with id 130 becomes "A130" with
        // picture 9.
        nodes.push_back({letters + QString::number(category.entryId),
                         underEmployers ? CategoryTreeKey::Employers.toString() : QString(),
                         trimBlanks(category.name) + Padding, underEmployers ? k + 1 : k});
    }
    nodes.push_back({CategoryTreeKey::Personal.toString(),
                     {},
                     u"Mark your territory and keep track of your pack."_s + Padding,
                     10});
    nodes.push_back({CategoryTreeKey::HotDogs.toString(), CategoryTreeKey::Personal.toString(),
                     u"Get back to your favorite spots."_s + Padding, 11});
    nodes.push_back({CategoryTreeKey::History.toString(), CategoryTreeKey::Personal.toString(),
                     u"Remember where you've been."_s + Padding, 12});
    return nodes;
}

std::vector<TreeNode> employerListNodes(const std::vector<EmployerRecord>& employers)
{
    std::vector<TreeNode> nodes;
    nodes.reserve(employers.size() + 1);
    nodes.push_back(
        {CategoryTreeKey::EmployerListRoot.toString(), {}, u"Job Employers"_s, EntryKind::Folder});
    for (const EmployerRecord& employer : employers) {
        nodes.push_back({EntryKey::make(EntryKey::Category, employer.entryId),
                         CategoryTreeKey::EmployerListRoot.toString(), trimBlanks(employer.name),
                         EntryKind::Folder});
    }
    return nodes;
}

} // namespace scentry
