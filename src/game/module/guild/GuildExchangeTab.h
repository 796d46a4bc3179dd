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
#include <cstdint>

#include "game/display/GameSprite.h"
#include "game/utils/bind/Bindings.h"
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
namespace game::utils::bind {
class BindUtils;
}
namespace game::vo::guild {
class GuildRoleInfoVO;
class GuildVO;
}  // namespace game::vo::guild

namespace game::module::guild {

class GuildExchangeTab : public game::display::GameSprite {
    RT_CLASS(GuildExchangeTab, game::display::GameSprite)
public:
    static constexpr std::int32_t LIST_EACH_NUM = 12;

    GuildExchangeTab();

    void onRoleGuildChangeBind(const rt::Ref<vo::guild::GuildRoleInfoVO>& value);

    rt::Ref<display::GameTextField> haveFragmentText;
    rt::Ref<components::Button> backBtn, guildScoreBtn;
    const rt::Ref<components::velmarComponents::List>& itemList() const { return _itemList; }
    const rt::Ref<ui::Page1>& listPage() const { return _listPage; }
    // The whole offer of the last showing (null before the first).
    const rt::Ref<utils::HashMap>& offer() const { return _hashMap; }
    const rt::Ref<components::GameLoader>& scoreIcon() const { return _scoreIcon; }

protected:
    void startup() override;
    void reset() override;

private:
    void guildScoreBtnClickHandler(rt::MouseEvent& e);
    void BlessListOutHandle(components::velmarComponents::events::ListEvent& e);
    void BlessListOverHandle(components::velmarComponents::events::ListEvent& e);
    void SetListData();
    static rt::Ref<utils::HashMap> dataFilter();
    void onBackBtn(rt::MouseEvent& e);
    void fragmentPageChange(events::core::PageEvent& e);

    rt::Ref<components::velmarComponents::List> _itemList;
    rt::Ref<ui::Page1> _listPage;
    rt::Ref<utils::HashMap> _hashMap;
    rt::Ref<vo::guild::GuildVO> _guildVO;
    rt::Ref<components::GameLoader> _scoreIcon;
    rt::Connections _shownListeners;  // from startup to reset
    utils::bind::Bindings _bindings;
};

}  // namespace game::module::guild
