/*
 * Invents a directory of eight categories with a given number of sites. generateDirectory() splits
 * the count by fixed shares and has one Generator fill the categories in order. Its random state
 * and site counter run on from one category to the next, so an added or dropped random draw
 * changes everything after it. The seed is fixed, so a repeated call with the same count gives the
 * same tree.
 */
#include "SyntheticDirectory.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace scentry {

// The index is the category number less one, in step with Shares.
const std::array<const char16_t*, 8> CategoryHeadings = {
    u"Big Dogs",        u"Search Where", u"Hunt What",         u"Job.News",
    u"Career Esources", u"Treats",       u"Jobs at Employers", u"Recruiters and Agencies"};

namespace {

// Shares of the sites per category, in percent; the employer category is the largest.
constexpr std::array<int, 8> Shares = {8, 15, 15, 5, 8, 4, 35, 10};
// A list at this depth takes all its sites directly, however many, and gets no folders.
constexpr int MaxDepth = 4;

// pick() takes its index modulo the list size, so adding a word to one of these lists changes the
// picks made from it.
const QStringList Places = {u"Ohio"_s,    u"Texas"_s,   u"Maine"_s,   u"Oregon"_s,   u"Alberta"_s,
                            u"Bavaria"_s, u"Québec"_s,  u"Wales"_s,   u"Kerala"_s,   u"Victoria"_s,
                            u"Nevada"_s,  u"Georgia"_s, u"Ontario"_s, u"Lombardy"_s, u"Andalucía"_s,
                            u"Utah"_s,    u"Iowa"_s,    u"Yukon"_s};
const QStringList Trades = {u"Nursing"_s, u"Software"_s,  u"Teaching"_s,    u"Accounting"_s,
                            u"Welding"_s, u"Design"_s,    u"Legal"_s,       u"Trucking"_s,
                            u"Retail"_s,  u"Biotech"_s,   u"Hospitality"_s, u"Engineering"_s,
                            u"Sales"_s,   u"Marketing"_s, u"Aviation"_s};
const QStringList Stems = {u"Career"_s, u"Job"_s,    u"Talent"_s,      u"Work"_s,   u"Hire"_s,
                           u"Staff"_s,  u"Employ"_s, u"Opportunity"_s, u"Vacancy"_s};
const QStringList Endings = {u"Board"_s, u"Net"_s,    u"Link"_s,   u"Bank"_s,   u"Finder"_s,
                             u"Hub"_s,   u"Source"_s, u"Market"_s, u"Center"_s, u"Exchange"_s};
const QStringList Companies = {u"Acme"_s,     u"Globex"_s,  u"Initech"_s, u"Umbrella"_s,
                               u"Stark"_s,    u"Wayne"_s,   u"Wonka"_s,   u"Hooli"_s,
                               u"Vandelay"_s, u"Soylent"_s, u"Tyrell"_s,  u"Cyberdyne"_s};
const QStringList Sectors = {u"Banks & Finance"_s, u"Airlines"_s,  u"Retail Chains"_s,
                             u"Hospitals"_s,       u"Software"_s,  u"Energy"_s,
                             u"Universities"_s,    u"Carmakers"_s, u"Government"_s};

// A small linear congruential generator: the same sequence on every platform.
class Sequence
{
public:
    explicit Sequence(quint32 seed)
        : m_state(seed)
    {}
    // Returns 0 to bound - 1; bound has to be above zero.
    int next(int bound)
    {
        // The unsigned arithmetic wraps at 32 bits by definition, which serves as the modulus of
        // the generator.
        m_state = m_state * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after short periods, so the lowest eight are
        // dropped. A state of 1000 gives 1000 >> 8 = 3, and with a bound of 2 the result is 1.
        return static_cast<int>((m_state >> 8) % static_cast<quint32>(bound));
    }
    // The list must not be empty, as its size becomes the bound.
    template <typename List> const auto& pick(const List& list)
    {
        return list[next(static_cast<int>(list.size()))];
    }

private:
    quint32 m_state;
};

class Generator
{
public:
    explicit Generator(quint32 seed)
        : m_random(seed)
    {}

    // The number runs from 1 to 8. Category 7, with the largest share, is split into sector groups
    // first; the others are filled from depth 1.
    BookmarkFile category(int number, int sites)
    {
        BookmarkFile file;
        file.heading = QString::fromUtf16(CategoryHeadings[static_cast<std::size_t>(number - 1)]);
        file.description = u"Job-search sites of the %1 category."_s.arg(file.heading);
        if (number == 7)
            file.items = employerGroups(sites);
        else
            fill(file.items, sites, 1);
        return file;
    }

private:
    std::vector<BookmarkNode> employerGroups(int sites)
    {
        std::vector<BookmarkNode> groups;
        // About 150 sites a group, and one group when there are fewer. 500 sites make 3 groups:
        // 500 / 3 is 166 with 2 left over, so the groups get 167, 167 and 166.
        const int groupCount = std::max(1, sites / 150);
        for (int g = 0; g < groupCount; ++g) {
            // The number keeps group names apart, since the same sector can be picked again.
            BookmarkNode group = folder(u"%1 %2"_s.arg(m_random.pick(Sectors)).arg(g + 1));
            const int share = sites / groupCount + (g < sites % groupCount ? 1 : 0);
            // Starts at depth 2 because the group itself already takes up one level.
            fill(group.children, share, 2);
            groups.push_back(std::move(group));
        }
        return groups;
    }

    // A list whose folders are still to be made and filled.
    struct PendingList
    {
        // Points into the tree being built. It stays valid because the vector that holds the
        // folder grows only after the lists inside that folder are finished and popped.
        std::vector<BookmarkNode>* list;
        int depth;
        int folders;
        int made;
        // Sites still to be shared out among the folders not yet made.
        int sitesLeft;
    };

    // Puts the sites into the list, in folders down to the deepest level. The folders are made
    // and filled in document order, which the random sequence depends on.
    void fill(std::vector<BookmarkNode>& list, int sites, int depth)
    {
        // A stack instead of recursion. The last entry is the list being worked on, so a new
        // folder is filled completely before its next sibling is made.
        std::vector<PendingList> pending;
        start(list, sites, depth, pending);
        while (!pending.empty()) {
            PendingList& top = pending.back();
            if (top.made >= top.folders || top.sitesLeft <= 0) {
                pending.pop_back();
                continue;
            }
            // Divides what is left by the folders left, and the last folder takes the rest. 90
            // sites in 4 folders give 22, 22, 23 and 23.
            const int share = top.made == top.folders - 1
                                  ? top.sitesLeft
                                  : top.sitesLeft / (top.folders - top.made);
            top.list->push_back(
                folder(u"%1 in %2"_s.arg(m_random.pick(Trades), m_random.pick(Places))));
            // top has to be updated before start(), which may push onto pending, move its entries
            // and leave this reference dangling.
            ++top.made;
            top.sitesLeft -= share;
            const int childDepth = top.depth + 1;
            start(top.list->back().children, share, childDepth, pending);
        }
    }

    // Puts the list's own sites in; returns with its folders pending when it gets any.
    void start(std::vector<BookmarkNode>& list, int sites, int depth,
               std::vector<PendingList>& pending)
    {
        // Up to 24 sites stay together in one list without folders.
        if (sites <= 24 || depth >= MaxDepth) {
            for (int i = 0; i < sites; ++i)
                list.push_back(site());
            return;
        }
        // A tenth stands directly in the list, the rest goes to 2 to 6 folders: of 100 sites, 10
        // are put in here and 90 are left for fill().
        const int direct = sites / 10;
        for (int i = 0; i < direct; ++i)
            list.push_back(site());
        const int folders = 2 + m_random.next(5);
        pending.push_back({&list, depth, folders, 0, sites - direct});
    }

    BookmarkNode folder(const QString& name)
    {
        BookmarkNode node;
        node.kind = BookmarkNode::Kind::Folder;
        node.name = name;
        // Two folders in three get a description.
        if (m_random.next(3) > 0)
            node.description = u"Where to look for %1."_s.arg(name.toLower());
        return node;
    }

    BookmarkNode site()
    {
        // Counts over all categories, so no two sites of a directory share a number.
        const int id = ++m_sites;
        // Trade and place are drawn once and used again below, so name, host and description agree
        // with each other.
        const QString trade = m_random.pick(Trades);
        const QString place = m_random.pick(Places);
        BookmarkNode node;
        // One site in four is named after a company.
        node.name = m_random.next(4) == 0
                        ? u"%1 %2 Careers"_s.arg(m_random.pick(Companies), trade)
                        : u"%1%2 %3 of %4"_s.arg(m_random.pick(Stems), m_random.pick(Endings),
                                                 trade, place);
        // The number makes the name unique even when all the picked words are the same.
        node.name += u" #%1"_s.arg(id);
        // Gives hosts such as "nursingboard12.example". The ending .example is reserved, so such a
        // host cannot belong to a real site.
        const QString host =
            u"%1%2%3.example"_s.arg(trade.toLower(), m_random.pick(Endings).toLower()).arg(id);
        node.address = address(host, id);
        // One site in ten stays without a description.
        if (m_random.next(10) > 0)
            node.description = u"Openings in %1 around %2, updated weekly; entry %3."_s.arg(
                trade.toLower(), place, QString::number(id));
        return node;
    }

    QString address(const QString& host, int id)
    {
        // The limits add up: 70 in 100 are http, 15 https, 5 mailto, 4 news, and 2 each telnet,
        // gopher and ftp. A draw of 92 passes the test for 90 and becomes news. CnvWriter carries
        // all seven schemes.
        const int kind = m_random.next(100);
        if (kind < 70)
            return u"http://www.%1/jobs/%2.html"_s.arg(host).arg(id);
        if (kind < 85)
            return u"https://%1/careers/"_s.arg(host);
        if (kind < 90)
            return u"mailto:jobs%1@%2"_s.arg(id).arg(host);
        if (kind < 94)
            return u"news:misc.jobs.offered.%1"_s.arg(id);
        if (kind < 96)
            return u"telnet://bbs.%1"_s.arg(host);
        if (kind < 98)
            return u"gopher://gopher.%1/1/jobs"_s.arg(host);
        return u"ftp://ftp.%1/pub/jobs.txt"_s.arg(host);
    }

    Sequence m_random;
    int m_sites = 0;
};

} // namespace

// The sites of all categories together make exactly siteCount.
std::array<BookmarkFile, 8> generateDirectory(int siteCount)
{
    Generator generator(20261212u);
    std::array<BookmarkFile, 8> files;
    int assigned = 0;
    for (int i = 0; i < 8; ++i) {
        // The division rounds down, and the last category takes what that leaves over. For 10
        // sites the first seven get 0, 1, 1, 0, 0, 0 and 3, so the eighth gets 5.
        const int sites =
            i == 7 ? siteCount - assigned : siteCount * Shares[static_cast<std::size_t>(i)] / 100;
        assigned += sites;
        files[static_cast<std::size_t>(i)] = generator.category(i + 1, sites);
    }
    return files;
}

} // namespace scentry
