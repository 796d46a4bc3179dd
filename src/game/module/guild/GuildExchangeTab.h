#pragma once
// The guild shop tab: the member spends his own guild score on items. The offer is every static
// item whose exchange_require_score (the price) is not 0: equipment, blessings, stuffs, chests,
// then books and potentials while their features are shown, each group in static-data order,
// twelve a page (GuildExchangeItem rows); a page past the new page count shows the last page.
// The member's score follows role_guild (0 without one); hovering a picture shows the item's tip.
// guildScoreBtn opens the worship panel.
//
// Each showing binds role_guild, rebuilds the offer and asks for the guild; each hiding unbinds it
// and empties the list. The guild window also hands a role whose score a worship raised in place.
//
// Layout: Guild.xml "guildExchangeTab" (haveFragmentText, backBtn, guildScoreBtn; itemList places
// the rows and holds their layout, listPage the pager, scoreIcon the score icon).
#include "game/Forward.h"
#include "game/module/ShopGoodsTab.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Forward.h"

namespace game::module::guild {

class GuildExchangeTab : public ShopGoodsTab {
    RT_CLASS(GuildExchangeTab, ShopGoodsTab)
public:
    GuildExchangeTab();

    void onRoleGuildChangeBind(const rt::Ref<vo::guild::GuildRoleInfoVO>& value);

    rt::Ref<display::GameTextField> haveFragmentText;
    rt::Ref<components::Button> guildScoreBtn;
    // The whole offer of the last showing (null before the first).
    const rt::Ref<utils::HashMap>& offer() const { return _hashMap; }

protected:
    void startup() override;
    void reset() override;

private:
    void guildScoreBtnClickHandler(rt::MouseEvent& e);
    void SetListData();
    static rt::Ref<utils::HashMap> dataFilter();

    rt::Ref<vo::guild::GuildVO> _guildVO;
    utils::bind::Bindings _bindings;
};

}  // namespace game::module::guild
