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

#include "game/Forward.h"
#include "game/module/ShopGoodsTab.h"

namespace game::module::kuafushop {

class ChampionShopTab : public ShopGoodsTab {
    RT_CLASS(ChampionShopTab, ShopGoodsTab)
public:
    ChampionShopTab();

    // Shows a balance in curPointsText (its tip "3400011: value").
    void setChampionPoint(std::int32_t value);

    rt::Ref<display::GameTextField> curPointsText;
    // The goods of the last showing (null before the first).
    const rt::Ref<utils::HashMap>& goods() const { return _hashMap; }

    // The goods the static tables offer now, sorted by item id.
    static rt::Ref<utils::HashMap> dataFilter();

protected:
    void startup() override;

private:
    void SetListData();
};

}  // namespace game::module::kuafushop
