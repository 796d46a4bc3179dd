#pragma once
// What the goods tabs of the guild shop and the champion shop share (GuildExchangeTab and
// ChampionShopTab): twelve goods a page (two rows of six ShopGoodsItem cells) with the pager, the
// currency's icon and tip, the item tip while the pointer is over a cell, and the back button,
// which closes every window. A showing lays out the page it was on (the last page when there are
// fewer now, page 1 at first); no goods leave the grid empty.
//
// A tab builds in its own constructor, so the layout fills the fields of its own class table.
#include <cstdint>

#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module {

class ShopGoodsTab : public game::display::GameSprite {
    RT_CLASS(ShopGoodsTab, game::display::GameSprite)
public:
    static constexpr std::int32_t LIST_EACH_NUM = 12;

    rt::Ref<components::Button> backBtn;
    const rt::Ref<components::velmarComponents::List>& itemList() const { return _itemList; }
    const rt::Ref<ui::Page1>& listPage() const { return _listPage; }
    const rt::Ref<components::GameLoader>& scoreIcon() const { return _scoreIcon; }

protected:
    ShopGoodsTab() = default;

    // Places the grid of cell, the pager and the currency's icon with its tip.
    void placeParts(const ui::Layout& config, const rt::ClassInfo* cell, const rt::String& currencyIcon,
                    const char16_t* currencyTip);
    // From startup: the back button, the pager and the pointer over and off the cells.
    void listenShown();
    // Holds goods and lays out the page (see above).
    void showGoods(const rt::Ref<utils::HashMap>& goods);
    void reset() override;

    rt::Ref<utils::HashMap> _hashMap;
    rt::Connections _shownListeners;  // from startup to reset

private:
    void BlessListOutHandle(components::velmarComponents::events::ListEvent& e);
    void BlessListOverHandle(components::velmarComponents::events::ListEvent& e);
    void onBackBtn(rt::MouseEvent& e);
    void fragmentPageChange(events::core::PageEvent& e);

    rt::Ref<components::velmarComponents::List> _itemList;
    rt::Ref<ui::Page1> _listPage;
    rt::Ref<components::GameLoader> _scoreIcon;
};

}  // namespace game::module
