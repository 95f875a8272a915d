#pragma once

class QWidget;

namespace scentry {

class KeyedTree;

// A category's sites: the site tree, and for the employers' category the one group chosen from
// the list of groups the site tree then holds.
class SiteTreesPane
{
public:
    explicit SiteTreesPane(QWidget* host);
    SiteTreesPane(const SiteTreesPane&) = delete;
    SiteTreesPane& operator=(const SiteTreesPane&) = delete;

    KeyedTree* siteTree() const { return m_siteTree; }
    KeyedTree* employerTree() const { return m_employerTree; }

private:
    KeyedTree* m_siteTree;
    KeyedTree* m_employerTree;
};

} // namespace scentry
