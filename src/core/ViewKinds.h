#pragma once

#include <QtGlobal>

namespace scentry {

// The values of currentView: which kind of view is active.
enum class View : qint16
{
    SiteTrees = 1,
    ResultList = 2,
    CategoryTree = 4,
    Boneyard = 10,
    HotDogs = 100,
};

// The values of returnPane: the pane to show again when the result list closes.
enum class Pane : qint16
{
    SiteTree = 0,
    HotDogs = 1,
    Boneyard = 2,
    CategoryTree = 4,
    EmployerTree = 5,
};

// The values of descSlide: the description box under the panes, opened or closed.
enum class DescSlide : qint16
{
    Open = 0,
    Closed = 4,
};

} // namespace scentry
