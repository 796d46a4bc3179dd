#pragma once
// The war scene's paged fleet grid: the war model's members ten to a page (2 rows of 5
// WarFleetItem) under the pager "page1". initListHandler redraws with a new page count (the
// scene's initData; no members empty the grid and keep the pager's count), initDataHandler the
// current page (after a flip). Each redraw starts the resource queue; when it has loaded, each
// cell's flagship picture ("battle.ships.<name>_R") goes into its ShipSprite, bobbing except in
// the mobile application. A missing picture class ends that run with a log line; a load that
// completes after the grid has gone does nothing.
//
// Layout: War.xml "war/WarParticipateSprite/warFleet" (list, page).
#include "game/Forward.h"
#include "rt/Connections.h"
#include "rt/Sprite.h"

namespace game::module::war {

class WarFleetListSprite : public rt::Sprite {
    RT_CLASS(WarFleetListSprite, rt::Sprite)
public:
    static constexpr std::int32_t pageEachNum = 10;

    WarFleetListSprite();

    void initListHandler();
    void initDataHandler();
    const rt::Ref<ui::Page1>& page() const { return _page; }
    const rt::Ref<components::velmarComponents::List>& list() const { return _list; }

private:
    void fillPage();
    void addShip();
    void pageChange(events::core::PageEvent& e);

    rt::Ref<components::velmarComponents::List> _list;
    rt::Ref<ui::Page1> _page;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::war
