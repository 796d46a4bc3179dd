#pragma once
// The champion shop tab: the player spends champion points on items. The goods are the static
// items whose exchange_require_points (the price) is not 0: equipment, blessings, stuffs and
// chests, then experience, books and potentials while features 30, 73 and 81 are shown, sorted
// by item id, twelve a page (KuafuShopItem cells); a remembered page past a smaller page count
// shows the last page, and no goods at all empties the grid and leaves the pager as it was.
// curPointsText shows the balance the shop's replies hand over (setChampionPoint); hovering a
// picture shows the item's tip (a blessing, an equipment, any other item in its own way).
//
// Each showing asks for the balance (KuafuGetShopEvent) and rebuilds the goods; each hiding
// empties the grid and keeps the page. backBtn closes every window.
//
// Layout: Kuafu.xml "championShopTab" (curPointsText, backBtn; itemList places the grid and
// holds the cells' layout, listPage the pager, scoreIcon the points icon).
#include <cstdint>

#include "game/display/GameSprite.h"
#include "rt/Connections.h"

namespace rt {
class MouseEvent;
}
namespace game::components {
class Button;
class GameLoader;
}  // namespace game::components
namespace game::components::velmarComponents {
class List;
}
namespace game::components::velmarComponents::events {
class ListEvent;
}
namespace game::display {
class GameTextField;
}
namespace game::events::core {
class PageEvent;
}
namespace game::ui {
class Page1;
}
namespace game::utils {
class HashMap;
}

namespace game::module::kuafushop {

class ChampionShopTab : public game::display::GameSprite {
    RT_CLASS(ChampionShopTab, game::display::GameSprite)
public:
    static constexpr std::int32_t LIST_EACH_NUM = 12;

    ChampionShopTab();

    // Shows a balance in curPointsText (its tip "3400011: value").
    void setChampionPoint(std::int32_t value);

    rt::Ref<display::GameTextField> curPointsText;
    rt::Ref<components::Button> backBtn;
    const rt::Ref<components::velmarComponents::List>& itemList() const { return _itemList; }
    const rt::Ref<ui::Page1>& listPage() const { return _listPage; }
    // The goods of the last showing (null before the first).
    const rt::Ref<utils::HashMap>& goods() const { return _hashMap; }
    const rt::Ref<components::GameLoader>& scoreIcon() const { return _scoreIcon; }

    // The goods the static tables offer now, sorted by item id.
    static rt::Ref<utils::HashMap> dataFilter();

protected:
    void startup() override;
    void reset() override;

private:
    void BlessListOutHandle(components::velmarComponents::events::ListEvent& e);
    void BlessListOverHandle(components::velmarComponents::events::ListEvent& e);
    void SetListData();
    void onBackBtn(rt::MouseEvent& e);
    void fragmentPageChange(events::core::PageEvent& e);

    rt::Ref<components::velmarComponents::List> _itemList;
    rt::Ref<ui::Page1> _listPage;
    rt::Ref<utils::HashMap> _hashMap;
    rt::Ref<components::GameLoader> _scoreIcon;
    rt::Connections _shownListeners;  // from startup to reset
};

}  // namespace game::module::kuafushop
