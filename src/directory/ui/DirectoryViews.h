#pragma once

#include "directory/SiteLookup.h"

#include <QObject>

namespace scentry {

struct Services;
class CategoryTreeController;
class DescriptionBox;
class DirectoryLoader;
class MainMenus;
class Panes;
class ViewStateController;
class SiteViewsController;

// The directory's part of the main window: the loader that fills its trees, the lookup that
// opens its sites, and the controllers of the category tree and of the site views.
class DirectoryViews : public QObject
{
    Q_OBJECT

public:
    DirectoryViews(Panes& panes, const Services& services, ViewStateController& views,
                   DescriptionBox& description, SiteLookup::VisitRecorder recordVisit,
                   SiteLookup::PageTitle pageTitle, QObject* parent = nullptr);
    ~DirectoryViews() override;

    // The "Databases" menu items.
    void connectMenus(const MainMenus& menus);

    DirectoryLoader& loader() const { return *m_loader; }
    SiteLookup& lookup() { return m_lookup; }
    CategoryTreeController& categoryTree() const { return *m_categoryTree; }
    SiteViewsController& siteViews() const { return *m_siteViews; }

private:
    DirectoryLoader* m_loader;
    SiteLookup m_lookup;
    CategoryTreeController* m_categoryTree;
    SiteViewsController* m_siteViews;
};

} // namespace scentry
