/*
 * Checks how category and employer records become flat lists of tree nodes, in which a node names
 * its parent by key and parents come before their children. The first six categories are roots;
 * the seventh and later ones hang under the node "ac", and "cc" with its two children closes the
 * list.
 */
#include "directory/CategoryTreeNodes.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using testing::ElementsAre;

namespace scentry {
namespace {

std::vector<CategoryRecord> categories(int count)
{
    std::vector<CategoryRecord> records;
    // The entry number is ten times the category number, so a key such as A10 shows that keys come
    // from the entry, not from the category's number.
    for (int k = 1; k <= count; ++k)
        records.push_back({k, k * 10, u"Category %1"_s.arg(k), {}});
    return records;
}

TEST(CategoryTreeNodes, eightCategoriesGiveTheTwelveFixedNodes)
{
    const auto nodes = categoryTreeNodes(categories(8));
    ASSERT_EQ(nodes.size(), 12u);
    EXPECT_EQ(nodes[0], (TreeNode{u"A10"_s, {}, u"Category 1     "_s, 1}));
    EXPECT_EQ(nodes[5], (TreeNode{u"A60"_s, {}, u"Category 6     "_s, 6}));
    EXPECT_EQ(nodes[6],
              (TreeNode{u"ac"_s, {}, u"Thousands of employers want your help.     "_s, 7}));
    // The seventh category alone has the prefix JB instead of A.
    EXPECT_EQ(nodes[7], (TreeNode{u"JB70"_s, u"ac"_s, u"Category 7     "_s, 8}));
    EXPECT_EQ(nodes[8], (TreeNode{u"A80"_s, u"ac"_s, u"Category 8     "_s, 9}));
    EXPECT_EQ(
        nodes[9],
        (TreeNode{u"cc"_s, {}, u"Mark your territory and keep track of your pack.     "_s, 10}));
    EXPECT_EQ(nodes[10],
              (TreeNode{u"B"_s, u"cc"_s, u"Get back to your favorite spots.     "_s, 11}));
    EXPECT_EQ(nodes[11], (TreeNode{u"H"_s, u"cc"_s, u"Remember where you've been.     "_s, 12}));
}

TEST(CategoryTreeNodes, extraCategoriesHangUnderTheEmployers)
{
    const auto nodes = categoryTreeNodes(categories(10));
    ASSERT_EQ(nodes.size(), 14u);
    EXPECT_EQ(nodes[9], (TreeNode{u"A90"_s, u"ac"_s, u"Category 9     "_s, 10}));
    EXPECT_EQ(nodes[10], (TreeNode{u"A100"_s, u"ac"_s, u"Category 10     "_s, 11}));
    EXPECT_EQ(nodes[11].key, u"cc"_s);
}

TEST(CategoryTreeNodes, fewerCategoriesOrNone)
{
    const auto six = categoryTreeNodes(categories(6));
    // Six roots and the three nodes of the "cc" group make nine; without a seventh category there
    // is no "ac" node. An empty list gives no nodes at all.
    ASSERT_EQ(six.size(), 9u);
    EXPECT_EQ(six[6].key, u"cc"_s);
    EXPECT_TRUE(categoryTreeNodes({}).empty());
}

TEST(EmployerListNodes, rootAndOneNodePerGroup)
{
    // Keys use the second number, 15 giving A15, and the trailing space of the name is trimmed.
    const auto nodes = employerListNodes({{1, 15, u"Banks "_s}, {2, 19, u"Airlines"_s}});
    EXPECT_THAT(nodes, ElementsAre(TreeNode{u"AAA"_s, {}, u"Job Employers"_s, 5},
                                   TreeNode{u"A15"_s, u"AAA"_s, u"Banks"_s, 5},
                                   TreeNode{u"A19"_s, u"AAA"_s, u"Airlines"_s, 5}));
}

} // namespace
} // namespace scentry
