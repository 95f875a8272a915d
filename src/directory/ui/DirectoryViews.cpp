/*
 * Builds the directory's loader, site lookup and two controllers and joins them by reference: both
 * controllers share the one loader, and only the site views receive the lookup.
 */
#include "directory/ui/DirectoryViews.h"

#include "core/Services.h"
#include "directory/ui/CategoryTreeController.h"
#include "directory/ui/DirectoryLoader.h"
#include "directory/ui/SiteViewsController.h"

#include <utility>

namespace scentry {

// Members are built in the order the header declares them, so the loader and the lookup must stay
// declared ahead of the controllers that take them.
DirectoryViews::DirectoryViews(Panes& panes, const Services& services, ViewStateController& views,
                               DescriptionBox& description, SiteLookup::VisitRecorder recordVisit,
                               SiteLookup::PageTitle pageTitle, QObject* parent)
    : QObject(parent)
    , m_loader(new DirectoryLoader(panes, services.state, views, this))
    , m_lookup(services.state, services.log, services.shell, std::move(recordVisit),
               std::move(pageTitle))
    , m_categoryTree(new CategoryTreeController(panes, services.state, *m_loader, views, this))
    , m_siteViews(new SiteViewsController(panes, services.state, *m_loader, views, description,
                                          m_lookup, this))
{}

DirectoryViews::~DirectoryViews() = default;

void DirectoryViews::connectMenus(const MainMenus& menus)
{
    m_categoryTree->connectMenus(menus);
}

} // namespace scentry
